/*
 * Runs one evolution from the page's build to its exit. prepare stores the base unit's id, and
 * onEnter looks up its evolution, decides canEvolve_ and fills the panels from that. onEvolve
 * locks the page and posts the commit; responseCallback then reloads the player's caches and
 * starts the animation. The animation and the unit cards report back through notification ids
 * handled in onNotification, and leaveTo is the single way out. leaving_ and requesting_ are the
 * shared guards that keep these steps from overlapping.
 */
#include "reversi/scene/frame/contents/unit/Evolution.h"

#include "engine/actions/Actions.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/modal/EvolutionAnimation.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

using player::data::unit::UnitSingleton;

Evolution* Evolution::create() { return engine::makeAutoreleased<Evolution>(); }

void Evolution::prepare(std::unique_ptr<scene::PrepareData> data) {
    // The id must be read before the data is moved to the base class on the next line. Input of
    // another type leaves baseId_ as it was.
    if (const auto* input = dynamic_cast<const PrepareData*>(data.get())) baseId_ = input->baseId;
    BaseUnit::prepare(std::move(data));
}

void Evolution::getTexturePaths() {
    for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(LAYOUT_FILE)) addTexturePath(path);
}

// Looks the unit up by id at each call instead of keeping a pointer, because responseCallback
// reloads the cache it lives in. The result can be null, and callers check it.
const player::data::unit::UserUnit* Evolution::baseUnit() const {
    return UnitSingleton::GetInstance()->GetUserUnit(baseId_);
}

void Evolution::onEnter() {
    BaseUnit::onEnter();
    // Registration is paired with onExit through observing_, so entering again neither doubles the
    // observers nor loses them.
    if (!observing_) {
        observing_ = true;
        for (int32_t id : {ID_ANIMATION_FINISHED, ID_DETAIL_CLOSED, ID_EVOLVED_CLOSED})
            addCCNotification(this, id, &Evolution::onNotification);
    }
    // The layout is built once; a later entry keeps the widgets and only restores the observers
    // above.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    // Has to exist before CanEvolve and before the material slots, which both count copies through
    // it.
    possession_ = std::make_unique<player::data::unit::UnitPossesion>();
    const auto* base = baseUnit();
    // Stays null when the base is unknown or has no evolution on this route; the code below then
    // shows an empty material list, a cost of 0 and a dead button.
    evolution_ = base ? evolution::data::EvolutionMainSingleton::GetInstance()->GetLeadingEvolutionList(
                            base->getMUnitMainId(), ROUTE)
                      : nullptr;
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Must be settled before loadEvolvedPanel and setEvolveButton, which choose their colours from
    // it. With no player record the gold counts as 0.
    canEvolve_ = base && evolution_ && base->CanEvolve(ROUTE, *possession_, player ? player->getGold() : 0);
    loadBasePanel();
    loadEvolvedPanel();
    if (engine::ui::Widget* arrow = findWidget(root_.get(), "arrow2_1"))
        if (engine::Node* loop = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "arrow_down_loop1.ccbi")) {
            const engine::Size size = arrow->getContentSize();
            const engine::Vec2 anchor = arrow->getAnchorPoint();
            // A child is placed from its parent's lower left corner, so size times anchor puts the
            // effect on the arrow's anchor point: a size of 60 by 40 with anchor 0.5, 0.5 gives
            // 30, 20.
            loop->setPosition({size.width * anchor.x, size.height * anchor.y});
            arrow->addChild(loop);
        }
    materials_ = evolution_ ? evolution::data::MaterialSingleton::GetInstance()->GetEvolutionMaterialGroup(
                                  evolution_->getMaterialGroupId())
                            : std::vector<const lib::orm::MUnitEvolutionMaterial*>{};
    loadEvolutionMaterialInfo();
    if (auto* cost = findWidget<engine::ui::Text>(root_.get(), "label_conposition_cost_value"))
        cost->setText(evolution_ ? std::to_string(evolution_->getGold()) : "0");
    addWidget(root_.get());
    const engine::Size layoutSize = root_->getContentSize();
    positionUpDisplaySizeDiffHalf(root_.get(), layoutSize);
    // The title lies inside the root, so this shift comes on top of the one the root has just had.
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffHalf(title, layoutSize);
    wireButton(root_.get(), "button_back", this, &Evolution::onBack);
    wireButton(root_.get(), "btn_M", this, &Evolution::onEvolve);
    setKeypadEnabled(true);
    setEvolveButton();
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, true, true);
    fadeIn();
}

