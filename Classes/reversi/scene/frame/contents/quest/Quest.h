#pragma once
// The quest page of the main-menu frame. It owns no layout: it holds the choices made on the way to a battle
// (play mode, multiplayer type, stage), opens the quest screens one after another as its children, routes
// each child's report to the next screen, and hands the battle start to the frame.
#include <cstdint>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/TPlayerArea.h"
#include "reversi/battle/Manage.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::common::dialog {
class TutorialDialog;
}

namespace reversi::scene::frame::contents::quest {

class SelectPlayMode;

class Quest : public BaseContent {
public:
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/area/";
    // The name of the one quest screen standing in the page.
    static constexpr const char* FLOW_NAME = "quest_flow";
    // The ids the quest screens report under (the manager's id decides, not the key it was posted under).
    enum E_Report : int32_t {
        ID_STAGE = 2,
        ID_AREA = 3,
        ID_TOP = 4,
        ID_MULTI_DECK = 5,
        ID_ROOM_LIST = 6,
        ID_ROOM = 7,
        ID_MAILBOX = 8,
        ID_MISSION = 11,
    };
    // What the frame is asked for by the mailbox and mission buttons.
    static constexpr int32_t MAILBOX_ACTION = 25;
    static constexpr int32_t QUEST_RETURN_ACTION = 29;
    static constexpr int32_t MISSION_ACTION = 39;
    // The menu tutorials this page runs, by their bit.
    static constexpr unsigned TUTORIAL_LOTTERY = 32;
    static constexpr unsigned TUTORIAL_DECK = 64;
    static constexpr unsigned TUTORIAL_MISSION = 128;
    // The frame event of a battle start.
    static constexpr int32_t BATTLE_START_EVENT = 2;

    // The battle start handed to the frame.
    class CCNotificationData : public BaseFrame::CCNotificationData {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        reversi::quest::data::assistor::local::Assistor assistor;
        reversi::quest::data::stage::local::Stage stage;
        unsigned deckId = 0;
        int32_t questPlayMode = 1;
        int32_t multiPlayType = 2;
        reversi::battle::Manage::PlayerDataMap players;
        std::string roomId;
    };

    static Quest* create();
    bool init() override;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    // The answer to the beginner mission's start.
    void responseCallback(engine::Ref* payload) override;
    // A footer tap goes to the stage list when it is the child, else the page decides.
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    reversi::battle::Manage::E_Quest_Play_Mode getQuestPlayMode() const { return playMode_; }
    void setQuestPlayMode(reversi::battle::Manage::E_Quest_Play_Mode mode) { playMode_ = mode; }
    reversi::battle::Manage::E_Multi_Type getMultiPlayType() const { return multiType_; }
    void setMultiPlayType(reversi::battle::Manage::E_Multi_Type type) { multiType_ = type; }
    unsigned getMStageMainId() const { return stageId_; }
    SelectPlayMode* getQuestTop() const;
    void setMStageMainId(unsigned id) { stageId_ = id; }

    const char* typeName() const override { return "Quest"; }

protected:
    ~Quest() override;

private:
    void openTop();
    void openArea(int32_t displayType);
    void onStageReport(util::CCNotificationManager* manager);
    void onAreaReport(util::CCNotificationManager* manager);
    void startBattle(engine::Ref* payload);
    // The multiplayer screens: the deck choice, the room list and the waiting room.
    void openMultiDeck(const lib::orm::TPlayerArea& area, const reversi::quest::data::stage::local::Stage& stage,
                       int32_t displayType);
    void onMultiDeckReport(util::CCNotificationManager* manager);
    void onRoomListReport(util::CCNotificationManager* manager);
    void askFrame(int32_t managerId, int32_t toAction, int32_t fromAction);
    // The menu tutorials: the first that applies runs on entering.
    void runMenuTutorial();
    static unsigned beginnerMissionId();
    void showMissionTimer();
    common::dialog::TutorialDialog* showTutorialPage(engine::Node* parent, unsigned bit, int page, int depth,
                                                     void (Quest::*onClose)(engine::Node*, void*));
    void ignoreDialog(engine::Node*, void*) {}
    void startLotteryGuide();
    void onLotteryDialogClosed(engine::Node*, void*);
    void onLotteryCopy(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void startDeckGuide();
    void onDeckCopy(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void startBeginnerMission();
    void onMissionStartReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void callbackBeginnerMissionErrorDialog(engine::Node*, void*);
    void onMissionPageOneClosed(engine::Node*, void*);
    void showMissionPageTwo();
    void onMissionPageTwoClosed(engine::Node*, void*);
    // Adds `child` with its parent notification id and the frame's menus.
    void addFlowChild(AbstractBaseScene* child, int32_t parentId);

    reversi::battle::Manage::E_Quest_Play_Mode playMode_ = reversi::battle::Manage::E_Quest_Play_Mode::Solo;
    reversi::battle::Manage::E_Multi_Type multiType_ = reversi::battle::Manage::E_Multi_Type::AllUsers;
    unsigned stageId_ = 0;
    // The quest top while it stands, for the menu tutorials.
    engine::WeakPtr<SelectPlayMode> top_;
};

} // namespace reversi::scene::frame::contents::quest
