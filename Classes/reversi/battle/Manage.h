#pragma once
// The one object through which the battle scene reaches the whole battle model: the participants, the computer
// opponent, the two battle modes and, in multiplayer, the message sender and receiver. It switches between the
// normal mode and the beat interlude, replaces dead players and keeps the one-shot flags the scene hands
// between its tasks.
#include "engine/core/RefPtr.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace reversi::battle::player {
class Manage;
class Group;
} // namespace reversi::battle::player
namespace reversi::battle::com {
class Manage;
}
namespace reversi::battle::mode {
class AbstractMode;
class Normal;
class CrazyBeat;
} // namespace reversi::battle::mode
namespace reversi::battle::multi {
class Adapter;
class Manager;
} // namespace reversi::battle::multi

namespace reversi::battle {

class Manage {
public:
    enum class E_Quest_Play_Mode : int32_t { Solo = 1, MultiHost = 2, MultiGuest = 3 };
    enum class E_Multi_Type : int32_t { Friends = 1, AllUsers = 2 };
    enum class E_Game_Mode : int32_t { Normal = 0, CrazyBeat = 1 };

    // One player of the battle.
    struct PlayerData {
        std::string name;
        int64_t tPlayerMainId = 0;
    };
    using PlayerDataMap = std::map<int, PlayerData>;
    using Stage = quest::data::stage::local::Stage;
    using Assistor = quest::data::assistor::local::Assistor;

    Manage();
    Manage(const Manage&) = delete;
    Manage& operator=(const Manage&) = delete;
    virtual ~Manage();

    bool Init(const Stage& stage, const Assistor& assistor, E_Quest_Play_Mode mode, E_Multi_Type type,
              const PlayerDataMap& players);
    // Sets the whole battle up and starts the normal mode; false when the participants, the normal mode's
    // board or the first mode change fail.
    bool Init(const Stage& stage, const Assistor& assistor);

    // std::out_of_range for an id that is not registered.
    mode::AbstractMode* GetMode(E_Game_Mode id) const;
    mode::AbstractMode* GetRunningMode() const { return runningMode; }
    E_Game_Mode GetRunningModeId() const { return runningModeId; }
    mode::Normal* GetRunningNormalMode() const;
    mode::CrazyBeat* GetRunningCrazyBeatMode() const;
    // Leaves the running mode and enters `id`; false when it is not registered or cannot start.
    bool ModeChange(const E_Game_Mode& id);
    // Continues a lost battle: the normal mode, full HP for the human, a fresh sheet on which it moves.
    bool Respawn();

    // The stage being played.
    const Stage& GetStage() const { return stage; }
    player::Manage* GetPlayerManage() const { return participants.get(); }
    com::Manage* GetComManage() const { return computer.get(); }
    bool GetManFirst() const { return manFirst; }

    E_Quest_Play_Mode GetQuestPlayMode() const { return questPlayMode; }
    bool IsSolo() const { return questPlayMode == E_Quest_Play_Mode::Solo; }
    bool IsMulti() const { return IsMultiHost() || IsMultiGuest(); }
    bool IsMultiHost() const { return questPlayMode == E_Quest_Play_Mode::MultiHost; }
    bool IsMultiGuest() const { return questPlayMode == E_Quest_Play_Mode::MultiGuest; }
    multi::Manager* GetMultiPlayManager() const { return sender.get(); }
    multi::Adapter* GetMultiPlayAdapter() const { return receiver.get(); }
    PlayerDataMap GetBattlePlayerData() const { return playerData; }
    int GetPlayerCount() const { return static_cast<int>(playerData.size()); }
    // The position, in key order, of the player with that id; 0 when none has it.
    int GetMultiPlayIndex(long long playerId) const;
    int GetMultiPlayIndex() const;
    void SetMultiPlayAllowOperation(bool allow) { allowOperation = allow; }
    bool GetMultiPlayAllowOperation() const { return allowOperation; }
    bool IsMultiSelfTurn() const { return IsMulti() && allowOperation; }
    bool IsMultiOtherTurn() const { return IsMulti() && !allowOperation; }
    // Guests wait for the host's commit when the constant says so.
    static bool IsMultiPlayWaitHostCommit();
    bool ShouldGoNextAction() const { return useSaveData || connectionGivenUp; }