void Evolution::onExit() {
    // Only observers that were really added are removed, and clearing the flag lets the next
    // onEnter add them again.
    if (observing_)
        for (int32_t id : {ID_ANIMATION_FINISHED, ID_DETAIL_CLOSED, ID_EVOLVED_CLOSED}) removeCCNotification(this, id);
    observing_ = false;
    BaseUnit::onExit();
}

// Switches the page's touches and the back key together. The root widget itself is set untouchable
// either way, so unlocking the page does not turn it on.
void Evolution::setPageTouches(bool enabled) {
    setTouchEnabled(enabled);
    if (root_) root_->setTouchEnabled(false);
    setKeypadEnabled(enabled);
}

void Evolution::keyBackClicked() {
    if (isTopOfKeypadStack()) onBack();
}

// Serves both the button and the back key. While a commit is out it does nothing, as the answer
// still needs this page.
void Evolution::onBack() {
    if (leaving_ || requesting_) return;
    const auto* input = getPrepareDataAs<PrepareData>();
    // Returns to where the player came from: the unit's detail page gets the base id back, while
    // any other origin, or no input, leads to the base list without a unit.
    if (input && input->fromAction == Action::UNIT_DETAIL)
        leaveTo(Action::UNIT_DETAIL, Action::UNIT_EVOLUTION, true);
    else
        leaveTo(Action::UNIT_EVOLUTION_BASE_SELECT, Action::UNIT_EVOLUTION, false);
}

// The destination is the first argument and the origin the second, the reverse of Detail::leaveTo,
// so calls must not be copied between the two.
void Evolution::leaveTo(int32_t toAction, int32_t fromAction, bool withBase) {
    if (leaving_) return;
    leaving_ = true;
    // Turns the back key off at once, before the page has faded.
    setKeypadEnabled(false);
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = fromAction;
    payload->toAction = toAction;
    if (withBase) payload->unitIds = {baseId_};
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, payload);
    postContentCCNotification(getPostTarget(), notification, true);
}

void Evolution::onEvolve() {
    if (!canEvolve_ || leaving_ || requesting_ || !evolution_) return;
    // The flag and the lock are set before the request goes out, so that a second tap cannot post
    // the same evolution again.
    requesting_ = true;
    setPageTouches(false);
    attachHttpConnectDialog(nullptr);
    // The callback holds the page until the answer has been handled.
    if (!UnitSingleton::GetInstance()->PostEvolution({this, &Evolution::onEvolutionResponse}, baseId_,
                                                     evolution_->getMUnitEvolutionMainId())) {
        detachHttpConnectDialog(nullptr);
        requesting_ = false;
        setPageTouches(true);
    }
}

void Evolution::onEvolutionResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // Cleared whatever the answer was, so requesting_ covers only the time on the network.
    requesting_ = false;
    // A refused or lost commit changed nothing: the page takes touches again, so it can be left or retried.
    if (responseHandling(response, {}, true, false, true) != 0) setPageTouches(true);
}

