/*
 * Shows the quest areas as a list and reports the chosen area, or a step back, to the page's post
 * target. onEnter builds the fixed layout and requests the data; a usable reply fills areaList_ in
 * responseCallback, and createAreaList clones a panel for each matching area. Switching between
 * the normal and the limited list rebuilds the items without a new request. Each list has its own
 * stored scroll position. On the way out the widgets slide off first, and the report and the
 * removal follow when that action ends.
 */
#include "reversi/scene/frame/contents/quest/Area.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/ui/ListViewHelper.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/dialog/DetailDialog.h"
#include "reversi/scene/frame/contents/quest/ZodezerSchedule.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using AreaStore = reversi::quest::data::area::local::ControllerSingleton;
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
constexpr uint8_t PULSE_GREEN_BASE = 241;
// Green and blue both reach 255 at a folded phase of 2: 241 + 2 × 7 and 2 × 127.5.
constexpr float PULSE_GREEN_RATE = 7;
constexpr float PULSE_BLUE_RATE = 127.5f;
constexpr float COLOUR_MAX = 255;
// The last index of the eleven-entry DAY_DIGITS table in CategoryGlyph. A longer table needs this
// limit raised with it.
constexpr uint32_t LIMITED_OPENED_DAY = 10;
constexpr float WHOLE_PERCENT = 100;
constexpr float BOTTOM_NUDGE = 0.01f;

// Looks through the temporary rows of a table for the first one of type Row with this area id.
// Rows of another type are passed over, and the result is null if nothing matches. The pointer
// refers to the stored row itself, so the caller must not delete it.
template <class Row>
const Row* firstRowOf(const char* table, unsigned areaId) {
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(table))
        if (const auto* typed = dynamic_cast<const Row*>(row); typed && typed->getMAreaMainId() == areaId) return typed;
    return nullptr;
}

// Returns the inner panel and not the root, since the panel alone is cloned into the list. The
// result is null if the file or the panel is missing, and addAreaItem then leaves out the areas
// that need this template.
engine::ui::Widget* loadTemplate(const char* file) {
    engine::ui::Widget* root = engine::ui::LayoutReader::createWidgetFromFile(file);
    if (!root) return nullptr;
    lib::extension::util::updateWidgetLabelFontForGame(root, false, false, false);
    return findWidget(root, "panel_area_list");
}

// A name that the layout lacks is ignored, which lets the panel templates differ in the widgets
// they contain.
void show(engine::ui::Widget* root, const char* name, bool visible) {
    if (engine::ui::Widget* widget = findWidget(root, name)) widget->setVisible(visible);
}

void setText(engine::ui::Widget* root, const char* name, const std::string& text) {
    if (auto* label = findWidget<engine::ui::Text>(root, name)) label->setText(text);
}

} // namespace

Area::CCNotificationData* Area::CCNotificationData::create() { return engine::makeAutoreleased<CCNotificationData>(); }

Area* Area::create() { return engine::makeAutoreleased<Area>(); }

bool Area::init() {
    if (!BaseContent::init()) return false;
    // Updates run from here on, before there is a list; update copes because its label and tab
    // collections start out empty.
    scheduleUpdate();
    return true;
}

void Area::prepare(std::unique_ptr<scene::PrepareData> data) {
    // The base class has to take the data first, because the overload without arguments reads it
    // back through getPrepareDataAs.
    BaseContent::prepare(std::move(data));
    prepare();
}

void Area::prepare() {
    const auto* data = getPrepareDataAs<PrepareData>();
    // Without data of this page's own type, the area, list type and play mode keep the values they
    // had.
    if (!data) return;
    area_ = data->area;
    displayType_ = data->displayType;
    playMode_ = data->playMode;
}

void Area::onEnter() {
    BaseContent::onEnter();
    // The layout's root marks the page as built, so a second entry neither rebuilds the list nor
    // sends the request again.
    if (!root_) showAreaList();
}

std::string Area::RemainingText(int64_t seconds) {
    // The comparison is strict, so exactly one hour still reads as 60 minutes, while two hours
    // read as 2時間. Both divisions round down: 90 minutes give 1時間, and less than a minute gives
    // 0分.
    if (seconds > SECONDS_PER_HOUR) return "あと" + std::to_string(seconds / SECONDS_PER_HOUR) + "時間";
    return "あと" + std::to_string(seconds / SECONDS_PER_MINUTE) + "分";
}

