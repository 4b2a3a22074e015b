// The quest top's day: the login check with its bonus cards, and the announcements in the web view, which
// can mark an announcement read.
#include <cctype>
#include <ctime>
#include <optional>
#include <string>

#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VBadgeInfo.h"
#include "lib/orm/VLoginBonus.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using reversi::player::data::tutorial::TutorialExperience;
constexpr const char* NATIVE_SCHEME = "native";
constexpr const char* CLOSE_REQUEST = "close";
constexpr const char* ANNOUNCE_PARAMETER = "m_announce_main_id";

// Today's local midnight, in seconds since 1970.
int64_t midnightOf(int64_t now) {
    // localtime_r and mktime both work in the local time zone, so the result is the midnight of
    // the day the player sees: 15:30:20 becomes 00:00:00 on the same date.
    std::time_t seconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    return static_cast<int64_t>(std::mktime(&local));
}

// Empty text is refused explicitly, because the loop alone would accept it. "42" passes, "4a" and
// "-4" do not.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

// Starts the day's login when it is due and returns true if it did so. Nothing happens before the
// menu tutorial is completed.
bool SelectPlayMode::login() {
    auto* data = lib::orm::GameDataManager::GetInstance();
    const int64_t now = lib::extension::chrono::GetCurrentTime();
    const int64_t last = data->getLastLoginTime();
    const bool completed = TutorialExperience::IsCompletedMenuTutorial();
    // With no login time recorded, the cards are shown straight from the rows already held,
    // without a request.
    if (last == 0 && completed) {
        dispLoginDialog();
        return true;
    }
    // A last login at or after today's midnight means the day is done. A login at 23:50 yesterday
    // lies before it, so at 00:10 today the request is sent.
    if (last >= midnightOf(now) || !completed) return false;
    attachWaitAnimation(this, true, false);
    // The login and announcement requests share onReply, and responseCallback tells them apart by
    // this field, so it is set before the request goes out.
    responseKind_ = E_ResponseKind::Login;
    lib::orm::GameDataManager::GetInstance()->AsyncOrmData(LOGIN_CATEGORY, {this, &SelectPlayMode::onReply}, {});
    return true;
}

void SelectPlayMode::onReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    responseHandling(response, {}, true, false, true);
}

void SelectPlayMode::responseCallback(engine::Ref*) {
    detachWaitAnimation(this);
    // The reply to an announcement marked read ends here: it needs no cards, just the wait
    // animation removed.
    if (responseKind_ != E_ResponseKind::Login) return;
    dispLoginDialog();
    setTouchEnabled(true);
}

// Shows a card for each login bonus flagged as received, then records the login time so that
// login() refuses a second round on the same day.
void SelectPlayMode::dispLoginDialog() {
    // Several campaigns open their cards together; the announcements follow the last card only.
    std::vector<modal::LoginBonus*> cards;
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_login_bonus")) {
        const auto* bonus = dynamic_cast<const lib::orm::VLoginBonus*>(row);
        if (!bonus || !bonus->isGetLoginBonus()) continue;
        modal::LoginBonus* card = modal::LoginBonus::create();
        addChild(card);
        // A card that cannot show its bonus is taken off again and not counted. If it were
        // counted, the number of open cards would not reach zero and the announcements would not
        // follow.
        if (!card->show(bonus)) {
            card->removeFromParent();
            continue;
        }
        cards.push_back(card);
    }
    // The count is set before the callbacks are attached, because onLoginCardClosed counts down
    // from it. With three cards, the third closing opens the announcements.
    openCards_ = static_cast<int32_t>(cards.size());
    for (modal::LoginBonus* card : cards)
        card->setCloseCallback(engine::Callback<void()>::weak(this, &SelectPlayMode::onLoginCardClosed));
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const auto disped = player ? static_cast<unsigned>(player->getTutorialDisped()) : 0u;
    // Without cards the announcements open directly, provided that every bit of
    // ANNOUNCE_TUTORIAL_BITS is set; a part of them is not enough. A missing player row counts as
    // no bits.
    if (cards.empty() && (disped & ANNOUNCE_TUTORIAL_BITS) == ANNOUNCE_TUTORIAL_BITS) displayAnnounce();
    lib::orm::GameDataManager::GetInstance()->setLastLoginTime(
        static_cast<long>(lib::extension::chrono::GetCurrentTime()));
}

void SelectPlayMode::onLoginCardClosed() {
    // The test for a positive count comes first, so a surplus call neither drives it below zero
    // nor opens the announcements.
    if (openCards_ > 0 && --openCards_ == 0) displayAnnounce();
}

