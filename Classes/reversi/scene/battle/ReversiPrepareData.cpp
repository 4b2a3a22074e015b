// The battle's input and its save form, slot 1 of the interrupted-battle set.
#include "reversi/scene/battle/Reversi.h"

namespace reversi::scene::battle {

namespace {

namespace saveform = reversi::quest::data::saveform;

// Length of the outer array. It must equal the number of values that msgpack_pack writes after the
// header, from stage to roomId. The reader goes by position, so a new field belongs at the end,
// with this count raised by one.
constexpr uint32_t PACKED_FIELDS = 7;
constexpr uint32_t PLAYER_FIELDS = 2;

// Writes a map from player number to a small array of name and tPlayerMainId. The map header
// states its size up front, so exactly one key and one value must follow for each player.
void packPlayers(saveform::Packer& packer, const Reversi::PlayerDataMap& players) {
    packer.pack_map(static_cast<uint32_t>(players.size()));
    for (const auto& [number, player] : players) {
        packer.pack_int32(number);
        packer.pack_array(PLAYER_FIELDS);
        saveform::packText(packer, player.name);
        packer.pack_int64(player.tPlayerMainId);
    }
}

// Mirrors packPlayers and throws type_error when the value is not a map. An empty map gives an
// empty result, and if a number occurs twice the later entry replaces the earlier one.
Reversi::PlayerDataMap unpackPlayers(const msgpack::object& object) {
    if (object.type != msgpack::type::MAP) throw msgpack::type_error();
    Reversi::PlayerDataMap players;
    for (uint32_t i = 0; i < object.via.map.size; ++i) {
        const msgpack::object_kv& entry = object.via.map.ptr[i];
        const msgpack::object_array& fields = saveform::arrayOf(entry.val, PLAYER_FIELDS);
        reversi::battle::Manage::PlayerData player;
        player.name = saveform::textOf(fields.ptr[0]);
        player.tPlayerMainId = fields.ptr[1].as<int64_t>();
        players[entry.key.as<int32_t>()] = std::move(player);
    }
    return players;
}

} // namespace

void Reversi::PrepareData::msgpack_pack(saveform::Packer& packer) const {
    packer.pack_array(PACKED_FIELDS);
    stage.msgpack_pack(packer);
    assistor.msgpack_pack(packer);
    packer.pack_uint32(deckId);
    packer.pack_int32(questPlayMode);
    packer.pack_int32(multiPlayType);
    packPlayers(packer, players);
    saveform::packText(packer, roomId);
}

// Fields are matched by position and a short array is accepted: with a count of 3, stage, assistor
// and deckId are read, while the rest take the values of a fresh PrepareData, not those held
// before the call. Elements past the seventh are ignored.
void Reversi::PrepareData::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object);
    // Read into a copy so that a refused form leaves this one as it was.
    PrepareData read;
    const uint32_t count = fields.size;
    if (count > 0) read.stage.msgpack_unpack(fields.ptr[0]);
    if (count > 1) read.assistor.msgpack_unpack(fields.ptr[1]);
    if (count > 2) read.deckId = fields.ptr[2].as<uint32_t>();
    if (count > 3) read.questPlayMode = fields.ptr[3].as<int32_t>();
    if (count > 4) read.multiPlayType = fields.ptr[4].as<int32_t>();
    if (count > 5) read.players = unpackPlayers(fields.ptr[5]);
    if (count > 6) read.roomId = saveform::textOf(fields.ptr[6]);
    stage = std::move(read.stage);
    assistor = std::move(read.assistor);
    deckId = read.deckId;
    questPlayMode = read.questPlayMode;
    multiPlayType = read.multiPlayType;
    players = std::move(read.players);
    roomId = std::move(read.roomId);
}

std::string Reversi::PrepareData::Pack() const {
    msgpack::sbuffer buffer;
    saveform::Packer packer(buffer);
    msgpack_pack(packer);
    // The length is passed explicitly because msgpack output is binary and may hold zero bytes, at
    // which a plain C string would be cut off.
    return {buffer.data(), buffer.size()};
}

} // namespace reversi::scene::battle
