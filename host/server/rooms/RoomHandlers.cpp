// The room half of the multiplayer socket: a host opens a room (1001), guests enter (1002) and leave
// (1004), the host chooses the friend leader (1005), locks the room and collects acknowledgements (1006,
// 1007, 1008), and hands the room to the battle once its own stage started (1009). A room whose host
// leaves or is lost before then is deleted (1003 to the guests).
#include <fmt/format.h>

#include "server/rooms/RoomFields.h"
#include "server/rooms/RoomRegistry.h"
#include "server/rooms/SocketEndpoint.h"

namespace server::rooms {

namespace {

using enum E_RoomMethod;

void refuse(const SocketMessage& message, E_ErrorCode code) { message.reply(SocketEndpoint::refusal(code)); }

class RoomHandlers {
public:
    explicit RoomHandlers(RoomRegistry& registry) : registry_(registry) {}

    // 1001 from a player in no room: the room is opened and its id goes back to the host.
    void open(SocketMessage& message) {
        std::optional<RoomMember> host = memberFrom(message);
        const auto stage = wholeNumber(message.fields, "stage_id");
        const auto type = wholeNumber(message.fields, "multi_play_type");
        if (!host || !stage || !type) return refuse(message, E_ErrorCode::BadParameter);
        if (inAnotherRoom(message.playerId)) return refuse(message, E_ErrorCode::RoomAlreadyEntered);
        const std::shared_ptr<Room> room = registry_.open(std::move(*host));
        std::lock_guard guard(room->lock);
        room->stageId = *stage;
        room->multiPlayType = static_cast<std::int32_t>(*type);
        room->sendTo(message.playerId, messageText(RoomCreated, {{"room_id", picojson::value(room->id())}}));
    }

    // 1002: a player enters an open room with a free place; every member hears the new roster.
    void enter(SocketMessage& message) {
        std::optional<RoomMember> guest = memberFrom(message);
        if (!guest || !textField(message.fields, "room_id")) return refuse(message, E_ErrorCode::BadParameter);
        if (inAnotherRoom(message.playerId)) return refuse(message, E_ErrorCode::RoomAlreadyEntered);
        const std::shared_ptr<Room> room = registry_.find(*textField(message.fields, "room_id"));
        if (!room) return refuse(message, E_ErrorCode::RoomNotFound);
        std::lock_guard guard(room->lock);
        if (room->phase == E_RoomPhase::Ended) return refuse(message, E_ErrorCode::RoomNotFound);
        if (room->phase != E_RoomPhase::Open) return refuse(message, E_ErrorCode::RoomLocked);
        if (room->members.size() >= MAX_ROOM_MEMBERS) return refuse(message, E_ErrorCode::RoomFull);
        room->members.push_back(std::move(*guest));
        registry_.enter(room, message.playerId);
        // Everyone takes the first guest as friend leader until the host chooses, so the server says so.
        if (room->friendLeaderIndex == 0) room->friendLeaderIndex = FIRST_GUEST_NUMBER;
        room->sendAll(rosterText(*room, PlayerEntered));
    }

    // 1003 from the host before the battle: the guests are told and the room is deleted.
    void hostLeaves(SocketMessage& message) {
        withOwnRoom(message, true, [&](Room& room) { dissolve(room); });
    }

    // 1004 from a guest: it leaves the room.
    void guestLeaves(SocketMessage& message) {
        withOwnRoom(message, false, [&](Room& room) {
            RoomMember* member = room.member(message.playerId);
            if (room.phase == E_RoomPhase::Open) return removeGuest(room, message.playerId);
            // After the lock the roster stays: the member is lost to the others, and free to enter another.
            member->connected = false;
            registry_.forget(room, message.playerId);
            loseAfterLock(room, *member);
        });
    }

    // 1005 from the host in an open room: the chosen member becomes friend leader; the guests hear it.
    void chooseLeader(SocketMessage& message) {
        withOwnRoom(message, true, [&](Room& room) {
            const auto number = wholeNumber(message.fields, "friend_leader_index");
            if (room.phase != E_RoomPhase::Open || !number || *number < FIRST_GUEST_NUMBER ||
                *number > static_cast<std::int64_t>(room.members.size()))
                return refuse(message, E_ErrorCode::BadParameter);
            const std::int64_t chosen = room.members[static_cast<std::size_t>(*number - 1)].playerId;
            const auto named = wholeNumber(message.fields, "friend_leader_t_player_main_id");
            if (named && *named != chosen) return refuse(message, E_ErrorCode::BadParameter);
            room.friendLeaderIndex = static_cast<int>(*number);
            room.sendGuests(messageText(
                LeaderChosen, {{"room_id", picojson::value(room.id())},
                               {"friend_leader_index", picojson::value(double(*number))},
                               {"friend_leader_t_player_main_id", picojson::value(static_cast<double>(chosen))}}));
        });
    }

    // 1006: from the host it locks the room and everyone hears of the lock once; from a guest it
    // acknowledges the lock.
    void lock(SocketMessage& message) {
        withOwnRoom(message, std::nullopt, [&](Room& room) {
            if (room.isHost(message.playerId)) {
                if (room.phase != E_RoomPhase::Open) return;
                room.phase = E_RoomPhase::Locked;
                for (RoomMember& member : room.members) member.acknowledged = !member.connected;
                room.members.front().acknowledged = true;
                room.sendAll(messageText(RoomLocked, {{"room_id", picojson::value(room.id())}}));
                return;
            }
            if (room.phase != E_RoomPhase::Locked) return;
            room.member(message.playerId)->acknowledged = true;
            readyWhenAcknowledged(room);
        });
    }