std::string Area::CategoryGlyph(const lib::orm::MAreaMain& area) {
    // Sunday and the all-week areas share the glyph of the weekly icon set.
    static constexpr const char* DAY_DIGITS[] = {"", "6", "1", "2", "3", "4", "5", "6", "", "", "6"};
    // The opened day wins over the guerrilla flag, and that flag over the weekday type. Day 2
    // gives "1l" and day 7 gives "6l"; days 8, 9 and anything above 10 have no digit and give just
    // "l". An empty result makes showCategory hide the label.
    if (const uint32_t day = area.getOpenedDay(); day != 0)
        return std::string(day <= LIMITED_OPENED_DAY ? DAY_DIGITS[day] : "") + "l";
    if (area.getGuerrillaFlg() != 0) return "g";
    if (area.getAreaType() == static_cast<uint32_t>(E_AreaType::Weekday)) return "c";
    return "";
}

// Expects a phase from 0 to PULSE_PERIOD, which the fmod in update provides. Red stays at 255
// while green and blue rise and fall together, so the colour swings from yellow towards white.
engine::Color3B Area::PulseColor(float phase) {
    // Folds the phase into a triangle: the second half of the period runs back down to 0, so the
    // colour has no jump when the phase wraps. A folded value of 1 gives green 248 and blue 127,
    // the fraction being cut off.
    const float p = phase <= PULSE_PERIOD / 2 ? phase : PULSE_PERIOD - phase;
    return {static_cast<uint8_t>(COLOUR_MAX),
            static_cast<uint8_t>(std::min(COLOUR_MAX, p * PULSE_GREEN_RATE + PULSE_GREEN_BASE)),
            static_cast<uint8_t>(std::min(COLOUR_MAX, p * PULSE_BLUE_RATE))};
}

bool Area::IsNew(const lib::orm::TPlayerArea& row, int32_t stageClearMask) {
    // The mask is widened with its sign, as the server's masks are stored.
    const auto mask = static_cast<uint64_t>(static_cast<int64_t>(stageClearMask));
    // The test is for equality: with mask 0b111 and tried stages 0b011 the area is new, and it
    // stops being new when the two are the same.
    return row.getTriedMStageMainId() != mask;
}

bool Area::IsCleared(const lib::orm::TPlayerArea& row, int32_t stageClearMask) {
    const auto mask = static_cast<uint64_t>(static_cast<int64_t>(stageClearMask));
    // Only the mask's own bits matter here, unlike in IsNew: cleared stages 0b111 satisfy mask
    // 0b011. A mask of 0 counts as cleared.
    return (row.getClearedMStageMainId() & mask) == mask;
}

// The action serves as the key for the stored scroll position, so the normal and the limited list
// do not overwrite each other's.
Action::E_Action Area::scrollAction() const {
    return displayType_ == E_DisplayType::Normal ? Action::QUEST_AREA_LIST : Action::QUEST_AREA_LIST_LIMITED;
}

void Area::showAreaList() {
    prepareAreaList();
    const bool sent =
        lib::orm::GameDataManager::GetInstance()->AsyncOrmData(CATEGORY, {this, &Area::onAreaListReply}, {});
    // The animation goes up only if the request was really sent, because onAreaListReply is what
    // takes it down.
    if (sent) attachWaitAnimation(this, true, false);
}

void Area::prepareAreaList() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    // Taken before anything is moved or resized, as the display adjustments at the end of this
    // method work from the layout's own size.
    const engine::Size layoutSize = root_->getContentSize();
    engine::ui::Widget* base = findWidget(root_.get(), "index_base_0");
    if (base) basePosition_ = base->getPosition();
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_area");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_area");
    if (list_)
        list_->addEventListenerListView([this](engine::Ref*, engine::ui::E_ListViewEventType) { onListEvent(); });
    if (list_)
        list_->addEventListenerScrollView([this](engine::Ref*, engine::ui::E_ScrollviewEventType) { onListEvent(); });
    if (slider_) slider_->setVisible(false);
    if (engine::ui::Widget* button = findWidget(root_.get(), "btn_animation")) {
        button->setTouchEnabled(true);
        button->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Area::onTouchSwitch));
    }
    placeSwitchIcon();
    if (engine::ui::Widget* back = findWidget(root_.get(), "button_back")) {
        back->setTouchEnabled(true);
        back->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Area::onTouchBack));
    }
    show(root_.get(), "index_title", displayType_ == E_DisplayType::Normal);
    show(root_.get(), "index_title_2", displayType_ != E_DisplayType::Normal);
    // Hides the image of the mode that is not being played.
    show(root_.get(), playMode_ == E_PlayMode::Solo ? "image_multi" : "image_solo", false);
    if (list_ && slider_) {
        lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), false);
        lib::extension::util::changeSliderHeight(slider_.get(), SLIDER_INSET);
    }
    if (base) positionUpDisplaySizeDiffFull(base, layoutSize);
    if (engine::ui::Widget* button = findWidget(root_.get(), "btn_animation"))
        positionUpDisplaySizeDiffFull(button, layoutSize);
    if (slider_) positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
    // The list grows by the excess here only: every build sets the height from the layout's again.
    if (list_) sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
    // The button may have moved since the first call, and the icon takes its position from the
    // button, so it is placed again.
    placeSwitchIcon();
}

