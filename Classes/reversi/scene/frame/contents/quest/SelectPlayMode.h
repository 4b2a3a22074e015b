#pragma once
// The quest top: solo play, hosting or joining a multiplayer room (then the recruiting scope), the
// time-limited areas, the mailbox, the announcements and the missions; the campaign banners turning by
// themselves, the unread badges, the beginner mission's time left, and the day's login bonus.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/web/WebViewDelegate.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/PrepareData.h"

namespace reversi::scene::common {
class ModalBase;
}
namespace reversi::scene::frame {
class BaseFrame;
}

namespace reversi::scene::frame::contents::quest {

class Quest;

class SelectPlayMode : public AbstractBaseScene, public lib::extension::web::WebViewDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_quest_top.json";
    static constexpr const char* LAYOUT_TALL = "ui/SYS_UI/SYS_UI_quest_top_1136.json";
    static constexpr const char* RECRUIT_LAYOUT = "ui/SYS_UI/SYS_UI_recruit_type_select.json";
    static constexpr const char* ANIMATION_DIRECTORY = "ui/quest/top/Published-iOS";
    static constexpr const char* ANNOUNCE_PAGE = "webview/announce/list";
    static constexpr const char* LOGIN_CATEGORY = "service/login";
    static constexpr const char* ANNOUNCE_CATEGORY = "announce/commit";
    static constexpr const char* ANNOUNCE_LINK = "/announce/commit?id=";
    static constexpr float TALL_HEIGHT = 1136;
    static constexpr float CAROUSEL_SECONDS = 3.0f;
    static constexpr float BANNER_TURN_DIVISOR = 10.0f;
    static constexpr int32_t MAX_LIGHTS = 8;
    static constexpr float LIGHT_SHIFT = 224;
    static constexpr float LIGHT_STEP = 28;
    static constexpr uint8_t ANNOUNCE_FILTER_OPACITY = 128;
    // Banner actions with a meaning of their own.
    static constexpr int32_t BANNER_LIMITED_AREAS = 12;
    static constexpr int32_t BANNER_BROWSER = 13;
    // The tutorial pages this screen opens, by their bit.
    static constexpr unsigned TUTORIAL_MULTIPLAYER = 4;
    static constexpr unsigned TUTORIAL_ZODEZER = 256;
    // Parts under maintenance.
    static constexpr int32_t MAINTENANCE_MULTIPLAYER = 1;
    static constexpr int32_t MAINTENANCE_MAILBOX = 2;
    // The player record's tutorial bits after which announcements open on their own.
    static constexpr unsigned ANNOUNCE_TUTORIAL_BITS = 0x20 | 0x40;
    // What the top reports to the quest page, and the banner event it posts to the frame.
    static constexpr int32_t REPORT_KEY = 4;
    static constexpr int32_t ID_CHOICE = 4;
    static constexpr int32_t ID_MAILBOX = 8;
    static constexpr int32_t ID_MISSION = 11;
    static constexpr int32_t ID_BANNER = 12;
    static constexpr const char* TOO_MANY_UNITS_TITLE = "ステージ実行エラー";
    static constexpr const char* TOO_MANY_UNITS_TEXT = "所持ユニット数が上限を超えています。";

    enum class E_ResponseKind : int32_t { Announce = 0, Login = 1 };

    class PrepareData : public scene::PrepareData {};

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t bannerAction = 0;
    };

    static SelectPlayMode* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void responseCallback(engine::Ref* payload) override;

    // The day's login check: true when it showed the login dialogs or asked the server, false when none was due.
    bool login();
    void setBeginnerMissionVisible(bool visible);
    void updateBeginnerMissionRemainingTime();
    void scheduleBeginnerMissionRemainingTime();
    void unscheduleBeginnerMissionRemainingTime();

    // The web view's events while the announcements show.
    bool onWebViewBeforeRequest(const char* first, const char* second) override;
    void onWebViewDidFinishLoad() override;
    void onWebViewDidFailLoadWithError(int code) override;
    void onWebViewClose() override;

    // The width of a badge for a count.
    static float BadgeWidth(int32_t count);
    // The announcement a web-view request marks read: the digits after "/announce/commit?id=", or none.
    static std::optional<std::string> AnnounceIdOf(const std::string& request);

    engine::ui::Widget* getLayout() const { return top_.get(); }
    engine::ui::Widget* getRecruitLayout() const { return recruit_.get(); }
    engine::ui::PageView* getBannerView() const { return banners_.get(); }
    int32_t getBannerCount() const { return bannerCount_; }
    float getBannerTimer() const { return bannerTimer_; }
    const char* typeName() const override { return "SelectPlayMode"; }

    SelectPlayMode();

protected:
    ~SelectPlayMode() override;

private:
    Quest* quest() const;
    // The top.
    void showSelectPlayMode();
    void wireButtons(bool multiplayerOpen, bool mailboxOpen);
    void onSolo();
    void onMultiplayer(bool host);
    void onHost();
    void onJoin();
    void onMailbox();
    void onNews();
    void onMission();
    void onZodezer();
    void report(int32_t id, engine::Ref* payload);
    void reportAreaChoice(int32_t displayType);
    void showTutorialPage(unsigned bit, int depth);
    // The recruiting scope.
    void showSelectMultiPlayType(int32_t playMode);
    void onRecruit(bool friends);
    void onRecruitFriends();
    void onRecruitAll();
    void onRecruitBack();
    // Banners, lights, badges and the buttons' animations.
    void createBanners();
    void placeLights();
    void switchLight(int32_t index);
    void onBannerPage(engine::Ref* sender, engine::ui::E_PageViewEventType type);
    void onBannerArrow(int32_t step);
    void onBannerLeft() { onBannerArrow(-1); }
    void onBannerRight() { onBannerArrow(1); }
    void onBanner(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void showBadges();
    void setBadgeInfo(const char* badge, const char* label, int32_t count);
    void createAnimation(engine::ui::Widget* root, const char* placeholder, const char* file,
                         const engine::Vec2& anchor);
    void removeAnimations();
    void onMissionTick(float dt);
    // The login bonus and the announcements.
    void dispLoginDialog();
    void onLoginCardClosed();
    void onReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void displayAnnounce();
    void closeAnnounce();

    engine::WeakPtr<BaseFrame> frame_;
    engine::RefPtr<engine::ui::Widget> top_;
    engine::RefPtr<engine::ui::Widget> recruit_;
    engine::RefPtr<engine::ui::PageView> banners_;
    engine::RefPtr<engine::ui::Widget> lights_;
    engine::RefPtr<common::ModalBase> blocker_;
    std::vector<engine::RefPtr<engine::Node>> animations_;
    E_ResponseKind responseKind_ = E_ResponseKind::Login;
    int32_t bannerCount_ = 0;
    float bannerTimer_ = 0;
    bool missionScheduled_ = false;
    bool announcing_ = false;
    int32_t openCards_ = 0;
    // The screen holds itself while the announcements show, so their close always finds it.
    engine::RefPtr<SelectPlayMode> keepAlive_;
};

} // namespace reversi::scene::frame::contents::quest
