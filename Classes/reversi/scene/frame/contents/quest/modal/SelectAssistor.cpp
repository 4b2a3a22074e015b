/*
 * Lists the assistor candidates of the game data as rows that can be chosen, looked at or left.
 * The first entry loads the candidates, builds the list and tags each row and its picture with the
 * candidate's index; every touch finds its candidate through that tag. A choice or the way back
 * disables touches, slides the parts out and only then posts a notification and removes the page.
 * The choice is held in a member during the slide, because the reporting step takes no arguments.
 */
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"

#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/ui/ListViewHelper.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
constexpr const char* ELEMENT_KIND = "element";

// A name that the layout lacks is ignored, so callers need not check for it.
void show(engine::ui::Widget* root, const char* name, bool visible) {
    if (engine::ui::Widget* widget = findWidget(root, name)) widget->setVisible(visible);
}

template <class Label>
bool setLabel(engine::ui::Widget* root, const char* name, const std::string& text) {
    // The lookup is by widget type as well as by name. The result tells the caller whether such a
    // label exists, not whether its text changed.
    auto* label = findWidget<Label>(root, name);
    if (label) label->setText(text);
    return label != nullptr;
}

// Callers need not know which of the two label classes the layout uses: when no `Text` has this
// name, the bitmap font label is tried.
void setText(engine::ui::Widget* root, const char* name, const std::string& text) {
    if (!setLabel<engine::ui::Text>(root, name, text)) setLabel<engine::ui::TextBMFont>(root, name, text);
}

// A unit missing from the master data gives 0, which `LevelText` takes as "no known maximum".
unsigned levelMaxOf(unsigned mUnitMainId) {
    const auto* master = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(mUnitMainId);
    return master ? master->getLevelMax() : 0;
}

} // namespace

SelectAssistor::CCNotificationData* SelectAssistor::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SelectAssistor* SelectAssistor::create() { return engine::makeAutoreleased<SelectAssistor>(); }

bool SelectAssistor::init() { return BaseContent::init(); }

// With a maximum of 50, level 50 reads "lm" and level 49 reads "l49". With a maximum of 0 the
// number is always written, so level 50 reads "l50".
std::string SelectAssistor::LevelText(unsigned level, unsigned levelMax) {
    return levelMax != 0 && level >= levelMax ? "lm" : "l" + std::to_string(level);
}

// A triangle wave over a phase from 0 to 1: full opacity at 0, half of it at 0.25, none at 0.5 and
// full again towards 1. A phase beyond 1 would exceed the maximum, so the caller has to wrap it
// first.
uint8_t SelectAssistor::BlinkOpacity(float phase) {
    return static_cast<uint8_t>(static_cast<unsigned>(std::fabs(phase - 0.5f) * 2 * BLINK_MAX_OPACITY));
}

// Builds a unit for the detail view out of the candidate's row, as the view takes a `UserUnit`.
// The plain values are copied and the master data is looked up by id. An id of 0 means that the
// candidate has no such skill or ability; the lookup is then skipped and the unit keeps its
// defaults.
player::data::unit::UserUnit SelectAssistor::UnitOf(const lib::orm::VAssistorMain& candidate, bool withSkillLevel) {
    player::data::unit::UserUnit unit;
    unit.setTPlayerMainId(candidate.getTPlayerMainId());
    unit.setTPlayerUnitId(0);
    unit.setMUnitMainId(candidate.getMUnitMainId());
    unit.setLevel(candidate.getLevel());
    unit.setHp(candidate.getHp());
    unit.setElement(candidate.getElement());
    unit.setRace(candidate.getRace());
    unit.setAttack(candidate.getAttack());
    unit.setRarity(candidate.getRarity());
    unit.setDefense(candidate.getDefense());
    unit.setRecovery(candidate.getRecovery());
    unit.setCost(candidate.getCost());
    unit.setMasterUnit(reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(candidate.getMUnitMainId()));
    if (const unsigned skill = candidate.getMUnitSkillId(); skill != 0) {
        unit.setMasterSkill(reversi::unit::SkillSingleton::GetInstance()->GetSkillById(skill));
        unit.setMUnitSkillId(skill);
        // The skill level is set only for a candidate that has a skill, whatever the caller asked
        // for.
        if (withSkillLevel) unit.setSkillLevel(candidate.getSkillLevel());
    }
    if (const unsigned leader = candidate.getMUnitLeaderskillId(); leader != 0)
        unit.setMasterLeaderSkill(reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(leader));
    auto* abilities = reversi::unit::MasterAbilitySingleton::GetInstance();
    if (const unsigned first = candidate.getMUnitAbilityId1(); first != 0) {
        unit.setMUnitAbilityId1(first);
        unit.setMasterAbility1(abilities->Get(first));
    }
    if (const unsigned second = candidate.getMUnitAbilityId2(); second != 0) {
        unit.setMUnitAbilityId2(second);
        unit.setMasterAbility2(abilities->Get(second));
    }
    return unit;
}

