// The first three menu tutorials, run when the quest page is first entered: the lottery guide, the deck guide
// and the beginner mission. Each points at one thing under the frame's cover and records itself as shown.
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMission.h"
#include "platform/MetapsManager.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/mission/Mission.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using reversi::player::data::mission::Mission;
using reversi::player::data::tutorial::TutorialExperience;
using Listener = engine::ui::Widget::TouchEventListener;
constexpr const char* SE_TUTORIAL = "sound/se/combo_16";
constexpr const char* MISSION_START = "mission/start";
constexpr const char* MISSION_PARAMETER = "t_player_mission_id_list[0]";
constexpr int TUTORIAL_DEPTH = 8;
constexpr int32_t TUTORIAL_STEP_MISSION = 9;

// The bit is OR-ed into the stored set, so guides already recorded stay recorded and recording one
// twice changes nothing: 32 with 64 added becomes 96.
void recordShown(unsigned bit) { TutorialExperience::SetTutorialDisped(TutorialExperience::GetTutorialDisped() | bit); }

// A touch listener is called for the separate phases of a touch; acting on Ended alone makes one
// tap count once.
bool released(engine::ui::E_TouchEventType type) { return type == engine::ui::E_TouchEventType::Ended; }

// The beginner mission of the last answer that is open now, not cleared and still counting down.
const lib::orm::VPlayerMission* openBeginnerMission(unsigned missionId) {
    // One reading of the clock serves all rows, and both ends of the period count as open: a
    // mission opened at 100 and closed at 200 passes at 100 and at 200, and fails at 201.
    const int64_t now = lib::extension::chrono::GetCurrentTime();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_mission")) {
        // Rows come as the base type; one that is not a VPlayerMission gives null here and is
        // passed over by the test below.
        const auto* mission = dynamic_cast<const lib::orm::VPlayerMission*>(row);
        if (mission && mission->getMMissionMainId() == missionId && mission->getOpenedAt() <= now &&
            now <= mission->getClosedAt() && mission->getCleared() == 0 && mission->getRestSeconds() != 0 &&
            mission->getLimitMinutes() != 0)
            return mission;
    }
    return nullptr;
}

} // namespace

// Gives 0 when the constant has no row, so callers can compare the id without a null check.
unsigned Quest::beginnerMissionId() {
    const lib::orm::MConstMain* row = reversi::constant::ConstantSingleton::GetInstance()->GetMConstMainById(
        reversi::constant::E_ConstId::BeginnerMissionId);
    return row ? static_cast<unsigned>(row->getConstIntValue()) : 0;
}

// Takes at most one branch per call, in the order lottery, deck, mission, so a later guide waits
// for another call even when the earlier one ends at once. The countdown is started from here only
// when none of the three is due and a beginner mission exists.
void Quest::runMenuTutorial() {
    if (TutorialExperience::IsFirstExperience(TUTORIAL_LOTTERY)) {
        startLotteryGuide();
    } else if (TutorialExperience::IsFirstExperience(TUTORIAL_DECK)) {
        startDeckGuide();
    } else if (TutorialExperience::IsFirstExperience(TUTORIAL_MISSION)) {
        startBeginnerMission();
    } else if (Mission::GetBeginnerMission()) {
        showMissionTimer();
    }
}

void Quest::showMissionTimer() {
    SelectPlayMode* top = getQuestTop();
    if (!top) return;
    top->setBeginnerMissionVisible(true);
    // The time is written once by hand before the schedule starts, so the timer does not wait for
    // the first tick to show it.
    top->updateBeginnerMissionRemainingTime();
    top->scheduleBeginnerMissionRemainingTime();
}

// Gives null, with nothing shown and no sound played, when the page has no content or there is no
// parent. A null `onClose` is replaced by ignoreDialog, so the dialog still gets a real method to
// call.
common::dialog::TutorialDialog* Quest::showTutorialPage(engine::Node* parent, unsigned bit, int page, int depth,
                                                        void (Quest::*onClose)(engine::Node*, void*)) {
    auto* dialog = common::dialog::TutorialDialog::create();
    const bool shown = dialog->setContent(
        static_cast<int>(bit), page,
        engine::Callback<void(engine::Node*, void*)>::weak(this, onClose ? onClose : &Quest::ignoreDialog));
    if (!shown || !parent) return nullptr;
    parent->addChild(dialog, depth);
    lib::extension::sound::SoundSingleton::PlaySE(SE_TUTORIAL, false, true);
    return dialog;
}

// --- the lottery guide ---------------------------------------------------------------------------------

void Quest::startLotteryGuide() {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr;
    if (!filter) return;
    // The cover is made transparent but stays attached, because it is the parent of the tutorial
    // page.
    filter->setFilterOpacity(0);
    // Without its page the guide cannot be followed: the cover goes and the menu stays usable.
    if (!showTutorialPage(filter, TUTORIAL_LOTTERY, 1, 0, &Quest::onLotteryDialogClosed)) frame->detachFrameFilter();
}

// Second step of the guide: with the page closed, the lottery button appears on the cover under an
// arrow and the footer is switched off, which leaves that button as the way on to onLotteryCopy.
void Quest::onLotteryDialogClosed(engine::Node*, void*) {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr;
    if (!filter) return;
    filter->attachLowerMenuButtonWithArrowAnimation("gacha", Listener::weak(this, &Quest::onLotteryCopy));
    if (LowerMenu* footer = frame->getLowerMenu()) footer->setEnable(false);
}