void Area::placeSwitchIcon() {
    // The old icon goes first, so repeated calls never leave two on the page.
    if (switchIcon_) switchIcon_->removeFromParent();
    switchIcon_ = nullptr;
    engine::ui::Widget* button = root_ ? findWidget(root_.get(), "btn_animation") : nullptr;
    if (!button) return;
    // The icon stands for the list that a touch would switch to, not for the one on display.
    const char* file = displayType_ == E_DisplayType::Normal ? ICON_EVENT : ICON_NORMAL;
    switchIcon_ = lib::extension::util::readCCBI(ANIMATION_DIRECTORY, file);
    if (!switchIcon_) return;
    // The icon is a child of the page and not of the button, so the button's origin is converted
    // through world space into the page's coordinates.
    switchIcon_->setPosition(convertToNodeSpace(button->convertToWorldSpaceAR({0, 0})));
    addChild(switchIcon_.get());
}

void Area::onAreaListReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // Comes down for good and bad replies alike; a retry puts it up again.
    detachWaitAnimation(this);
    // A usable answer reaches responseCallback through the handling itself.
    responseHandling(response, Selector::weak(this, &Area::questAreaListErrorCallBack), true, false, true);
}

void Area::questAreaListErrorCallBack(engine::Node*, void*) {
    // A resent request brings another reply to onAreaListReply, so the animation returns. If
    // nothing was resent, the error dialog is shown instead.
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(CATEGORY) ==
        lib::orm::GameDataManager::E_Retry::Resent)
        attachWaitAnimation(this, true, false);
    else
        showErrorDialog(ERROR_TITLE, ERROR_TEXT);
}

void Area::responseCallback(engine::Ref*) {
    // A reply can arrive intact and still not yield a list; that case ends in the same error
    // dialog as a failed request.
    if (!areaList_.InitWithGameDataManager()) {
        showErrorDialog(ERROR_TITLE, ERROR_TEXT);
        return;
    }
    createAreaList();
}

void Area::createAreaList() {
    engine::log::debug("Area::createAreaList");
    // Both collections refer to widgets of the old items, which are removed below, while update
    // goes through them every frame. They are emptied before the rebuild.
    newTabs_.clear();
    bonusLabels_.clear();
    // The store is dropped and loaded again with the ids from the player's area rows, so the list
    // is built from those areas alone.
    AreaStore::Destroy();
    std::vector<unsigned> ids;
    for (const lib::orm::TPlayerArea& row : areaList_.tPlayerAreaList) ids.push_back(row.getMAreaMainId());
    AreaStore::GetInstance()->Load(ids);
    if (!list_) return;
    // The three templates are held until the rebuild is over; the list receives only clones of
    // them.
    engine::RefPtr<engine::ui::Widget> normal(loadTemplate(NORMAL_PANEL));
    engine::RefPtr<engine::ui::Widget> event(loadTemplate(EVENT_PANEL));
    engine::RefPtr<engine::ui::Widget> multi(loadTemplate(MULTI_PANEL));
    list_->removeAllItems();
    list_->setItemsMargin(ITEM_MARGIN);
    const auto& loaded = AreaStore::GetInstance()->GetList();
    for (const auto& area : loaded) addAreaItem(area->mAreaMain, normal.get(), event.get(), multi.get());
    lib::extension::util::insertOffsetContent(list_.get(), LIST_TOP_SPACE, LIST_BOTTOM_SPACE);
    list_->refreshView();
    // This counts all loaded areas, including those that addAreaItem leaves out for the current
    // list type. Switching lists with the same areas loaded therefore does not change the number.
    restoreOrStoreScroll(static_cast<int>(loaded.size()));
    setKeypadEnabled(true);
    // Set at the very end, so scroll events raised while the first list is being filled do not
    // overwrite the stored position.
    listBuilt_ = true;
}

