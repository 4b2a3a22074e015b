#pragma once
// The missions page of the frame: the player's missions with their first reward in two tabs (not yet
// received, received), receiving a cleared mission's reward, and the share and review missions that the
// player clears here. The list always shows the last list, clear or receive answer.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/PageActionNotification.h"

namespace engine::ui {
class ListView;
class Slider;
} // namespace engine::ui

namespace lib::orm {
class MRewardMain;
class VPlayerMission;
} // namespace lib::orm

namespace reversi::scene::frame::contents::mission {

class Mission : public BaseContent {
public:
    // What asks the frame for this page: the page to open and the one asking.
    class CCNotificationMission : public PageActionNotification {
    public:
        static CCNotificationMission* create() { return engine::makeAutoreleased<CCNotificationMission>(); }

    protected:
        ~CCNotificationMission() override = default;
    };

    // The payload of the page's own reports (its menu of entries has none).
    using CCNotificationData = PagePayload;

    enum E_Tab : int32_t { TAB_NOT_RECEIVED = 0, TAB_RECEIVED = 1 };
    enum E_Request : int32_t { REQUEST_NONE = 0, REQUEST_LIST = 1, REQUEST_RECEIVE = 2 };
    enum E_MissionType : int32_t { TYPE_FIRST_PLAIN = 1, TYPE_LAST_PLAIN = 7, TYPE_TWEET = 8, TYPE_REVIEW = 9 };
    enum E_Reward : uint32_t { REWARD_UNIT = 1, REWARD_MONEY = 3, REWARD_JEWEL = 4, REWARD_PARTNER_POINT = 5 };

    static constexpr int32_t PARENT_NOTIFICATION_ID = 11;
    static constexpr int32_t OWN_NOTIFICATION_ID = 1;
    static constexpr int32_t QUEST_FOOTER_ITEM = 1;
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_mission.json";
    static constexpr const char* CLEARED_ITEM = "ui/SYS_UI/SYS_UI_mission_parts_1.json";
    static constexpr const char* OPEN_ITEM = "ui/SYS_UI/SYS_UI_mission_parts_2.json";
    static constexpr const char* RECEIVED_ITEM = "ui/SYS_UI/SYS_UI_mission_parts_3.json";
    static constexpr const char* REWARD_CONTENT = "ui/SYS_UI/SYS_UI_dialog_present_content.json";
    static constexpr const char* LIST_CATEGORY = "mission/list";
    static constexpr const char* RECEIVE_CATEGORY = "mission/receive";
    static constexpr const char* CLEAR_CATEGORY = "mission/clear";
    static constexpr int32_t TWEET_TEXT_ROW = 41;
    static constexpr int32_t REVIEW_ADDRESS_ROW = 43;
    static constexpr float ITEM_MARGIN = 24;
    static constexpr unsigned OFFSET_TOP = 210;
    static constexpr unsigned OFFSET_BOTTOM = 100;

    static Mission* create();
    bool init() override;
    void getTexturePaths() override {}
    void postHttp() override;
    void onEnter() override;
    void onExit() override;
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;
    void onCCNotificationEvent(engine::Ref* payload) override;

    // Rebuilds the list of the current tab from the last mission table.
    void loadMissionList();
    // The dialog content that shows a reward under the mission's name.
    engine::ui::Widget* createRewardContent(const std::string& name, const lib::orm::MRewardMain& reward);
    void onHttpCallbackGetMissionList(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onHttpCallbackGetMissionReward(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    int32_t getTab() const { return tab_; }
    uint32_t getOpenMissionId() const { return openMissionId_; }
    bool isJewelReward() const { return jewelReward_; }
    const char* typeName() const override { return "mission::Mission"; }

    Mission() = default;

protected:
    ~Mission() override = default;

private:
    void buildPage();
    void selectTab(int32_t tab);
    void onBack();
    engine::ui::Widget* createItem(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward,
                                   int tag);
    void onTouchMission(int tag);
    void showReceiveDialog(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward,
                           const std::string& button, void (Mission::*onOk)());
    void showLookOnlyDialog(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward);
    void sendTweet();
    void openReview();
    void postReceive();
    void postClear();
    void post(const char* category, E_Request kind, bool withMission);
    void onErrorSelected(engine::Node* dialog, void* data);
    void afterReward();

    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    engine::Vec2 jewelPosition_;
    int32_t tab_ = TAB_NOT_RECEIVED;
    uint32_t openMissionId_ = 0;
    bool jewelReward_ = false;
    E_Request pending_ = REQUEST_NONE;
    // The category of the request in flight, for its retry.
    std::string pendingCategory_;
    bool entered_ = false;
};

} // namespace reversi::scene::frame::contents::mission
