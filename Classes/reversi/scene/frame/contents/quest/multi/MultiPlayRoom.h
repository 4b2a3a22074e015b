#pragma once
// The waiting room of a cooperative multiplayer stage: up to four players with their two leading units, the
// host's choice of the friend leader, and the start in which the room locks, every player acknowledges,
// the host starts its stage and then the guests start theirs. The room server's messages arrive through an
// adapter that the room owns and are handled one a frame, each in the task that accepts it.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <picojson.h>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/TPlayerArea.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame::contents::quest {

class MultiPlayRoom : public BaseContent {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_multi_play_room.json";
    static constexpr const char* WAIT_DIRECTORY = "ui/loading/Published-iOS/";
    static constexpr const char* CONFIRM_TITLE = "確認";
    static constexpr const char* HOST_LEFT_TEXT = "ホストから切断されました";
    static constexpr const char* SERVER_LOST_TEXT = "サーバーから切断されました";
    static constexpr const char* LOAD_ERROR_TITLE = "エラー";
    static constexpr const char* LOAD_ERROR_TEXT = "データの読み込みに失敗しました。\nタイトルへ戻ります。";
    static constexpr const char* NO_SKILL = "-";
    static constexpr int MAX_MEMBERS = 4;
    static constexpr int LEADING_UNITS = 2;
    // The display width at which a leader skill's description goes on to its second line.
    static constexpr int DESCRIPTION_WIDTH = 18;
    // The seed every member's shared random source starts the battle from.
    static constexpr std::array<int, 4> BATTLE_SEED{123456789, 362436069, 521288629, 88675123};
    // The reports to the quest page.
    static constexpr int32_t ID_START = 2;
    static constexpr int32_t ID_GUEST_BACK = 5;

    enum class E_Method : int {
        Create = 1001,
        Enter = 1002,
        HostLeave = 1003,
        GuestLeave = 1004,
        FriendLeader = 1005,
        Lock = 1006,
        StartRequest = 1007,
        Ready = 1008,
        StageStarted = 1009,
        ConnectionClosed = 20000,
        ConnectionLost = 20001,
    };

    enum class E_Task : int {
        WaitRoom = 1,
        Open = 2,
        HostLeft = 3,
        Locked = 4,
        Ready = 5,
        StageStarted = 6,
        Leaving = 7,
    };

    class PrepareData : public scene::PrepareData {
    public:
        picojson::array players;
        lib::orm::TPlayerArea area;
        reversi::quest::data::stage::local::Stage stage;
        unsigned deckId = 0;
        int64_t friendLeaderId = 0;
        std::string roomId;
    };

    static MultiPlayRoom* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override;

    // Each accepted message, in its task.
    void runMultiPlayAction(const reversi::battle::multi::Adapter::ReceivePacketData& message);
    // Draws the members of a "players" array; false (nothing changed) when the array is ill-formed.
    bool showPlayers(const picojson::array& players);
    void setFriendLeader(int64_t id);

    E_Task getTask() const { return task_; }
    int64_t getFriendLeaderId() const { return friendLeaderId_; }
    int getMemberCount() const { return memberCount_; }
    int64_t getMemberId(int index) const { return memberIds_[static_cast<size_t>(index)]; }
    const reversi::battle::Manage::PlayerDataMap& getMembers() const { return members_; }
    const std::string& getRoomId() const { return roomId_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    reversi::battle::multi::Adapter* getAdapter() const { return adapter_.get(); }
    bool isHost() const;
    const char* typeName() const override { return "MultiPlayRoom"; }

    MultiPlayRoom();

protected:
    ~MultiPlayRoom() override;

private:
    void showWaitList();
    void InitMethodIdList();
    void entryRoom();
    void createRoom();
    void fillPanel(engine::ui::Widget* panel, const std::string& name, const std::array<unsigned, 2>& units,
                   const std::array<unsigned, 2>& levels);
    void setLeaderSkillDescription(engine::ui::Widget* panel, const std::string& text);
    void createZodezer(int panel);
    void removeZodezer();
    void onTouchMember(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchStart(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchEntryCancel(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void leaveRoom();
    void onLeaveDialog(engine::Node*, void*);
    void showConfirm(const char* text);
    void changeTask(E_Task task);
    void lock();
    void requestBattleStart();
    void onStageStartReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onStartFailedDialog(engine::Node*, void*);
    // The stage start went through: the room hands its members to the battle.
    void taskChangeActionStageStart();
    void startStage();
    void saveMultiplayUnits() const;
    void backToScene();
    void send(E_Method method, const std::vector<std::pair<std::string, picojson::value>>& fields = {});
    int64_t friendLeaderAt(int number) const;

    picojson::array inputPlayers_;
    lib::orm::TPlayerArea area_;
    reversi::quest::data::stage::local::Stage stage_;
    unsigned deckId_ = 0;
    int64_t friendLeaderId_ = 0;
    std::string roomId_;
    E_Task task_ = E_Task::Open;
    std::map<E_Task, std::vector<int>> accepted_;
    engine::RefPtr<reversi::battle::multi::Adapter> adapter_;
    std::array<int64_t, MAX_MEMBERS> memberIds_{};
    int memberCount_ = 0;
    reversi::battle::Manage::PlayerDataMap members_;
    bool leave_ = false;
    bool startRequested_ = false;
    std::mutex lock_;
    engine::RefPtr<engine::ui::Widget> root_;
    std::vector<engine::RefPtr<engine::Node>> zodezers_;
};

} // namespace reversi::scene::frame::contents::quest