    // 1007 from the host after its lock: the guests hear it; 1008 follows once all have acknowledged.
    void requestStart(SocketMessage& message) {
        withOwnRoom(message, true, [&](Room& room) {
            if (room.phase != E_RoomPhase::Locked || room.startRequested) return;
            room.startRequested = true;
            room.sendGuests(messageText(StartRequested, {{"room_id", picojson::value(room.id())}}));
            readyWhenAcknowledged(room);
        });
    }

    // 1009 from the host once its stage started: the guests start theirs, and the room becomes the battle.
    void startBattle(SocketMessage& message) {
        withOwnRoom(message, true, [&](Room& room) {
            if (room.phase != E_RoomPhase::Ready) return;
            room.phase = E_RoomPhase::Battle;
            room.sendGuests(messageText(StageStarted, {{"room_id", picojson::value(room.id())},
                                                       {"friend_leader_t_player_main_id",
                                                        picojson::value(static_cast<double>(room.friendLeaderId()))}}));
        });
    }

    // A member's connection was lost before the battle.
    void departed(Room& room, RoomMember& member) {
        if (room.isHost(member.playerId)) return dissolve(room);
        if (room.phase == E_RoomPhase::Open) return removeGuest(room, member.playerId);
        loseAfterLock(room, member);
    }

private:
    // Whether the player still plays in a room; a membership whose connection has ended is let go.
    bool inAnotherRoom(std::int64_t playerId) {
        const std::shared_ptr<Room> room = registry_.roomOf(playerId);
        if (!room) return false;
        std::lock_guard guard(room->lock);
        const RoomMember* member = room->member(playerId);
        if (member && member->connected && room->phase != E_RoomPhase::Ended) return true;
        registry_.forget(*room, playerId);
        return false;
    }

    // Runs `work` on the sender's room, locked, when the sender is a member and (when `asHost` says)
    // is or is not its host; refuses the message otherwise. A room that became the battle is not the room
    // half's any more: such messages are ignored.
    template <class Work>
    void withOwnRoom(SocketMessage& message, std::optional<bool> asHost, Work work) {
        const std::shared_ptr<Room> room = registry_.roomOf(message.playerId);
        if (!room) return refuse(message, E_ErrorCode::RoomNotFound);
        std::lock_guard guard(room->lock);
        RoomMember* member = room->member(message.playerId);
        if (!member || !member->connected || member->peer != message.peer || room->phase == E_RoomPhase::Ended)
            return refuse(message, E_ErrorCode::RoomNotFound);
        if (asHost && room->isHost(message.playerId) != *asHost) return refuse(message, E_ErrorCode::BadParameter);
        if (room->phase == E_RoomPhase::Battle) return;
        work(*room);
    }

    // The room is gone before the guests hear of it, so that they may enter another at once.
    void dissolve(Room& room) {
        registry_.close(room);
        room.sendGuests(messageText(HostLeft, {{"room_id", picojson::value(room.id())}}));
    }

    void removeGuest(Room& room, std::int64_t playerId) {
        const int index = room.indexOf(playerId);
        const int number = index + 1;
        room.members.erase(room.members.begin() + index);
        registry_.forget(room, playerId);
        if (room.friendLeaderIndex == number)
            room.friendLeaderIndex = FIRST_GUEST_NUMBER;
        else if (room.friendLeaderIndex > number)
            --room.friendLeaderIndex;
        if (room.members.size() < FIRST_GUEST_NUMBER) room.friendLeaderIndex = 0;
        room.sendAll(rosterText(room, PlayerLeft));
    }

    // After the lock a lost member counts as acknowledged, and the others hear of the loss.
    void loseAfterLock(Room& room, RoomMember& member) {
        member.acknowledged = true;
        picojson::object lost{{"t_player_main_id", picojson::value(static_cast<double>(member.playerId))}};
        room.sendAll(messageText(GuestLost, std::move(lost)));
        if (room.phase == E_RoomPhase::Locked) readyWhenAcknowledged(room);
    }

    void readyWhenAcknowledged(Room& room) {
        if (!room.startRequested) return;
        for (const RoomMember& member : room.members)
            if (!member.acknowledged) return;
        room.phase = E_RoomPhase::Ready;
        room.sendAll(messageText(AllReady, {{"room_id", picojson::value(room.id())}}));
    }

    static std::string rosterText(const Room& room, E_RoomMethod method) {
        picojson::object fields{{"room_id", picojson::value(room.id())}, {"players", picojson::value(room.players())}};
        fields["friend_leader_index"] =
            room.friendLeaderIndex == 0 ? picojson::value() : picojson::value(double(room.friendLeaderIndex));
        return messageText(method, std::move(fields));
    }

    RoomRegistry& registry_;
};

} // namespace

void registerRoomHandlers(SocketEndpoint& endpoint, RoomRegistry& registry) {
    auto handlers = std::make_shared<RoomHandlers>(registry);
    const auto add = [&](E_RoomMethod method, void (RoomHandlers::*handle)(SocketMessage&)) {
        endpoint.add(static_cast<int>(method),
                     [handlers, handle](SocketMessage& message) { ((*handlers).*handle)(message); });
    };
    add(RoomCreated, &RoomHandlers::open);
    add(PlayerEntered, &RoomHandlers::enter);
    add(HostLeft, &RoomHandlers::hostLeaves);
    add(PlayerLeft, &RoomHandlers::guestLeaves);
    add(LeaderChosen, &RoomHandlers::chooseLeader);
    add(RoomLocked, &RoomHandlers::lock);
    add(StartRequested, &RoomHandlers::requestStart);
    add(StageStarted, &RoomHandlers::startBattle);
    registry.setRoomDeparture([handlers](Room& room, RoomMember& member) { handlers->departed(room, member); });
    endpoint.addDepartureListener([&registry](SocketPeer& peer) { registry.depart(peer); });
}

} // namespace server::rooms
