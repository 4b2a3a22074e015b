/*
 * Fuses materials into a base unit and plays the result. The front of unitIds_ is the base, with 0
 * for none, and materials_ holds what will be used up. requestComposition sends both;
 * responseCallback takes the answer, slides the page's parts away and puts an animation over them.
 * The animation's notification comes back through onCCNotificationEvent to onAnimationFinished,
 * which empties the materials and slides the parts in again.
 */
#include "reversi/scene/frame/contents/unit/Composite.h"

#include "engine/actions/Actions.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VUnitComposite.h"
#include "lib/orm/VUnitCompositeUnitStatus.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/unit/modal/sale/CCNotificationData.h"
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

using player::data::unit::UnitSingleton;

Composite* Composite::create() { return engine::makeAutoreleased<Composite>(); }

Composite::~Composite() {
    materials_.clear();
    unitIds_.clear();
}

bool Composite::init() {
    if (!BaseUnit::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void Composite::prepare(std::unique_ptr<PrepareData> data) { BaseUnit::prepare(std::move(data)); }

void Composite::getTexturePaths() {
    for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(LAYOUT_FILE)) addTexturePath(path);
}

// Looks the unit up on each call and stores no pointer, since reloading the units may replace
// them. An empty list and id 0 both give null.
const player::data::unit::UserUnit* Composite::baseUnit() const {
    const uint32_t id = unitIds_.empty() ? 0 : unitIds_.front();
    return id == 0 ? nullptr : UnitSingleton::GetInstance()->GetUserUnit(id);
}

void Composite::onEnter() {
    BaseUnit::onEnter();
    // Pairs with onExit: the flag prevents double subscription, and leaving clears it so that the
    // next entry subscribes again.
    if (!observing_) {
        observing_ = true;
        addCCNotification(this, ID_ANIMATION_FINISHED, &Composite::onCCNotificationEvent);
        addCCNotification(this, ID_RARITY_WARNING, &Composite::onCCNotificationEvent);
        addCCNotification(this, ID_DETAIL_CLOSED, &Composite::onCCNotificationEvent);
    }
    // The page is built once. On a later entry only the subscriptions above are renewed; the
    // widgets and the chosen units stay as they were.
    if (root_) return;
    if (const CompositePrepareData* data = input()) unitIds_ = data->unitIds;
    // Keeps at least one element in the list, because the code below and the request read front()
    // without checking.
    if (unitIds_.empty()) unitIds_ = {0};
    // Index 0 is the base, so materials start at 1. Ids {7, 3, 9} give base 7 and materials 3 and
    // 9; if unit 3 is not found, only 9 is added and no slot stays blocked. Ids beyond
    // MATERIAL_SLOTS are left out.
    for (std::size_t i = 1; i < unitIds_.size() && materials_.size() < MATERIAL_SLOTS; ++i)
        if (const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(unitIds_[i]))
            materials_.emplace_back(material::Material::E_Type::Unit, *unit);

    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    if (engine::ui::Widget* base = findWidget(root_.get(), "image_base_unit")) {
        base->setTouchEnabled(true);
        base->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Composite::onBaseTouched));
    }
    if (engine::ui::Widget* back = findWidget(root_.get(), "button_back"))
        back->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Composite::onBackTouched));
    if (engine::ui::Widget* fuse = findWidget(root_.get(), "button_composition"))
        fuse->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &Composite::onCompositionTouched));
    setCompositionLayout();
    loadUnitData(unitIds_.front());
    loadMaterial();
    if (engine::ui::Widget* arrow = findWidget(root_.get(), "arrow"))
        if (engine::Node* loop = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "arrow_up_loop1.ccbi")) {
            // The effect becomes a child of the arrow's renderer, so its position counts from
            // there: a renderer of 80 by 60 puts it at (40, 30), the middle.
            const engine::Size size = arrow->getVirtualRenderer()->getContentSize();
            loop->setPosition({size.width / 2, size.height / 2});
            arrow->getVirtualRenderer()->addChild(loop);
        }
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    addWidget(root_.get());
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    for (const char* name : {"arrow", "image_unit_param", "panel_reinforce_material"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffHalf(widget, layoutSize);
    // The back key is switched on by the selector given to fadeIn and not directly here, so the
    // page does not claim it while still being set up.
    fadeIn(PageSelector([this] { setKeypadEnabled(true); }));
}

void Composite::onExit() {
    if (observing_) {
        removeCCNotification(this, ID_ANIMATION_FINISHED);
        removeCCNotification(this, ID_RARITY_WARNING);
        removeCCNotification(this, ID_DETAIL_CLOSED);
        observing_ = false;
    }
    unschedule("detail");
    BaseUnit::onExit();
}

void Composite::requestComposition() {
    // One request at a time, and none once the page is being left. A second one would send the
    // same materials again.
    if (requesting_ || leaving_) return;
    std::vector<const material::Material*> listed;
    // These pointers refer to the elements of materials_, which must stay unchanged while
    // PostComposition reads them.
    for (const material::Material& material : materials_) listed.push_back(&material);
    attachHttpConnectDialog(nullptr);
    requesting_ = true;
    // The callback holds the page until the answer has been handled.
    if (!UnitSingleton::GetInstance()->PostComposition({this, &Composite::callbackCompositionHttpRequest},
                                                       unitIds_.front(), listed)) {
        // A request that did not start brings no callback, so the flag and the connecting dialog
        // are undone here; otherwise the page would stay blocked.
        requesting_ = false;
        detachHttpConnectDialog(nullptr);
    }
}

void Composite::callbackCompositionHttpRequest(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // The dialog and the flag are released before the answer is judged, so that a failed answer
    // still leaves the page able to send again.
    detachHttpConnectDialog(nullptr);
    requesting_ = false;
    responseHandling(response, {}, true, true, true);
}

void Composite::responseCallback(engine::Ref*) {
    lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
    const auto summary = data->GetTempOrmData("v_unit_composite");
    const auto* composite = summary.empty() ? nullptr : dynamic_cast<const lib::orm::VUnitComposite*>(summary.front());
    // The reload stands first in the test, so the units are refreshed even when the summary row is
    // absent or of another type. Either failure stops here, before the parts slide away.
    if (!UnitSingleton::GetInstance()->LoadFromGameDataManager() || !composite) {
        showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
        return;
    }
    slide(true);
    if (UpperMenu* header = UpperMenu::getInstance()) header->changeGold(data->GetVPlayerMain());
    // The animation receives its own copies of the materials, the summary and the status rows, so
    // it depends neither on this page's members nor on the temporary data.
    auto input = std::make_unique<parts::CompositeAnimation::CompositePrepareData>();
    input->baseId = unitIds_.front();
    input->materials = materials_;
    input->composite = *composite;
    for (const lib::orm::BaseOrm* row : data->GetTempOrmData("v_unit_composite_unit_status"))
        if (const auto* status = dynamic_cast<const lib::orm::VUnitCompositeUnitStatus*>(row))
            input->statuses.push_back(*status);
    reversi::unit::NewUnitSingleton::GetInstance()->Remove(unitIds_.front());
    parts::CompositeAnimation* animation = parts::CompositeAnimation::create();
    if (!animation) return;
    animation_ = animation;
    animation->prepare(std::move(input));
    // One level below Z_FADE, so that anything placed at Z_FADE still covers the animation.
    addChild(animation, Z_FADE - 1);
    animation->startAnimation();
    if (LowerMenu* footer = getLowerMenu()) footer->setVisible(false);
    animation->setParentNotificationId(ID_ANIMATION_FINISHED);
    animation->setPostTarget(this);
}

void Composite::onCCNotificationEvent(engine::Ref* payload) {
    // The warning answers with its own payload; the animation and the detail with a notification.
    if (const auto* answer = dynamic_cast<modal::sale::CCNotificationData*>(payload)) {
        // Only the OK answer starts the request; any other answer to the warning leaves the
        // selection as it is.
        if (answer->event == modal::sale::CCNotificationData::RARITY_OK) requestComposition();
        return;
    }
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    if (notification->getCCNotificationId() == ID_ANIMATION_FINISHED) onAnimationFinished();
    if (notification->getCCNotificationId() == ID_DETAIL_CLOSED) dropFavoriteMaterials();
}

void Composite::onAnimationFinished() {
    // A null animation_ means that the end was already handled or nothing was started, so a
    // repeated notification changes nothing.
    if (!animation_) return;
    // Moving the pointer clears the member at once and keeps the animation alive through unload
    // and its removal from the parent.
    engine::RefPtr<parts::CompositeAnimation> finished = std::move(animation_);
    finished->unload();
    finished->removeFromParent();
    materials_.clear();
    // The base stays selected for the refreshed display while the used materials go: {7, 3, 9}
    // becomes {7}.
    unitIds_.resize(1);
    setCompositionLayout();
    loadUnitData(unitIds_.front());
    loadMaterial();
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    removeCCNotification(this, ID_ANIMATION_FINISHED);
    slide(false);
    if (LowerMenu* footer = getLowerMenu()) footer->setVisible(true);
}

void Composite::slide(bool away) {
    if (!root_) return;
    // The two groups move in opposite directions. Away takes the title group to lower x and the
    // material group to higher x. The moves are relative, so each call with true needs one with
    // false: a part at x = 320 goes to 320 - SLIDE_DISTANCE and then back to 320, while two calls
    // with true would shift it twice.
    const float sign = away ? -1.0f : 1.0f;
    for (const char* name : {"image_title", "image_unit_param", "arrow"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            widget->runAction(
                engine::EaseIn::create(engine::MoveBy::create(SLIDE_SECONDS, {sign * SLIDE_DISTANCE, 0}), 2));
    for (const char* name : {"panel_reinforce_material", "button_composition"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            widget->runAction(
                engine::EaseIn::create(engine::MoveBy::create(SLIDE_SECONDS, {-sign * SLIDE_DISTANCE, 0}), 2));
}

} // namespace reversi::scene::frame::contents::unit