void Area::addAreaItem(const lib::orm::MAreaMain& master, engine::ui::Widget* normal, engine::ui::Widget* event,
                       engine::ui::Widget* multi) {
    engine::log::debug("{}", master.getName());
    const auto type = static_cast<E_AreaType>(master.getAreaType());
    if (type != E_AreaType::Normal && type != E_AreaType::Event && type != E_AreaType::Weekday) return;
    const bool normalList = displayType_ == E_DisplayType::Normal;
    // The normal list takes only the normal type, and the limited list takes both event and
    // weekday areas.
    if ((type == E_AreaType::Normal) != normalList) {
        engine::log::debug("Areatype unmatch!!");
        return;
    }
    // The multi-only flag decides before the type does, so such an area uses the multi panel in
    // either list.
    engine::ui::Widget* source = master.getMultiOnly() != 0 ? multi : (type == E_AreaType::Normal ? normal : event);
    if (!source) return;
    engine::ui::Widget* item = source->clone();
    list_->pushBackCustomItem(item);
    // The tag is how the touch handlers find the area again: onTouchItem reads it from the item,
    // onTouchStory from the story button's parent.
    item->setTag(static_cast<int>(master.getMAreaMainId()));
    item->setTouchEnabled(true);
    if (auto* label = findWidget<engine::ui::Text>(item, "label_area_list")) {
        label->setText(master.getName());
        label->setFontSize(LABEL_FONT_SIZE);
    }
    // A multi-only area stays in the list during solo play, but darkened, and neither the item nor
    // its story button gets a listener.
    const bool locked = master.getMultiOnly() != 0 && playMode_ == E_PlayMode::Solo;
    show(item, "image_black", locked);
    if (!locked) {
        item->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Area::onTouchItem));
        if (engine::ui::Widget* story = findWidget(item, "button_story")) {
            story->setTouchEnabled(true);
            story->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Area::onTouchStory));
        }
    } else if (engine::ui::Widget* story = findWidget(item, "button_story")) {
        story->setTouchEnabled(false);
    }
    flagItem(item, master);
    // The bonus must come before the category: without a bonus it hides label_sub_info1, which
    // showCategory may then show again with the guerrilla time.
    showBonus(item, master.getMAreaMainId());
    showCategory(item, master);
    engine::log::debug("Added area!!");
}

void Area::flagItem(engine::ui::Widget* item, const lib::orm::MAreaMain& master) {
    // If the player has no row for this area, the default-constructed row is compared with the
    // mask below.
    lib::orm::TPlayerArea row;
    for (const lib::orm::TPlayerArea& candidate : areaList_.tPlayerAreaList)
        if (candidate.getMAreaMainId() == master.getMAreaMainId()) {
            row = candidate;
            break;
        }
    const auto* view = firstRowOf<lib::orm::VAreaMain>("v_area_main", master.getMAreaMainId());
    engine::ui::Widget* tabNew = findWidget(item, "tab_new");
    // Without the area's view row nothing is known of its stages: neither tab is shown.
    const bool isNew = view && IsNew(row, view->getStageClearMask());
    show(item, "tab_clear", view && IsCleared(row, view->getStageClearMask()));
    if (!tabNew) return;
    tabNew->setVisible(isNew);
    if (!isNew) return;
    // Only tabs that are shown are added; update has newTabs_ follow them every frame.
    newTabs_.add(tabNew, this);
}

void Area::showBonus(engine::ui::Widget* item, unsigned areaId) {
    const auto* bonus = firstRowOf<lib::orm::VAreaBonus>("v_area_bonus", areaId);
    // Without a bonus row the time label and the second panel are hidden, and no label joins the
    // pulse.
    if (!bonus) {
        show(item, "label_sub_info1", false);
        show(item, "sub_panel_2", false);
        return;
    }
    if (auto* label = findWidget<engine::ui::Text>(item, "label_area_campaign")) {
        label->setText(bonus->getDispText());
        bonusLabels_.emplace_back(label);
    }
    // The end time goes into RemainingText unchanged, so it is treated as seconds left and not as
    // a point in time.
    setText(item, "label_sub_info1", RemainingText(bonus->getEndtime()));
}