void SelectAssistor::onEnter() {
    BaseContent::onEnter();
    if (root_) return;
    // On failure `root_` stays null, so after the error dialog a later entry tries to load the
    // candidates again.
    if (!candidates_.InitWithGameDataManager()) {
        showErrorDialog(Area::ERROR_TITLE, Area::ERROR_TEXT);
        return;
    }
    buildLayout();
    if (!list_) return;
    // The row's layout is read once and cloned for each candidate. If it cannot be loaded, the
    // page still appears, with an empty list.
    engine::RefPtr<engine::ui::Widget> panelRoot(engine::ui::LayoutReader::createWidgetFromFile(PANEL));
    if (panelRoot)
        for (size_t i = 0; i < candidates_.vAssistorMainList.size(); ++i) addCandidate(i, panelRoot.get());
    // Added after the rows. Touches find their candidate by tag and not by place in the list, so
    // whatever this inserts does not shift the indices.
    lib::extension::util::insertOffsetContent(list_.get(), Area::LIST_TOP_SPACE, Area::LIST_BOTTOM_SPACE);
    list_->refreshView();
    // The update each frame serves only the blinking labels, so a list without partners does
    // without it.
    if (!blinking_.empty()) scheduleUpdate();
    // Comes after the refresh, so the need for a slider is judged with all rows and spaces in the
    // list.
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
    setKeypadEnabled(true);
}

void SelectAssistor::buildLayout() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    // The list view of the layout serves only as a template: it is hidden, and a new list takes
    // over its size, anchor, position and parent.
    engine::ui::Widget* frame = findWidget(root_.get(), "listview_friend");
    if (frame) frame->setVisible(false);
    show(root_.get(), "friend_number_bg", false);
    if (engine::ui::Widget* back = findWidget(root_.get(), "button_back_base")) {
        back->setTouchEnabled(true);
        back->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &SelectAssistor::onTouchBack));
    }
    if (engine::ui::Widget* rect = findWidget(root_.get(), "panel_touch_rect")) rect->removeFromParent();
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_friend");
    if (engine::ui::Widget* base = findWidget(root_.get(), "index_base"))
        positionUpDisplaySizeDiffFull(base, layoutSize);
    if (slider_) positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
    // Without the template there is nothing to place the list by. `list_` then stays null, and
    // `onEnter` stops after this call.
    if (!frame) return;
    // The template is stretched to the screen first, because the new list copies its size and
    // position right below.
    sizeUpDisplaySizeDiffFull(frame, layoutSize);
    list_ = engine::ui::ListView::create();
    list_->setDirection(engine::ui::E_ScrollDirection::Vertical);
    list_->setContentSize(frame->getContentSize());
    list_->setAnchorPoint(frame->getAnchorPoint());
    list_->setPosition(frame->getPosition());
    list_->setItemsMargin(ITEM_MARGIN);
    // The copied position is relative to the template's parent, so the list has to go under the
    // same parent. The root is the fallback.
    if (engine::Node* parent = frame->getParent())
        parent->addChild(list_.get());
    else
        root_->addChild(list_.get());
    if (slider_) lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), true);
}

