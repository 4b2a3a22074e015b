/*
 * Gives the lottery pages their wall background, the test for the shorter screens, and the message
 * with which a page asks the frame for another lottery page.
 */
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"

#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {
constexpr int32_t FIRST_SHORT_SCREEN = 1;
constexpr int32_t LAST_SHORT_SCREEN = 3;
} // namespace

bool BaseLottery::init() {
    // The base must succeed first; if it fails, no background directory is set and the page
    // reports failure.
    if (!BaseContent::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

bool BaseLottery::IsShortScreen() {
    const int32_t type = native::PreferenceSingleton::GetInstance()->window.screenType;
    return type >= FIRST_SHORT_SCREEN && type <= LAST_SHORT_SCREEN;
}

void BaseLottery::postLotteryPage(Action::E_Action to, Action::E_Action from, bool fade) {
    // Only the two actions are filled in; the message's lottery id keeps its default of 0.
    auto* next = NotificationLottery::create();
    next->setToAction(to);
    next->setFromAction(from);
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_LOTTERY, next);
    postContentCCNotification(getPostTarget(), notification, fade);
}

} // namespace reversi::scene::frame::contents::lottery
