/*
 * Passes a battle's messages between its players and holds the steps that they must finish
 * together. An incoming message is either relayed or recorded as an arrival at a barrier. Barriers
 * wait for present members only, so a departure can complete one just as an arrival can, and both
 * lead to the same release check. Releasing a turn barrier starts the time limit, later actions
 * cancel it, and the tick turns an expired limit into a denial that a client's timeout message
 * then settles.
 */
#include "server/rooms/BattleState.h"

#include "server/rooms/Room.h"

#include <algorithm>
#include <cmath>

namespace server::rooms {

namespace {

using M = E_BattleMethod;

// The steps whose end everybody waits for: the turn change, a skill's end, the beat mode's end.
constexpr int STEP_TURN_CHANGE = 1;
constexpr int STEP_SKILL_FINISHED = 26;
constexpr int STEP_BEAT_FINISHED = 36;
// No chain of a beat mode comes near this; a bigger claim counts as this.
constexpr std::int64_t MAX_CHAIN = 9999;

// Gives nothing for a missing key, a non-number, or a value that is fractional, infinite or too
// large: 3.0 gives 3, 3.5 gives nothing. The bound lies below 2^53, up to which a double holds
// whole numbers exactly, so the cast loses nothing.
std::optional<std::int64_t> wholeNumber(const picojson::object& fields, const char* key) {
    const auto found = fields.find(key);
    if (found == fields.end() || !found->second.is<double>()) return std::nullopt;
    const double value = found->second.get<double>();
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// A message of the server's own, or one passed on with its sender's id and without its login.
std::string text(int method, picojson::object fields, std::optional<std::int64_t> playerId) {
    return playerId ? relayText(method, fields, *playerId) : messageText(method, std::move(fields));
}

bool isStep(std::int64_t task) {
    return task == STEP_TURN_CHANGE || task == STEP_SKILL_FINISHED || task == STEP_BEAT_FINISHED;
}

} // namespace

BattleState::BattleState(std::vector<std::int64_t> members, Send send, Clock clock, double turnTimeLimit)
    : members_(std::move(members)), send_(std::move(send)), clock_(std::move(clock)), turnTimeLimit_(turnTimeLimit) {}

// Keep this list in step with the switch in receive: handlers are registered only for ids named
// here, and an id named here alone would be answered with UnknownCall.
bool BattleState::handles(int method) {
    switch (static_cast<M>(method)) {
    case M::TurnActionFinished:
    case M::ClientTurnTimeout:
    case M::PutOnCell:
    case M::SetUnitSkillRun:
    case M::DirectSkillRise:
    case M::BattleLoseDialogResult:
    case M::SynchroPoint:
    case M::SynchroForecastDetermined:
    case M::MultiBeatRise:
    case M::MultiBeatTimeOut:
    case M::GoodJob:
    case M::HostGiveUp:
    case M::GuestGiveUp:
    case M::HostWin:
    case M::BattleFinish: return true;
    default: return false;
    }
}

// An id that was never a member is not present either. Nothing removes an id from absent_, so
// whoever left stays out for the rest of this battle.
bool BattleState::isPresent(std::int64_t player) const {
    return std::find(members_.begin(), members_.end(), player) != members_.end() && !absent_.contains(player);
}

std::size_t BattleState::presentCount() const {
    return static_cast<std::size_t>(
        std::count_if(members_.begin(), members_.end(), [this](std::int64_t id) { return isPresent(id); }));
}

void BattleState::sendPresent(const std::string& out, std::optional<std::int64_t> except) {
    // A text over the limit is dropped for everybody, not cut; one of exactly 1024 bytes still
    // goes out.
    if (out.size() > MAX_TEXT_BYTES) return;
    // An empty `except` differs from each id, so nobody is skipped then.
    for (std::int64_t member : members_)
        if (isPresent(member) && member != except) send_(member, out);
}

void BattleState::relay(std::int64_t sender, int method, const picojson::object& fields, bool toSender) {
    sendPresent(text(method, fields, sender), toSender ? std::nullopt : std::optional<std::int64_t>(sender));
}

std::optional<E_ErrorCode> BattleState::receive(std::int64_t sender, int method, const picojson::object& fields) {
    // After the battle ended, or once the sender left, further messages get this same error.
    if (ended_ || !isPresent(sender)) return E_ErrorCode::UnknownPlayer;
    const bool host = isHost(sender);
    switch (static_cast<M>(method)) {
    case M::TurnActionFinished: return arriveAtTurnBarrier(sender, fields);
    case M::PutOnCell:
    case M::MultiBeatRise:
        // Either message shows that the turn is being played, so a running limit stops and an
        // unanswered denial is forgotten.
        cancelTimer();
        if (static_cast<M>(method) == M::MultiBeatRise) {
            // Remembered so that the opener's target takes precedence when the beat mode ends.
            beatOpener_ = sender;
            beatTargetGiven_ = false;
        }
        relay(sender, method, fields, false);
        return std::nullopt;
    case M::SetUnitSkillRun:
    case M::SynchroPoint: relay(sender, method, fields, false); return std::nullopt;
    case M::DirectSkillRise:
        // The sender waits for its own echo before its skill starts.
        cancelTimer();
        relay(sender, method, fields, true);
        return std::nullopt;
    case M::SynchroForecastDetermined:
    case M::GoodJob: relay(sender, method, fields, true); return std::nullopt;
    case M::BattleLoseDialogResult:
    case M::HostWin:
    case M::BattleFinish:
        if (!host) return E_ErrorCode::BadParameter;
        relay(sender, method, fields, false);
        // From here on receive refuses everything, and the caller sees ended() and closes the
        // room.
        if (static_cast<M>(method) == M::BattleFinish) ended_ = true;
        return std::nullopt;
    case M::ClientTurnTimeout:
        // The first timeout message after a denial is announced to all; repeats find the flag
        // cleared and are accepted silently. The same happens when an action cancelled the denial
        // in the meantime.
        if (denyOutstanding_) {
            denyOutstanding_ = false;
            sendPresent(text(static_cast<int>(M::ServerTurnTimeout), {}, std::nullopt));
        }
        return std::nullopt;
    case M::MultiBeatTimeOut: return arriveAtBeatBarrier(sender, fields);
    case M::HostGiveUp:
    case M::GuestGiveUp:
        // The id must fit the sender's role: a guest sending HostGiveUp compares true with false
        // and is refused.
        if ((static_cast<M>(method) == M::HostGiveUp) != host) return E_ErrorCode::BadParameter;
        relay(sender, method, fields, false);
        // The sender has left: its connection closes a little later and nobody hears of it again.
        leave(sender);
        return std::nullopt;
    default: return E_ErrorCode::UnknownCall;
    }
}

std::optional<E_ErrorCode> BattleState::arriveAtTurnBarrier(std::int64_t sender, const picojson::object& fields) {
    const std::optional<std::int64_t> task = wholeNumber(fields, "task_id");
    if (!task || !isStep(*task)) return E_ErrorCode::BadParameter;
    // One arrival is enough, even if the barrier stays incomplete: later departures are reported
    // as leaving the battle, not the room.
    beforeFirstStep_ = false;
    cancelTimer();
    // Arrivals form a set, so a player who reports the same step twice counts once.
    turnBarriers_[static_cast<int>(*task)].insert(sender);
    releaseCompleteBarriers();
    return std::nullopt;
}

std::optional<E_ErrorCode> BattleState::arriveAtBeatBarrier(std::int64_t sender, const picojson::object& fields) {
    const std::optional<std::int64_t> chain = wholeNumber(fields, "chain");
    const std::optional<std::int64_t> target = wholeNumber(fields, "target_number_of_group");
    if (!chain || !target || *chain < 0) return E_ErrorCode::BadParameter;
    // A second report before the release replaces the first. A claim of 12000 is stored as 9999.
    beatChains_[sender] = std::min(*chain, MAX_CHAIN);
    // With opener 7, a target of 2 from player 5 is ignored and 7's own target of 4 is kept,
    // whichever arrives first. Without a known opener, the first arrival decides.
    if (sender == beatOpener_ || (beatOpener_ == 0 && !beatTargetGiven_)) {
        beatTarget_ = *target;
        beatTargetGiven_ = true;
    }
    releaseCompleteBarriers();
    return std::nullopt;
}

void BattleState::releaseCompleteBarriers() {
    // Complete steps are collected first, because releasing one erases it from the map that this
    // loop walks.
    std::vector<int> complete;
    for (const auto& barrier : turnBarriers_) {
        const auto& arrived = barrier.second;
        // Absent members count as arrived: with members 1, 2 and 3 and 2 gone, arrivals from 1 and
        // 3 complete the step.
        const bool everybody = std::all_of(members_.begin(), members_.end(),
                                           [&](std::int64_t id) { return !isPresent(id) || arrived.contains(id); });
        if (everybody) complete.push_back(barrier.first);
    }
    for (int task : complete) releaseTurnBarrier(task);
    // With nobody present the test below would hold even without a single chain, so an empty map
    // has to stop here.
    if (beatChains_.empty()) return;
    const bool beatDone = std::all_of(members_.begin(), members_.end(),
                                      [&](std::int64_t id) { return !isPresent(id) || beatChains_.contains(id); });
    if (beatDone) releaseBeatBarrier();
}

void BattleState::releaseTurnBarrier(int task) {
    // Removed before the announcement, so the next arrival at this step opens a new barrier.
    turnBarriers_.erase(task);
    picojson::object fields;
    fields["task_id"] = picojson::value(static_cast<double>(task));
    sendPresent(text(static_cast<int>(M::TurnChange), fields, std::nullopt));
    // The next player's time starts now; alone, nobody waits for anybody.
    if (presentCount() > 1) deadline_ = clock_() + turnTimeLimit_;
}

void BattleState::releaseBeatBarrier() {
    picojson::array chains;
    // Walking the members instead of the map puts the pairs in member order, host first, for
    // example [[1,5],[2,8]]. A player who reported a chain and then left is still listed.
    for (std::int64_t member : members_) {
        const auto found = beatChains_.find(member);
        if (found == beatChains_.end()) continue;
        chains.emplace_back(picojson::array{picojson::value(static_cast<double>(member)),
                                            picojson::value(static_cast<double>(found->second))});
    }
    picojson::object fields;
    fields["chain"] = picojson::value(chains);
    fields["target_number_of_group"] = picojson::value(static_cast<double>(beatTarget_));
    // The result is already built, so the state can be reset for the next beat mode.
    beatChains_.clear();
    beatOpener_ = 0;
    beatTargetGiven_ = false;
    sendPresent(text(static_cast<int>(M::MultiBeatResult), fields, std::nullopt));
}

void BattleState::leave(std::int64_t player) {
    // Must come before the release check, which would otherwise go on waiting for this player.
    absent_.insert(player);
    if (presentCount() <= 1) cancelTimer();
    // The player may have been the last one that a barrier was waiting for.
    releaseCompleteBarriers();
}

void BattleState::depart(std::int64_t player) {
    // Someone who gave up is already absent, so the later end of the connection is not announced
    // again.
    if (!isPresent(player)) return;
    const bool host = isHost(player);
    // Before the first step the others are still in the room's start.
    const M told = beforeFirstStep_ ? (host ? M::HostDisconnectedInRoom : M::GuestDisconnectedInRoom)
                                    : (host ? M::HostDisconnectedInBattle : M::GuestDisconnectedInBattle);
    // Marked before sending, so the notice goes to the others only. It also goes out ahead of any
    // barrier that leave releases; inserting the id again there changes nothing.
    absent_.insert(player);
    sendPresent(text(static_cast<int>(told), {}, player));
    leave(player);
}

void BattleState::tick() {
    // Reaching the deadline exactly counts as expired: a turn released at 100.0 with the default
    // limit is denied by the first tick at 115.0 or later.
    if (!deadline_ || clock_() < *deadline_) return;
    // Cleared so that the following ticks do not repeat the denial.
    deadline_.reset();
    denyOutstanding_ = true;
    sendPresent(text(static_cast<int>(M::DenyUserOperation), {}, std::nullopt));
}

void BattleState::cancelTimer() {
    // Both are cleared together; a denial left outstanding would let a late timeout message end a
    // turn that was played after all.
    deadline_.reset();
    denyOutstanding_ = false;
}

} // namespace server::rooms
