/*
 * Shows the stages of one area and carries the player's choice of a stage onward. Preparation
 * copies the area's rows, entering loads the stages and builds the list, and each list item's tag
 * leads back to its stage. A touch passes the stamina and unit box checks, stores the stage and
 * slides the list out; when the slide ends, solo play goes on to the assistor choice, while other
 * play is reported to the post target. Going back uses the same slide and reports too. Touch is
 * disabled before either slide starts.
 */
#include "reversi/scene/frame/contents/quest/Stage.h"

#include <cassert>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/text/RichElement.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Text.h"
#include "lib/extension/ui/ListViewHelper.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/quest/data/stage/local/ControllerSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/shop/JewelShopOffer.h"
#include "reversi/scene/frame/contents/shop/Recovery.h"
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"
#include "reversi/util/CCNotificationManager.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/Action.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using AreaStore = reversi::quest::data::area::local::ControllerSingleton;
using StageStore = reversi::quest::data::stage::local::ControllerSingleton;

// More units than the box holds (a draw of eleven may overflow it): no stage starts until room is made.
bool boxOverflows() {
    // Exactly as many units as the capacity is still allowed: with room for 50, owning 50 passes
    // and 51 blocks. Without a player row the box counts as not overflowing.
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const size_t owned = player::data::unit::UnitSingleton::GetInstance()->GetSortedUserUnitList().size();
    return player && owned > player->getUnitCapacity();
}

// The main-menu frame above a screen that stands inside a page.
BaseFrame* enclosingFrame(engine::Node* node) {
    // The walk starts at the parent, so the node itself is not considered. It returns the nearest
    // frame, or null when there is none above.
    for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent())
        if (auto* frame = dynamic_cast<BaseFrame*>(up)) return frame;
    return nullptr;
}
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
constexpr uint8_t OPAQUE = 255;
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B COST_COLOUR{0, 255, 255};
const engine::Color3B BATTLES_COLOUR{0, 255, 0};

// Returns a copy of the first row that belongs to the area, so the result does not depend on the
// table's rows staying in place. Rows of another type are skipped, and no match gives an empty
// optional.
template <class Row>
std::optional<Row> firstRowOf(const char* table, unsigned areaId) {
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(table))
        if (const auto* typed = dynamic_cast<const Row*>(row); typed && typed->getMAreaMainId() == areaId)
            return *typed;
    return std::nullopt;
}

// Switches a widget by name and does nothing when the layout has no such widget.
void show(engine::ui::Widget* root, const char* name, bool visible) {
    if (engine::ui::Widget* widget = findWidget(root, name)) widget->setVisible(visible);
}

} // namespace

Stage::CCNotificationData* Stage::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

Stage* Stage::create() { return engine::makeAutoreleased<Stage>(); }

bool Stage::init() { return BaseContent::init(); }

void Stage::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    prepare();
}

// Takes over the chosen area and looks up its master, view and bonus rows. An area id of 0 stops
// here with all three left as they were. The store loaded here is destroyed in onExit.
void Stage::prepare() {
    const auto* data = getPrepareDataAs<PrepareData>();
    if (!data) return;
    area_ = data->area;
    displayType_ = data->displayType;
    playMode_ = data->playMode;
    const unsigned areaId = area_.getMAreaMainId();
    if (areaId == 0) return;
    AreaStore::GetInstance()->Load(areaId);
    for (const auto& area : AreaStore::GetInstance()->GetList())
        if (area->mAreaMain.getMAreaMainId() == areaId) areaRecord_ = area->mAreaMain;
    areaView_ = firstRowOf<lib::orm::VAreaMain>("v_area_main", areaId);
    areaBonus_ = firstRowOf<lib::orm::VAreaBonus>("v_area_bonus", areaId);
}

// Gives the stamina a stage costs under the area's bonus. Without a bonus, or with one of another
// type, the plain cost stands. showCost and onTouchItem both use it, so the price shown is the
// price checked.
uint32_t Stage::StaminaCost(uint32_t cost, const lib::orm::VAreaBonus* bonus) {
    if (!bonus || bonus->getBonusType() != BONUS_TYPE_STAMINA) return cost;
    // The product wraps as an unsigned 32-bit number, as the server computes it.
    const uint32_t product = cost * bonus->getBonusValue();
    // Dividing as a double keeps the fraction, which ceil then rounds up: a product one above a
    // multiple of BONUS_SCALE costs one point more than that multiple does.
    return static_cast<uint32_t>(std::ceil(static_cast<double>(product) / BONUS_SCALE));
}