// Opens the announcement page over a dimmed, blocked screen. announcing_ stays set until
// closeAnnounce, so repeated calls open nothing more.
void SelectPlayMode::displayAnnounce() {
    if (announcing_) return;
    announcing_ = true;
    attachWaitAnimation(this, false, false);
    if (BaseFrame* frame = frame_.get())
        if (FrameFilter* filter = frame->attachFrameFilter()) filter->setFilterOpacity(ANNOUNCE_FILTER_OPACITY);
    // The screen holds a reference to itself while the web view has it as its delegate, so it
    // outlives its removal from the scene. closeAnnounce must drop this hold, or the screen would
    // not be freed.
    keepAlive_ = this;
    engine::Size area{640, 960};
    lib::extension::web::WebViewManager::GetInstance()->openURL(ANNOUNCE_PAGE, this, &area);
    setKeypadEnabled(true);
    blocker_ = common::ModalBase::create();
    addChild(blocker_.get());
    blocker_->show(false);
    // Showing a modal takes the back key; the blocker gives it back, so that the key reaches this screen and
    // through it the web view.
    blocker_->setKeypadEnabled(false);
}

// Takes everything after the first ANNOUNCE_LINK as the number. The link followed by "42" gives
// "42"; followed by "42&a=1", or by nothing, it gives no value.
std::optional<std::string> SelectPlayMode::AnnounceIdOf(const std::string& request) {
    const std::size_t link = request.find(ANNOUNCE_LINK);
    if (link == std::string::npos) return std::nullopt;
    // Only a number may reach the signed request: any other text is refused.
    std::string id = request.substr(link + std::char_traits<char>::length(ANNOUNCE_LINK));
    if (!allDigits(id)) return std::nullopt;
    return id;
}

bool SelectPlayMode::onWebViewBeforeRequest(const char* first, const char* second) {
    // A std::string must not be built from a null pointer, so null parts become empty strings.
    const std::string scheme = first ? first : "";
    const std::string rest = second ? second : "";
    if (scheme == NATIVE_SCHEME && rest == CLOSE_REQUEST) {
        lib::extension::web::WebViewManager::GetInstance()->close();
        playDecisionSound();
        return false;
    }
    // Requests without the announcement link return true. Those with it return false even when the
    // number is refused; in that case no request is sent to the server either.
    if (rest.find(ANNOUNCE_LINK) == std::string::npos) return true;
    if (const std::optional<std::string> id = AnnounceIdOf(rest)) {
        responseKind_ = E_ResponseKind::Announce;
        lib::orm::GameDataManager::GetInstance()->AsyncOrmData(ANNOUNCE_CATEGORY, {this, &SelectPlayMode::onReply},
                                                               {{ANNOUNCE_PARAMETER, *id}});
    }
    return false;
}

void SelectPlayMode::onWebViewDidFinishLoad() {
    // Nothing but the screen's own hold keeps it: its page has gone, so the view goes too.
    if (getReferenceCount() <= 1) {
        lib::extension::web::WebViewManager::GetInstance()->close();
    }
}

void SelectPlayMode::onWebViewDidFailLoadWithError(int) {
    lib::extension::web::WebViewManager::GetInstance()->close();
    if (engine::Node* dialog = common::dialog::ErrorDialog::getWebViewErrorDialog()) showDialog(dialog, this);
}

void SelectPlayMode::onWebViewClose() { closeAnnounce(); }

// Undoes displayAnnounce: removes the blocker, the wait animation, the key handling, the
// self-reference and the frame's filter. The flag is cleared first, so a second call, or one made
// from within this one, does nothing.
void SelectPlayMode::closeAnnounce() {
    if (!announcing_) return;
    announcing_ = false;
    // Dropping keepAlive_ below may release the last reference, yet frame_ is read after that.
    // This local reference keeps the object until the method ends.
    engine::RefPtr<SelectPlayMode> alive(this);
    if (blocker_) blocker_->close();
    blocker_ = nullptr;
    detachWaitAnimation(this);
    setKeypadEnabled(false);
    // The news badge is refreshed just when the screen still stands in the scene. The rows are
    // read anew, since announcements may have been marked read meanwhile; a count of zero or a
    // missing row hides the badge.
    if (getParent() && top_) {
        const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_badge_info");
        const auto* badges = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VBadgeInfo*>(rows.front());
        if (engine::ui::Widget* badge = findWidget(top_.get(), "image_news_badge"))
            badge->setVisible(badges && badges->getNewsUnreadCount() >= 1);
        if (badges && badges->getNewsUnreadCount() >= 1)
            setBadgeInfo("image_news_badge", "label_news_num", badges->getNewsUnreadCount());
    }
    keepAlive_ = nullptr;
    if (BaseFrame* frame = frame_.get()) frame->detachFrameFilter();
}

} // namespace reversi::scene::frame::contents::quest