void Area::showCategory(engine::ui::Widget* item, const lib::orm::MAreaMain& master) {
    auto* label = findWidget<engine::ui::TextBMFont>(item, "label_event_category");
    if (!label) return;
    const std::string glyph = CategoryGlyph(master);
    label->setVisible(!glyph.empty());
    if (glyph.empty()) return;
    label->setText(glyph);
    // The same condition under which CategoryGlyph returns "g": an opened day takes precedence, so
    // an area with both shows no guerrilla time.
    if (master.getOpenedDay() == 0 && master.getGuerrillaFlg() != 0) {
        show(item, "label_sub_info1", true);
        setText(item, "label_sub_info1", RemainingText(getZodezerTime()));
    }
}

int64_t Area::getZodezerTime() {
    const auto outcome = ZodezerSchedule::EvaluateNow(this);
    // Without an outcome the time is 0, which the label shows as 0分.
    return outcome ? ZodezerSchedule::AreaListRemaining(*outcome) : 0;
}

void Area::restoreOrStoreScroll(int areaCount) {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    // The fallback of -1 can equal no area count, so the first visit always stores. With 12 saved
    // and 12 loaded the old position is restored later; with 13 loaded the new count is saved and
    // the list starts at the top.
    if (settings.getIntegerForKey(LAST_AREA_COUNT_KEY, -1) == areaCount) {
        scheduleOnce(engine::Scheduler::Tick::weak(this, &Area::listPositionRestoreSchedule), "restore_scroll",
                     RESTORE_DELAY);
        return;
    }
    settings.setIntegerForKey(LAST_AREA_COUNT_KEY, areaCount);
    settings.flush();
    list_->jumpToTop();
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
}

void Area::listPositionRestoreSchedule(float) {
    // This runs after a delay, so the list is checked again before it is used.
    if (!list_) return;
    list_->refreshView();
    engine::Node* inner = list_->getInnerContainer();
    const engine::Vec2 position =
        common::ListScrollObserverSingleton::GetInstance()->GetScrollPosition(scrollAction(), inner->getPosition());
    inner->setPosition(position);
    list_->setInnerContainerSize(list_->getInnerContainerSize());
    const float scrollable = list_->getInnerContainerSize().height - list_->getContentSize().height;
    // The top offset runs from 0 % at the list's top to 100 % at its bottom end (inner container at 0). A list
    // left exactly at the bottom end would read as not scrolled; it is moved a hair lower.
    const float topOffset = inner->getPositionY() + scrollable;
    // Testing scrollable first prevents a division by zero when the whole list fits on screen. The
    // cast cuts off the fraction, so 99.9 percent counts as 99 and is left alone.
    if (scrollable > 0 && static_cast<int>(topOffset / scrollable * WHOLE_PERCENT) == WHOLE_PERCENT) {
        inner->setPosition({position.x, position.y - BOTTOM_NUDGE});
        list_->setInnerContainerSize(list_->getInnerContainerSize());
    }
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
}

void Area::onListEvent() {
    // Events before the first list is complete are ignored, as they do not come from the player's
    // scrolling.
    if (list_ && listBuilt_)
        common::ListScrollObserverSingleton::GetInstance()->SetScrollPosition(
            scrollAction(), list_->getInnerContainer()->getPosition());
}

void Area::slideOut(engine::Node* chosen, engine::FiniteTimeAction* done) {
    const engine::Size screen = designScreenSize();
    // The title moves left by the full screen width plus a margin, which is an absolute target,
    // while the slider and the icon move by a relative distance.
    if (engine::ui::Widget* base = findWidget(root_.get(), "index_base_0"))
        base->runAction(engine::EaseOut::create(
            engine::MoveTo::create(SLIDE_SECONDS, -screen.width - SLIDE_MARGIN, base->getPositionY()), SLIDE_RATE));
    const engine::Vec2 aside{SLIDER_SLIDE, 0};
    if (slider_) slider_->runAction(engine::EaseOut::create(engine::MoveBy::create(SLIDE_SECONDS, aside), SLIDE_RATE));
    if (switchIcon_)
        switchIcon_->runAction(engine::EaseOut::create(engine::MoveBy::create(SLIDE_SECONDS, aside), SLIDE_RATE));
    // The caller's follow-up action is handed on with the items, so the page reports and removes
    // itself through it. chosen is null when the player goes back without a choice.
    lib::extension::ui::ListViewHelper::RunOutVisibleListViewItems(list_.get(), chosen, done);
}