// Stage 1 has bit 0 and stage 3 has bit 2, value 4. The shift is done on an unsigned 1. The assert
// vanishes in a build with NDEBUG, so callers must check the range themselves, as IsShown does.
int32_t Stage::StageBit(uint32_t stageNoOfArea) {
    assert(stageNoOfArea >= FIRST_STAGE_NO && stageNoOfArea <= LAST_STAGE_NO && "a stage number the mask holds");
    return static_cast<int32_t>(1u << (stageNoOfArea - 1));
}

bool Stage::IsShown(uint32_t stageNoOfArea, int32_t stageDispMask) {
    // A stage numbered outside the mask has no display bit: it is never listed.
    if (stageNoOfArea < FIRST_STAGE_NO || stageNoOfArea > LAST_STAGE_NO) return false;
    const int32_t bit = StageBit(stageNoOfArea);
    // With a mask of 5, binary 101, stages 1 and 3 are shown and stage 2 is not.
    return (bit & stageDispMask) == bit;
}

// Registers the notifications, loads the stages and builds the screen. The test on root_ limits
// this to the first entry, so coming back does not build a second layout.
void Stage::onEnter() {
    BaseContent::onEnter();
    if (root_) return;
    addCCNotification(this, ID_ASSISTOR_CHOSEN, &Stage::onAssistorChosen);
    addCCNotification(this, ID_DECK_DECIDED, &Stage::onDeckDecided);
    addCCNotification(this, ID_DECK_BACK, &Stage::onDeckBack);
    addCCNotification(this, ID_ASSISTOR_BACK, &Stage::onAssistorBack);
    addCCNotification(this, ID_RECOVERY, &Stage::onRecoveryEvent);
    addCCNotification(this, ID_EXPANSION, &Stage::onExpansionEvent);
    // The stage store is shared, so stages left from an earlier area are dropped before this
    // area's are loaded.
    StageStore::Destroy();
    std::vector<unsigned> ids;
    // The ids run from the area's first stage to the last opened one, both included: 101 to 104
    // gives four. The test for 0 ends the loop at once when there is no first stage, and also if
    // the counter should wrap around.
    for (unsigned id = area_.getFirstMStageMainId(); id != 0 && id <= area_.getOpenedMStageMainId(); ++id)
        ids.push_back(id);
    StageStore::GetInstance()->Load(ids);
    buildLayout();
    getQuestStageList();
    if (root_) lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
}

void Stage::onExit() {
    // These must be the same ids that onEnter registers; one added there has to be added here too.
    for (const int32_t id :
         {ID_ASSISTOR_CHOSEN, ID_DECK_DECIDED, ID_DECK_BACK, ID_ASSISTOR_BACK, ID_RECOVERY, ID_EXPANSION})
        removeCCNotification(this, id);
    BaseContent::onExit();
    AreaStore::Destroy();
}

void Stage::buildLayout() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    const engine::Size layoutSize = root_->getContentSize();
    engine::ui::Widget* base = findWidget(root_.get(), "index_base_0");
    // The position is noted before the base is moved for the screen's size below, so it is the
    // layout's own position.
    if (base) basePosition_ = base->getPosition();
    // The title is empty when no master record was found for the area.
    if (auto* label = findWidget<engine::ui::Text>(root_.get(), "label_stage"))
        label->setText(areaRecord_ ? areaRecord_->getName() : std::string());
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_stage");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_stage");
    if (list_ && slider_) {
        lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), true);
        lib::extension::util::changeSliderHeight(slider_.get(), Area::SLIDER_INSET);
    }
    if (engine::ui::Widget* back = findWidget(root_.get(), "button_back")) {
        back->setTouchEnabled(true);
        back->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Stage::onTouchBack));
    }
    // The layout holds the pictures for both play modes, and the one that does not apply is
    // hidden.
    show(root_.get(), playMode_ == Area::E_PlayMode::Solo ? "image_multi" : "image_solo", false);
    if (base) positionUpDisplaySizeDiffFull(base, layoutSize);
    if (slider_) positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
    // The list grows by the excess once, here; the list build leaves its height alone.
    if (list_) sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
}