    void SetCancelGoodJob(bool on) { cancelGoodJob = on; }
    bool CheckCancelGoodJob() { return Consume(cancelGoodJob); }
    void SetMultiPlayTimeLimitTurnChange(bool on) { timeLimitTurnChange = on; }
    bool IsMultiPlayTimeLimitTurnChange() const { return timeLimitTurnChange; }
    void SetIsMultiPlayButLoneliness(bool on) { onlyMeLeft = on; }
    bool IsMultiPlayButLoneliness() const { return onlyMeLeft; }
    void SetDisableConnection(bool on) { connectionGivenUp = on; }
    bool IsDisableConnection() const { return connectionGivenUp; }
    void SetInMultiPlayTurnProgress(bool on) { inTurnProgress = on; }
    bool IsInMultiPlayTurnProgress() const { return inTurnProgress; }
    void setTurnChangeFlag(bool on) { turnChangeFlag = on; }
    bool ConsumeTurnChangeFlag() { return Consume(turnChangeFlag); }
    void setSkillFinishFlag(bool on) { skillFinishFlag = on; }
    bool ConsumeSkillFinishFlag() { return Consume(skillFinishFlag); }
    void setCrazybeatFinishFlag(bool on) { crazyBeatFinishFlag = on; }
    bool ConsumeCrazybeatFinishFlag() { return Consume(crazyBeatFinishFlag); }
    void setMultiWinFinish(bool on) { multiWinFinishFlag = on; }
    bool ConsumeMultiWinFinish() { return Consume(multiWinFinishFlag); }
    void SetMultiUseSaveData(bool on) { useSaveData = on; }
    bool IsMultiUseSaveData() const { return useSaveData; }
    void SetFixedWin(bool on) { fixedWin = on; }
    bool GetFixedWin() const { return fixedWin; }

    // Every attacker targets the defender with the highest attack.
    static void SetDefaultTarget(player::Group* attackers, player::Group* defenders);
    // Retargets away from dead players and replaces a dead main player; the sides whose main player changed
    // (0 the human side, 1 the enemy side).
    std::vector<int32_t> CheckPlayerDiedAndReplace();
    // After each normal turn: the participants, the normal mode's board and its own state, then the list of
    // the save set. True, writing nothing, in the tutorial and for a multiplayer guest; false at the first
    // slot not written (the set then stays incomplete and is not offered).
    bool SaveInterruption();
    // The same save with its files written on the save set's worker thread (AbstractManage::DeferWrites), for
    // a turn start that must not wait for the disk. False only when the state could not be packed; a file
    // that cannot be written leaves the set incomplete, as above.
    bool SaveInterruptionInBackground();

private:
    static bool Consume(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }
    static bool IsTutorialPlayer();
    bool CreateParticipants();
    void StartMulti();

    bool turnChangeFlag = false;
    bool skillFinishFlag = false;
    bool crazyBeatFinishFlag = false;
    bool multiWinFinishFlag = false;
    std::unique_ptr<player::Manage> participants;
    std::unique_ptr<com::Manage> computer;
    Stage stage;
    Assistor assistor;
    std::map<E_Game_Mode, std::unique_ptr<mode::AbstractMode>> modes;
    mode::AbstractMode* runningMode = nullptr; // one of the modes
    E_Game_Mode runningModeId = E_Game_Mode::Normal;
    bool manFirst = false;
    E_Quest_Play_Mode questPlayMode = E_Quest_Play_Mode::Solo;
    bool fixedWin = false;
    E_Multi_Type multiType = E_Multi_Type::AllUsers;
    PlayerDataMap playerData;
    engine::RefPtr<multi::Adapter> receiver;
    engine::RefPtr<multi::Manager> sender;
    bool allowOperation = false;
    bool cancelGoodJob = false;
    bool timeLimitTurnChange = false;
    bool onlyMeLeft = false;
    bool connectionGivenUp = false;
    bool inTurnProgress = true;
    bool useSaveData = false;
};

// Who moves first: always the human side.
class PlayFirst {
public:
    static int DecideFirstPlayer() { return -1; }
};

} // namespace reversi::battle