void Quest::onLotteryCopy(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    setTouchEnabled(false);
    BaseFrame* frame = getFrame();
    if (!frame) return;
    if (FrameFilter* filter = frame->getFrameFilter()) filter->detachArrowAnimation();
    // The footer is not involved in this change of screen: the request is posted straight to the
    // frame, with ID_LOTTERY both as the key and as the manager's id, and the data names both ends
    // of the move.
    auto* manager = util::CCNotificationManager::create();
    auto* lottery = lottery::BaseLottery::NotificationLottery::create();
    lottery->setToAction(Action::LOTTERY_TOP);
    lottery->setFromAction(Action::QUEST_TOP);
    manager->setCCNotificationData(BaseFrame::ID_LOTTERY, lottery);
    postCCNotification(frame, BaseFrame::ID_LOTTERY, manager);
    playDecisionSound();
}

// --- the deck guide ------------------------------------------------------------------------------------

void Quest::startDeckGuide() {
    // An id of 0 means no first unit was gained. The guide is then recorded without being shown,
    // so it does not hold up the mission guide, which gets its turn at the next runMenuTutorial.
    if (TutorialExperience::GetFirstGainedUnitId() == 0) {
        recordShown(TUTORIAL_DECK);
        return;
    }
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr;
    if (!filter) return;
    filter->attachLowerMenuButtonWithArrowAnimation("deck", Listener::weak(this, &Quest::onDeckCopy));
}

void Quest::onDeckCopy(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    setTouchEnabled(false);
    BaseFrame* frame = getFrame();
    if (!frame) return;
    // Unlike the lottery guide, this passes the tap to the footer's own deck listener, with the
    // footer's real button as sender and the Ended type, as if the footer itself had been tapped.
    if (LowerMenu* footer = frame->getLowerMenu())
        footer->deckTouchEventListener(footer->getButtonWidget("deck"), type);
    // The cover is looked up again after the listener has run, since that call may have changed
    // the frame. Its button and arrow go, but the cover is not detached here.
    if (FrameFilter* filter = frame->getFrameFilter()) {
        filter->setFilterOpacity(0);
        filter->detachLowerMenuButton();
        filter->detachArrowAnimation();
    }
    playDecisionSound();
}

// --- the beginner mission ------------------------------------------------------------------------------

void Quest::startBeginnerMission() {
    BaseFrame* frame = getFrame();
    if (FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr) filter->setFilterOpacity(0);
    // Recorded before the server is asked, so a failed start does not undo it.
    recordShown(TUTORIAL_MISSION);
    const unsigned missionId = beginnerMissionId();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_mission")) {
        const auto* mission = dynamic_cast<const lib::orm::VPlayerMission*>(row);
        if (!mission || mission->getMMissionMainId() != missionId) continue;
        // A player mission id of 0 gives nothing to start, so the guide goes straight to page two,
        // as it does when no row matches.
        if (mission->getTPlayerMissionId() == 0) break;
        lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
            MISSION_START, {this, &Quest::onMissionStartReply},
            {{MISSION_PARAMETER, std::to_string(mission->getTPlayerMissionId())}});
        // The reply carries the guide on from here; falling through would put up page two while
        // the start is still pending.
        return;
    }
    showMissionPageTwo();
}

void Quest::onMissionStartReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // A failed start still leads the tutorial on, once its error dialog has been closed.
    if (responseHandling(response, Selector::weak(this, &Quest::callbackBeginnerMissionErrorDialog), true, false,
                         true) != 0)
        return;
}

void Quest::callbackBeginnerMissionErrorDialog(engine::Node*, void*) { showMissionPageTwo(); }

// The mission is looked up again in the rows as they stand now. Only one that is open and counting
// down gets page one and the timer; otherwise page one is skipped.
void Quest::responseCallback(engine::Ref*) {
    BaseFrame* frame = getFrame();
    if (!openBeginnerMission(beginnerMissionId())) {
        showMissionPageTwo();
        return;
    }
    showTutorialPage(frame, TUTORIAL_MISSION, 1, TUTORIAL_DEPTH, &Quest::onMissionPageOneClosed);
    showMissionTimer();
}

void Quest::onMissionPageOneClosed(engine::Node*, void*) {
    playDecisionSound();
    showMissionPageTwo();
}

// The paths of the mission guide meet here: no mission to start, a failed start, a mission that is
// not open, and page one closed. The cover is detached first, as this page hangs on the frame
// itself.
void Quest::showMissionPageTwo() {
    BaseFrame* frame = getFrame();
    if (frame) frame->detachFrameFilter();
    showTutorialPage(frame, TUTORIAL_MISSION, 2, TUTORIAL_DEPTH, &Quest::onMissionPageTwoClosed);
    // The step is tracked when page two is put up, not when the player closes it.
    platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_MISSION);
}

void Quest::onMissionPageTwoClosed(engine::Node*, void*) {
    if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
    // login() runs first; touch is given back to the quest top only when it had nothing to show or
    // ask.
    if (SelectPlayMode* top = getQuestTop(); top && !top->login()) top->setTouchEnabled(true);
    playDecisionSound();
}

} // namespace reversi::scene::frame::contents::quest