// Rebuilds the list from the stage store. Without a list widget it stops early, and then neither
// the keypad nor the frame updates are switched on.
void Stage::getQuestStageList() {
    // The tracked tabs belong to the items removed below, so they are forgotten first.
    newTabs_.clear();
    if (!list_) return;
    // The holder keeps the panel tree alive while its list panel is cloned for the items.
    engine::RefPtr<engine::ui::Widget> panelRoot(engine::ui::LayoutReader::createWidgetFromFile(PANEL));
    engine::ui::Widget* source = panelRoot ? findWidget(panelRoot.get(), "panel_area_list") : nullptr;
    list_->removeAllItems();
    list_->setItemsMargin(Area::ITEM_MARGIN);
    const auto& stages = StageStore::GetInstance()->GetList();
    // Without the area's view row no stage is known to be shown.
    if (source && areaView_)
        for (size_t i = stages.size(); i-- > 0;) addStageItem(i, *stages[i], source);
    lib::extension::util::insertOffsetContent(list_.get(), Area::LIST_TOP_SPACE, Area::LIST_BOTTOM_SPACE);
    list_->refreshView();
    // Whether the slider is needed depends on the finished content, so this follows the last
    // insertion and the refresh.
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
    setKeypadEnabled(true);
    scheduleUpdate();
}

// Adds one stage to the list, unless it is not opened yet or its display bit is off. The caller
// must have checked areaView_, which is dereferenced here without a test.
void Stage::addStageItem(size_t index, const reversi::quest::data::stage::local::Stage& stage,
                         engine::ui::Widget* source) {
    const lib::orm::MStageMain& master = stage.mStageMain;
    if (master.getMStageMainId() > area_.getOpenedMStageMainId()) return;
    if (!IsShown(master.getStageNoOfArea(), areaView_->getStageDispMask())) return;
    engine::ui::Widget* item = source->clone();
    list_->pushBackCustomItem(item);
    // The tag is the index in the stage store, not the row in the list. The two differ because the
    // list is reversed and leaves stages out, and onTouchItem needs the store's index.
    item->setTag(static_cast<int>(index));
    item->setTouchEnabled(true);
    item->setBright(false);
    item->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Stage::onTouchItem));
    show(item, "button_story", false);
    if (auto* label = findWidget<engine::ui::Text>(item, "label_area_list")) {
        label->setText(master.getName());
        label->setFontSize(Area::LABEL_FONT_SIZE);
    }
    show(item, "label_sub_info1", false);
    show(item, "sub_panel_2", false);
    show(item, "label_area_campaign", false);
    show(item, "label_event_category", false);
    // The number was checked by IsShown above, so StageBit may be called. The bit is widened to 64
    // bits to match the area's tried and cleared fields: stage 3 gives 4.
    const auto mask = static_cast<uint64_t>(static_cast<int64_t>(StageBit(master.getStageNoOfArea())));
    engine::ui::Widget* tabNew = findWidget(item, "tab_new");
    const bool tried = (area_.getTriedMStageMainId() & mask) == mask;
    // The clear tab follows the cleared bit alone, for tried and untried stages alike.
    show(item, "tab_clear", (area_.getClearedMStageMainId() & mask) == mask);
    if (tabNew) tabNew->setVisible(!tried);
    if (!tried && tabNew) {
        // Only tabs of untried stages are tracked; update() has them followed on every frame.
        newTabs_.add(tabNew, this);
    }
    showCost(item, master);
}