// Adds one row. `index` must lie within the loaded candidates, since it is used here unchecked and
// stored as the tag for later touches.
void SelectAssistor::addCandidate(size_t index, engine::ui::Widget* panelRoot) {
    const lib::orm::VAssistorMain& candidate = candidates_.vAssistorMainList[index];
    engine::ui::Widget* item = panelRoot->clone();
    list_->pushBackCustomItem(item);
    item->setTag(static_cast<int>(index));
    item->setTouchEnabled(true);
    item->setBright(false);
    item->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &SelectAssistor::onTouchItem));
    setText(item, "label_player_level_value", std::to_string(candidate.getPlayerLevel()));
    setText(item, "label_name", candidate.getNickName());
    if (auto* image = findWidget<engine::ui::ImageView>(item, "sample_chara")) {
        image->loadTexture(player::data::unit::UnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            candidate.getMUnitMainId(), ELEMENT_KIND));
        // The picture carries the same index as its row but has its own listener: a tap on it
        // opens the unit, a tap elsewhere on the row makes the choice.
        image->setTag(static_cast<int>(index));
        image->setTouchEnabled(true);
        image->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &SelectAssistor::onTouchUnit));
    }
    setText(item, "label_unit_level_value", LevelText(candidate.getLevel(), levelMaxOf(candidate.getMUnitMainId())));
    show(item, "button_dissolve", false);
    // There are just two looks: every player type other than partner is shown as a guest.
    const bool partner = candidate.getPlayerType() == PLAYER_TYPE_PARTNER;
    show(item, "friend_kind_normal", partner);
    show(item, "label_friend_point_normal", partner);
    show(item, "friend_kind_guest", !partner);
    show(item, "label_friend_point_guest", !partner);
    // Only the white label inside a partner's point label blinks, so it is searched for within
    // that label and not in the whole row.
    if (partner)
        if (engine::ui::Widget* points = findWidget(item, "label_friend_point_normal"))
            if (engine::ui::Widget* white = findWidget(points, "label_friend_point_white"))
                blinking_.emplace_back(white);
    setText(item, "label_last_active", lib::extension::chrono::GetElapsedTimeString(candidate.getLastPlayedAt()));
}

void SelectAssistor::update(float dt) {
    // The remainder keeps the phase below one period however long a frame took. All labels share
    // this phase and so blink together.
    blinkPhase_ = std::fmod(blinkPhase_ + dt, BLINK_PERIOD);
    const uint8_t opacity = BlinkOpacity(blinkPhase_);
    for (const auto& label : blinking_) label->setOpacity(opacity);
}

void SelectAssistor::onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !item) return;
    // A negative tag turns into a huge number in this cast, so the single comparison below rejects
    // it as well as an index past the end.
    const auto index = static_cast<size_t>(item->getTag());
    if (index >= candidates_.vAssistorMainList.size()) return;
    attachWaitAnimation(this, false, false);
    // Touches stay off from here until the page is gone, so a second tap during the slide cannot
    // change the choice or report twice.
    setTouchEnabled(false);
    // Clears an earlier choice first. Without this, a candidate with no leader skill or no skill
    // would keep the old pointer, as the lookups below run only for ids other than 0.
    chosen_ = {};
    chosen_.vAssistorMain = candidates_.vAssistorMainList[index];
    if (const unsigned leader = chosen_.vAssistorMain.getMUnitLeaderskillId(); leader != 0)
        chosen_.masterLeaderSkill = reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(leader);
    if (const unsigned skill = chosen_.vAssistorMain.getMUnitSkillId(); skill != 0)
        chosen_.masterSkill = reversi::unit::SkillSingleton::GetInstance()->GetSkillById(skill);
    // The report waits for the end of the slide; `chosen_` carries the choice until then.
    slideOut(item, engine::CallFunc::create(this, &SelectAssistor::reportChoice));
    playDecisionSound();
}

