#pragma once
// The battle half of a multiplayer room: it runs no battle logic, it only passes the players' messages on
// in one order, holds the steps that everybody must finish together, gives the player of a turn its time
// limit and tells the rest when somebody leaves. The room's lock is held around every call.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <picojson.h>

#include "server/ErrorCode.h"

namespace server::rooms {

// The battle's message ids, as the clients number them.
enum class E_BattleMethod : int {
    TurnActionFinished = 3000,
    TurnChange = 3001,
    ServerTurnTimeout = 3002,
    ClientTurnTimeout = 3003,
    PutOnCell = 4000,
    SetUnitSkillRun = 4001,
    DirectSkillRise = 4002,
    BattleLoseDialogResult = 5000,
    SynchroPoint = 7001,
    SynchroForecastDetermined = 7002,
    MultiBeatRise = 8000,
    MultiBeatTimeOut = 8001,
    MultiBeatResult = 8002,
    GoodJob = 9000,
    HostDisconnectedInBattle = 10000,
    GuestDisconnectedInBattle = 10001,
    HostDisconnectedInRoom = 11000,
    GuestDisconnectedInRoom = 11001,
    DenyUserOperation = 12000,
    HostGiveUp = 14000,
    GuestGiveUp = 14001,
    HostWin = 15001,
    BattleFinish = 16000,
};

struct BattleState {
    // Sends one text to one player; the room decides how (a player whose connection ended gets nothing).
    using Send = std::function<void(std::int64_t playerId, const std::string& text)>;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    // Seconds the player of a turn has after every turn change before its operation is denied.
    static constexpr double TURN_TIME_LIMIT = 15.0;
    // The largest text that goes out.
    static constexpr std::size_t MAX_TEXT_BYTES = 1024;

    // A battle of `members` (the host first), all of them present.
    BattleState(std::vector<std::int64_t> members, Send send, Clock clock, double turnTimeLimit = TURN_TIME_LIMIT);

    // Whether the battle half takes messages of `method` from the clients.
    static bool handles(int method);
    // One verified message of `sender`; the error to answer it with, or none when it was taken.
    std::optional<E_ErrorCode> receive(std::int64_t sender, int method, const picojson::object& fields);
    // `player`'s connection ended.
    void depart(std::int64_t player);
    // `player` was gone before the battle began (the room has told the others already).
    void absentFromStart(std::int64_t player) { leave(player); }
    // Called now and then: a turn whose time ran out is denied.
    void tick();

    // The host's 16000 ended the battle: the room may go.
    bool ended() const { return ended_; }
    // Present: connected, and neither left nor given up.
    bool isPresent(std::int64_t player) const;
    std::size_t presentCount() const;
    bool isHost(std::int64_t player) const { return !members_.empty() && members_.front() == player; }
    // Whether a turn's time limit runs (for tests and the room's clock).
    bool timerRunning() const { return deadline_.has_value(); }

private:
    void sendPresent(const std::string& text, std::optional<std::int64_t> except = std::nullopt);
    void relay(std::int64_t sender, int method, const picojson::object& fields, bool toSender);
    std::optional<E_ErrorCode> arriveAtTurnBarrier(std::int64_t sender, const picojson::object& fields);
    std::optional<E_ErrorCode> arriveAtBeatBarrier(std::int64_t sender, const picojson::object& fields);
    void leave(std::int64_t player);
    // Releases every barrier that no present player holds up any more.
    void releaseCompleteBarriers();
    void releaseTurnBarrier(int task);
    void releaseBeatBarrier();
    void cancelTimer();

    std::vector<std::int64_t> members_;
    std::set<std::int64_t> absent_;
    Send send_;
    Clock clock_;
    double turnTimeLimit_;
    // The players who finished each step (task id), until everybody has.
    std::map<int, std::set<std::int64_t>> turnBarriers_;
    // The chains of the players whose beat mode ended, until everybody's has.
    std::map<std::int64_t, std::int64_t> beatChains_;
    std::int64_t beatOpener_ = 0;
    std::int64_t beatTarget_ = -1;
    bool beatTargetGiven_ = false;
    std::optional<double> deadline_;
    bool denyOutstanding_ = false;
    // No step was finished yet: a departure is still the room's.
    bool beforeFirstStep_ = true;
    bool ended_ = false;
};

class SocketEndpoint;
class RoomRegistry;
// The battle half's socket handlers and departures, next to the room half's.
void registerBattleHandlers(SocketEndpoint& endpoint, RoomRegistry& registry);

} // namespace server::rooms