// Writes the cost and the number of battles as one rich text, so that labels and figures can
// differ in colour within a line.
void Stage::showCost(engine::ui::Widget* item, const lib::orm::MStageMain& stage) {
    engine::ui::Widget* panel = findWidget(item, "sub_panel_stage");
    if (!panel) return;
    const uint32_t cost = StaminaCost(stage.getConsumeLifePoint(), areaBonus_ ? &*areaBonus_ : nullptr);
    const std::string& font = lib::extension::util::getGameFontName(false, false, false);
    engine::RichText* text = engine::RichText::create();
    // The text gets a fixed size instead of fitting its content. It borrows the campaign label's
    // area, or the whole panel's when that label is missing.
    text->ignoreContentAdaptWithSize(false);
    engine::ui::Widget* campaign = findWidget(item, "label_area_campaign");
    text->setContentSize(campaign ? campaign->getContentSize() : panel->getContentSize());
    const std::pair<engine::Color3B, std::string> parts[] = {{WHITE, COST_LABEL},
                                                             {COST_COLOUR, std::to_string(cost)},
                                                             {WHITE, BATTLES_LABEL},
                                                             {BATTLES_COLOUR, std::to_string(stage.getFloorMax())}};
    int tag = 0;
    for (const auto& [colour, words] : parts)
        text->pushBackElement(engine::RichElementText::create(tag++, colour, OPAQUE, words, font, COST_FONT_SIZE));
    // Anchored at the middle of its left edge and placed at half the panel's height, the text is
    // centred vertically whatever its own height.
    text->setAnchorPoint({0, 0.5f});
    text->setPosition({0, panel->getContentSize().height / 2});
    text->setName("cost_text");
    panel->addChild(text);
    panel->setVisible(true);
}

// Starts the chosen stage if the player can afford it and has room. Stamina is tested before the
// unit box, so a player who lacks both sees the stamina dialog.
void Stage::onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !item) return;
    const auto& stages = StageStore::GetInstance()->GetList();
    const auto index = static_cast<size_t>(item->getTag());
    // A negative tag turns into a huge unsigned number here, so this one test covers both ends of
    // the range.
    if (index >= stages.size()) return;
    const reversi::quest::data::stage::local::Stage& stage = *stages[index];
    const uint32_t cost = StaminaCost(stage.mStageMain.getConsumeLifePoint(), areaBonus_ ? &*areaBonus_ : nullptr);
    const UpperMenu* header = getUpperMenu();
    // Without a header the stamina counts as 0, so a stage that costs anything leads to the
    // stamina dialog.
    const int64_t stamina = header ? header->getLifeShown() : 0;
    // A stamina equal to the cost is enough: 10 points pay for a stage that costs 10. Both sides
    // are 64-bit signed, which avoids a mixed-sign comparison.
    if (stamina < static_cast<int64_t>(cost)) {
        showStaminaDialog();
        return;
    }
    if (boxOverflows()) {
        showUnitArrangeDialog();
        return;
    }
    attachWaitAnimation(this, false, false);
    setTouchEnabled(false);
    // The stage is stored before the slide begins, because callbackListSelectAnimationDone reads
    // it when the slide ends.
    chosen_ = stage;
    slideOut(item, engine::CallFunc::create(this, &Stage::callbackListSelectAnimationDone));
    playDecisionSound();
}

void Stage::showStaminaDialog() {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show(STAMINA_TITLE, STAMINA_OK, STAMINA_CANCEL);
    dialog->setContentText(STAMINA_TEXT, 0);
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Stage::openRecovery));
    showDialog(dialog, getDialogParent());
}

void Stage::openRecovery() {
    shop::Recovery* recovery = shop::Recovery::create();
    // The id makes the recovery screen's notifications arrive at onRecoveryEvent, which is
    // registered under the same one.
    recovery->setParentNotificationId(ID_RECOVERY);
    addChild(recovery);
}

void Stage::onRecoveryEvent(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    const auto* data =
        notification ? notification->getCCNotificationObjectAs<shop::Recovery::CCNotificationData>() : nullptr;
    // Of the recovery's reports only the missing jewel matters here. A payload of another type
    // ends up as null and is ignored.
    if (data && data->getValue() == shop::Recovery::CCNotificationData::NO_JEWEL)
        shop::OfferJewelShop(this, Action::QUEST_TOP);
}

void Stage::onExpansionEvent(engine::Ref*) { shop::OfferJewelShop(this, Action::QUEST_TOP); }

void Stage::showUnitArrangeDialog() {
    auto* dialog = lottery::dialog::UnitArrange::create();
    dialog->show();
    dialog->setCompositeButtonTouchCallback(this, &Stage::onArrangeComposite);
    dialog->setSaleButtonTouchCallback(this, &Stage::onArrangeSale);
    dialog->setExpansionButtonTouchCallback(this, &Stage::onArrangeExpansion);
    showDialog(dialog, getDialogParent());
}

void Stage::onArrangeComposite() { openUnitList(Action::UNIT_COMPOSITE_BASE_SELECT, Action::UNIT_MENU); }