void SelectAssistor::onTouchUnit(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* image = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !image) return;
    // Only the index is kept, because the function called by the fade takes no argument.
    touchedIndex_ = image->getTag();
    fadeOutIn(PageSelector::weak(this, &SelectAssistor::openUnitDetail), {}, DETAIL_FADE_SECONDS);
}

// Takes the stored index and resets it to -1, so a call without a new tap opens nothing. The range
// is checked again before the candidate is read.
void SelectAssistor::openUnitDetail() {
    const int32_t index = touchedIndex_;
    touchedIndex_ = -1;
    if (index < 0 || static_cast<size_t>(index) >= candidates_.vAssistorMainList.size()) return;
    const player::data::unit::UserUnit unit = UnitOf(candidates_.vAssistorMainList[static_cast<size_t>(index)], true);
    auto* detail = lottery::modal::NewArrivalUnit::create();
    if (!detail) return;
    detail->generalPrepare(&unit, getUpperMenu(), getLowerMenu());
    addChild(detail);
}

void SelectAssistor::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    // Disabled before the slide starts, so neither a tap nor the back key can begin a second way
    // out; `keyBackClicked` checks the same flag.
    setTouchEnabled(false);
    attachWaitAnimation(this, false, false);
    // Null, because no row was picked out on the way back.
    slideOut(nullptr, engine::CallFunc::create(this, &SelectAssistor::reportBack));
    playDecisionSound();
}

void SelectAssistor::keyBackClicked() {
    // The same path as a tap on the back button; the null sender is harmless because `onTouchBack`
    // does not use it.
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchBack(nullptr, RELEASED);
}

// Moves the parts off the screen at their own heights: the header to the left, the slider to the
// right, the rows through the list helper. On a screen 640 wide the slider ends at x 700. `done`
// goes to the list helper alone, so the report hangs on the rows and not on the header or the
// slider.
void SelectAssistor::slideOut(engine::Node* chosen, engine::FiniteTimeAction* done) {
    const engine::Size screen = designScreenSize();
    if (engine::ui::Widget* base = root_ ? findWidget(root_.get(), "index_base") : nullptr)
        base->runAction(engine::EaseOut::create(
            engine::MoveTo::create(Area::SLIDE_SECONDS, {-screen.width - Area::SLIDE_MARGIN, base->getPositionY()}),
            Area::SLIDE_RATE));
    if (slider_)
        slider_->runAction(engine::EaseOut::create(
            engine::MoveTo::create(Area::SLIDE_SECONDS, {screen.width + 60, slider_->getPositionY()}),
            Area::SLIDE_RATE));
    lib::extension::ui::ListViewHelper::RunOutVisibleListViewItems(list_.get(), chosen, done);
}

void SelectAssistor::reportChoice() {
    // A listener may take the page off its parent while the notification is being posted. This
    // reference keeps the object alive for the calls that follow.
    engine::RefPtr<SelectAssistor> alive(this);
    detachWaitAnimation(this);
    auto* data = CCNotificationData::create();
    data->assistor = chosen_;
    auto* manager = util::CCNotificationManager::create();
    // The choice goes out under the id that the parent gave, with a copy of the choice as its
    // data. It therefore does not depend on this page, which is removed right after.
    manager->setCCNotificationData(getParentNotificationId(), data);
    postCCNotification(getPostTarget(), getParentNotificationId(), manager);
    setKeypadEnabled(false);
    removeFromParent();
}

// The counterpart of `reportChoice`. It posts under `ID_BACK` and carries no data, so the receiver
// tells the way back from a choice by the id.
void SelectAssistor::reportBack() {
    engine::RefPtr<SelectAssistor> alive(this);
    detachWaitAnimation(this);
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationId(ID_BACK);
    postCCNotification(getPostTarget(), ID_BACK, manager);
    // The page stops listening to the keypad before it leaves its parent, as after a choice.
    setKeypadEnabled(false);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::quest::modal