void Area::onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !item) return;
    // The tag leads back to the player's row, which is copied into area_ for the report after the
    // slide.
    for (const lib::orm::TPlayerArea& row : areaList_.tPlayerAreaList)
        if (static_cast<int>(row.getMAreaMainId()) == item->getTag()) area_ = row;
    attachWaitAnimation(this, false, false);
    // Touches are off during the slide, so a second item cannot be chosen before the report.
    setTouchEnabled(false);
    slideOut(item, engine::CallFunc::create(this, &Area::reportChoice));
    playDecisionSound();
}

void Area::reportChoice() {
    // The receiver of the post may remove this page, and removeFromParent below may drop the last
    // reference. The local reference keeps the page valid until the method ends.
    engine::RefPtr<Area> alive(this);
    detachWaitAnimation(this);
    auto* data = CCNotificationData::create();
    data->area = area_;
    data->displayType = displayType_;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(getParentNotificationId(), data);
    postCCNotification(getPostTarget(), getParentNotificationId(), manager);
    removeFromParent();
}

void Area::onTouchStory(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The area id sits on the item, one level above the button, so a button without a parent has
    // nothing to show.
    if (type != RELEASED || !button || !button->getParent()) return;
    lib::orm::MAreaMain master;
    // If the area's master data cannot be loaded, the touch ends without a dialog and without a
    // sound.
    if (!master.changeDataFromLocalData(static_cast<unsigned>(button->getParent()->getTag()))) return;
    common::dialog::DetailDialog* dialog = common::dialog::DetailDialog::create();
    dialog->show(master.getName());
    dialog->setContentText(master.getDescription(), 0);
    showDialog(dialog, getDialogParent());
    playDecisionSound();
}

void Area::onTouchSwitch(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    playDecisionSound();
    const bool toLimited = displayType_ == E_DisplayType::Normal;
    // The type has to change before the icon is placed and the list rebuilt, because the icon, the
    // item filter and the scroll key all depend on it.
    displayType_ = toLimited ? E_DisplayType::Limited : E_DisplayType::Normal;
    show(root_.get(), "index_title", !toLimited);
    show(root_.get(), "index_title_2", toLimited);
    placeSwitchIcon();
    if (getParent()) addBackground(toLimited ? BACKGROUND_LIMITED : BACKGROUND_NORMAL, getParent()->getParent());
    createAreaList();
}

void Area::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    playDecisionSound();
    setTouchEnabled(false);
    // With touches and the back key both off, leaving cannot be started a second time while the
    // slide runs.
    setKeypadEnabled(false);
    attachWaitAnimation(this, false, false);
    slideOut(nullptr, engine::CallFunc::create(this, &Area::reportBack));
}

void Area::keyBackClicked() {
    // The back key takes the same path as the button by passing itself off as a release; the
    // sender is not used there.
    if (isTopOfKeypadStack()) onTouchBack(nullptr, RELEASED);
}

void Area::reportBack() {
    engine::RefPtr<Area> alive(this);
    detachWaitAnimation(this);
    auto* data = CCNotificationData::create();
    data->area = area_;
    data->displayType = displayType_;
    // This mark separates stepping back from a choice, since the report is otherwise filled with
    // the same area and list type.
    data->back = 1;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(BACK_MANAGER_ID, data);
    postCCNotification(getPostTarget(), BACK_NOTIFICATION_ID, manager);
    // The limited list may have put up its own background, so the normal one is restored. This
    // must come before the removal, after which getParent would give no parent.
    if (getParent()) addBackground(BACKGROUND_NORMAL, getParent()->getParent());
    removeFromParent();
}

void Area::update(float dt) {
    // The wrap keeps the phase below PULSE_PERIOD, the range PulseColor expects, even after a long
    // frame.
    pulsePhase_ = std::fmod(pulsePhase_ + dt, PULSE_PERIOD);
    const engine::Color3B colour = PulseColor(pulsePhase_);
    for (const auto& label : bonusLabels_)
        if (label) label->setColor(colour);
    newTabs_.follow(this);
}

} // namespace reversi::scene::frame::contents::quest