void Evolution::responseCallback(engine::Ref*) {
    lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
    // Without an evolved unit in the answer there is nothing to play, so the page is unlocked and
    // stays as it was.
    if (data->GetTempOrmData("v_player_unit_evolved").empty()) {
        setPageTouches(true);
        return;
    }
    slide(true);
    // Units and decks are both read again because the base has changed and the materials are gone.
    // The decks are loaded only if the units were.
    if (!UnitSingleton::GetInstance()->LoadFromGameDataManager() ||
        !player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager()) {
        showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
        return;
    }
    if (UpperMenu* header = UpperMenu::getInstance()) header->changeGold(data->GetVPlayerMain());
    auto* masters = reversi::unit::MasterUnitSingleton::GetInstance();
    const auto* before = masters->GetMasterUnit(evolution_->getMUnitMainId());
    const auto* after = masters->GetMasterUnit(evolution_->getEvolvedUnitId());
    modal::EvolutionAnimationInfo info;
    // The ids come from the evolution record, not from baseUnit(), since the cache has just been
    // replaced by the state after the evolution.
    info.baseUnitId = evolution_->getMUnitMainId();
    info.evolvedUnitId = evolution_->getEvolvedUnitId();
    info.evolvedRarity = after ? after->getRarity() : 0;
    info.baseSize = before ? before->getSize() : 0;
    info.evolvedSize = after ? after->getSize() : 0;
    // One id goes in for each record, so a unit needed twice appears twice in the animation.
    for (const lib::orm::MUnitEvolutionMaterial* material : materials_)
        if (material) info.materialUnitIds.push_back(material->getObjectId());
    modal::EvolutionAnimation* animation = modal::EvolutionAnimation::create();
    if (!animation) return;
    // The id and target are set before the start, so the end of the animation finds its way to
    // onNotification.
    animation->setParentNotificationId(ID_ANIMATION_FINISHED);
    animation->setPostTarget(this);
    // One layer under the fade, so that page fades still cover the animation.
    addChild(animation, Z_FADE - 1);
    animation->startAnimation(info);
    for (AbstractBaseScene* menu :
         {static_cast<AbstractBaseScene*>(getUpperMenu()), static_cast<AbstractBaseScene*>(getLowerMenu())})
        if (menu) menu->setVisible(false);
}

void Evolution::onNotification(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    // The evolved unit's card and an ordinary card are the same class; only the id tells whether
    // closing it resumes the page or leaves it.
    switch (notification->getCCNotificationId()) {
    case ID_ANIMATION_FINISHED: onAnimationFinished(); break;
    // Undoes what showMasterDetail and its callers did: touches come back and both menus show
    // again.
    case ID_DETAIL_CLOSED:
        setPageTouches(true);
        for (AbstractBaseScene* menu :
             {static_cast<AbstractBaseScene*>(getUpperMenu()), static_cast<AbstractBaseScene*>(getLowerMenu())})
            if (menu) menu->setVisible(true);
        break;
    case ID_EVOLVED_CLOSED: leaveTo(Action::UNIT_EVOLUTION_BASE_SELECT, Action::UNIT_MENU, false); break;
    default: break;
    }
}

void Evolution::onAnimationFinished() {
    const auto* master =
        evolution_ ? reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(evolution_->getEvolvedUnitId())
                   : nullptr;
    auto* shown = master ? lottery::modal::NewArrivalUnit::create() : nullptr;
    // If the evolved unit cannot be shown, the page leaves at once, just as it would after the
    // card had closed.
    if (!shown) {
        leaveTo(Action::UNIT_EVOLUTION_BASE_SELECT, Action::UNIT_MENU, false);
        return;
    }
    auto data = std::make_unique<lottery::modal::NewArrivalUnit::PrepareData>();
    data->unit = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master);
    shown->prepare(std::move(data));
    // The card is told not to remove itself on closing; its notification starts leaveTo instead.
    shown->setRemoveOnClose(false);
    shown->setParentNotificationId(ID_EVOLVED_CLOSED);
    addChild(shown, Z_FADE - 1);
}

// Moves the two halves of the page apart or together. With out, the base side goes 800 to the left
// and the evolved side 800 to the right; without it, both signs flip. The moves are relative, so
// sliding in ends at the layout's places only if the widgets start 800 away from them.
void Evolution::slide(bool out) {
    if (!root_) return;
    const float sign = out ? 1.0f : -1.0f;
    const auto move = [&](const char* name, float dx) {
        engine::ui::Widget* widget = findWidget(root_.get(), name);
        if (!widget) return;
        engine::ActionInterval* step = engine::MoveBy::create(SLIDE_SECONDS, {dx * sign, 0});
        // Leaving speeds up towards the edge, and arriving slows down into place.
        widget->runAction(out ? static_cast<engine::Action*>(engine::EaseIn::create(step, 2))
                              : static_cast<engine::Action*>(engine::EaseOut::create(step, 2)));
    };
    for (const char* name : {"index_title", "panel_base_unit", "btn_M"}) move(name, -SLIDE_DISTANCE);
    for (const char* name : {"panel_evolved_unit", "arrow2_1"}) move(name, SLIDE_DISTANCE);
}

void Evolution::runAppearAnimation() { slide(false); }

} // namespace reversi::scene::frame::contents::unit