void Stage::onArrangeExpansion() {
    // Without a jewel to spend the expansion tells the stage list, which offers the jewel shop.
    auto* expansion = unit::modal::Expansion::create();
    if (!expansion) return;
    expansion->setParentNotificationId(ID_EXPANSION);
    addChild(expansion);
}

void Stage::onArrangeSale() { openUnitList(Action::UNIT_SALE_SELECT, Action::LOTTERY_TOP); }

// Asks the enclosing frame to open a unit list, with the action to go to and the one to come from.
// Outside a frame it does nothing, and the footer is left unchanged too.
void Stage::openUnitList(int32_t toAction, int32_t fromAction) {
    BaseFrame* frame = enclosingFrame(this);
    if (!frame) return;
    auto* unit = CCNotificationUnit::create();
    unit->toAction = toAction;
    unit->fromAction = fromAction;
    unit->unitIds = {0};
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
    postContentCCNotification(frame, manager, false);
    if (LowerMenu* footer = getLowerMenu()) footer->changeLowerAnimation(LowerMenu::ANIMATION_DECK);
}

// Moves the base out to the left and the slider sideways while the visible items leave the list.
// The done action goes to the list helper, and the touched item, or null when going back, is
// passed with it.
void Stage::slideOut(engine::Node* chosen, engine::FiniteTimeAction* done) {
    const engine::Size screen = designScreenSize();
    if (engine::ui::Widget* base = root_ ? findWidget(root_.get(), "index_base_0") : nullptr)
        base->runAction(engine::EaseOut::create(
            engine::MoveBy::create(Area::SLIDE_SECONDS, {-screen.width - Area::SLIDE_MARGIN, 0}), Area::SLIDE_RATE));
    if (slider_)
        slider_->runAction(engine::EaseIn::create(engine::MoveBy::create(Area::SLIDE_SECONDS, {Area::SLIDER_SLIDE, 0}),
                                                  Area::SLIDE_RATE));
    lib::extension::ui::ListViewHelper::RunOutVisibleListViewItems(list_.get(), chosen, done);
}

// In solo play the screen stays, since the assistor choice is opened from it. Otherwise it reports
// the area and stage as a multiplayer host and removes itself.
void Stage::callbackListSelectAnimationDone() {
    detachWaitAnimation(this);
    if (playMode_ == Area::E_PlayMode::Solo) {
        openAssistorChoice();
        return;
    }
    // Removing the screen from its parent may drop the last reference to it; this one keeps it
    // alive until the method returns.
    engine::RefPtr<Stage> alive(this);
    auto* data = CCNotificationData::create();
    data->kind = E_Report::MultiHost;
    data->area = area_;
    data->stage = chosen_;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(REPORT_ID, data);
    postCCNotification(getPostTarget(), REPORT_ID, manager);
    removeFromParent();
}

// Starts the way back. Touch and the back key are both switched off first, so the slide cannot be
// started twice; the report follows when it ends.
void Stage::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    playDecisionSound();
    attachWaitAnimation(this, false, false);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    slideOut(nullptr, engine::CallFunc::create(this, &Stage::reportBack));
}

void Stage::keyBackClicked() {
    engine::ui::Widget* base = root_ ? findWidget(root_.get(), "index_base_0") : nullptr;
    // The back key counts only while this screen is on top of the keypad stack and the base is not
    // moving, so it cannot interrupt a running slide. It then acts as a released touch; the null
    // sender does no harm because onTouchBack ignores it.
    if (isTopOfKeypadStack() && !(base && base->getNumberOfRunningActions() > 0)) onTouchBack(nullptr, RELEASED);
}

// Tells the post target that the player went back, with the display type this screen was prepared
// with, and then removes the screen. The local reference guards against its own removal, as in
// callbackListSelectAnimationDone.
void Stage::reportBack() {
    engine::RefPtr<Stage> alive(this);
    detachWaitAnimation(this);
    auto* data = CCNotificationData::create();
    data->kind = E_Report::Back;
    data->displayType = displayType_;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(REPORT_ID, data);
    postCCNotification(getPostTarget(), REPORT_ID, manager);
    removeFromParent();
}

void Stage::update(float) { newTabs_.follow(this); }

} // namespace reversi::scene::frame::contents::quest
