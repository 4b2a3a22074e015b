// The battle half's socket handlers: once the host's stage started (1009), a room's battle messages go to
// its BattleState, its lost members become departures, and a clock denies the turns whose time ran out.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/rooms/BattleState.h"
#include "server/rooms/RoomRegistry.h"
#include "server/rooms/SocketEndpoint.h"

namespace server::rooms {

namespace {

// A time limit that runs out is noticed about one tick late at most while the loop keeps up; the
// destructor may also wait this long for the thread.
constexpr auto TICK = std::chrono::milliseconds(100);

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One instance serves all rooms. It holds battles by weak reference, so the clock does not keep a
// closed room alive.
class BattleHandlers {
public:
    explicit BattleHandlers(RoomRegistry& registry) : registry_(registry), clock_([this] { run(); }) {}
    ~BattleHandlers() {
        // The flag must be cleared before the join, since the loop ends only when it reads false.
        running_ = false;
        clock_.join();
    }
    BattleHandlers(const BattleHandlers&) = delete;
    BattleHandlers& operator=(const BattleHandlers&) = delete;

    void receive(SocketMessage& message) {
        const std::shared_ptr<Room> room = registry_.roomOf(message.playerId);
        if (!room) return message.reply(SocketEndpoint::refusal(E_ErrorCode::RoomNotFound));
        // The lookup above ran without the room's lock, so membership, connection and phase are
        // checked after taking it. The peer test refuses a message from a connection that is not
        // the member's current one.
        std::lock_guard guard(room->lock);
        RoomMember* member = room->member(message.playerId);
        if (!member || !member->connected || member->peer != message.peer || room->phase != E_RoomPhase::Battle)
            return message.reply(SocketEndpoint::refusal(E_ErrorCode::RoomNotFound));
        BattleState& battle = battleOf(room);
        if (const auto refused = battle.receive(message.playerId, message.method, message.fields))
            return message.reply(SocketEndpoint::refusal(*refused));
        // The room's lock is still held here. The local shared pointer was declared before the
        // guard, so the room outlives the unlocking.
        if (battle.ended()) registry_.close(*room);
    }

    // With the room locked (the registry's departure).
    void departed(const std::shared_ptr<Room>& room, RoomMember& member) { battleOf(room).depart(member.playerId); }

private:
    // The room's battle, made on its first message or departure (the caller holds the room's lock).
    BattleState& battleOf(const std::shared_ptr<Room>& room) {
        if (room->battle) return *room->battle;
        std::vector<std::int64_t> members;
        // The order is kept because BattleState takes the first member as the host.
        for (const RoomMember& each : room->members) members.push_back(each.playerId);
        // The room owns the battle, so a shared pointer in the callback would form a cycle and the
        // room would never be freed.
        Room* raw = room.get();
        room->battle = std::make_shared<BattleState>(
            members, [raw](std::int64_t to, const std::string& text) { raw->sendTo(to, text); }, steadySeconds);
        for (const RoomMember& each : room->members)
            if (!each.connected) room->battle->absentFromStart(each.playerId);
        // Taken while the room's lock is held. The clock thread must therefore never wait for a
        // room while it holds this lock.
        std::lock_guard guard(battlesLock_);
        battles_.push_back(room);
        return *room->battle;
    }

    void run() {
        while (running_) {
            std::this_thread::sleep_for(TICK);
            std::vector<std::shared_ptr<Room>> alive;
            {
                // Collects the living rooms and lets the lock go before any room is locked, which
                // avoids a deadlock with battleOf. The shared pointers keep the rooms alive for
                // this pass.
                std::lock_guard guard(battlesLock_);
                std::erase_if(battles_, [](const std::weak_ptr<Room>& each) { return each.expired(); });
                for (const auto& each : battles_)
                    if (auto room = each.lock()) alive.push_back(std::move(room));
            }
            for (const auto& room : alive) {
                std::lock_guard guard(room->lock);
                // The phase may have changed between collecting the room and locking it.
                if (room->phase == E_RoomPhase::Battle && room->battle) room->battle->tick();
            }
        }
    }

    RoomRegistry& registry_;
    std::mutex battlesLock_;
    std::vector<std::weak_ptr<Room>> battles_;
    std::atomic<bool> running_{true};
    // Declared last, so the members that the thread uses are constructed before it starts.
    std::thread clock_;
};

} // namespace

void registerBattleHandlers(SocketEndpoint& endpoint, RoomRegistry& registry) {
    // The callbacks share ownership, so the clock runs until the last of them is destroyed. The
    // registry is held by reference and must outlive them.
    auto handlers = std::make_shared<BattleHandlers>(registry);
    // The bounds are the lowest and highest ids that the battle half takes. A handled id outside
    // them would not be registered unless a bound moves.
    for (int method = static_cast<int>(E_BattleMethod::TurnActionFinished);
         method <= static_cast<int>(E_BattleMethod::BattleFinish); ++method)
        if (BattleState::handles(method))
            endpoint.add(method, [handlers](SocketMessage& message) { handlers->receive(message); });
    registry.setBattleDeparture([handlers, &registry](Room& room, RoomMember& member) {
        // The registry holds the room; its shared owner is found again by the departed member's id.
        if (const std::shared_ptr<Room> shared = registry.roomOf(member.playerId); shared.get() == &room)
            handlers->departed(shared, member);
    });
}

} // namespace server::rooms
