// The result screen's input: its save form in the result save set and the commit's parameters.
#include <map>

#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::quest {

namespace {

// Has to equal the number of values msgpack_pack writes, and msgpack_unpack asks for the same
// count.
constexpr uint32_t PACKED_FIELDS = 5;
// Relies on the enum's order: Solo (1) sends multi_flag 0, MultiHost (2) and MultiGuest (3) send
// 1.
constexpr unsigned MULTI_PLAY_MODE_FIRST = StageFinish::MultiHost;

} // namespace

void StageFinish::PrepareData::msgpack_pack(reversi::quest::data::saveform::Packer& packer) const {
    packer.pack_array(PACKED_FIELDS);
    stage.msgpack_pack(packer);
    result.msgpack_pack(packer);
    reversi::quest::data::saveform::packText(packer, roomId);
    packer.pack_uint32(playMode);
    if (restoreFlag)
        packer.pack_true();
    else
        packer.pack_false();
}

void StageFinish::PrepareData::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = reversi::quest::data::saveform::arrayOf(object, PACKED_FIELDS);
    // Everything is read into locals first, so a field that throws leaves this object as it was.
    reversi::quest::data::stage::local::Stage readStage;
    readStage.msgpack_unpack(fields.ptr[0]);
    reversi::quest::data::battle::local::Result readResult;
    readResult.msgpack_unpack(fields.ptr[1]);
    std::string readRoom = reversi::quest::data::saveform::textOf(fields.ptr[2]);
    const auto readMode = fields.ptr[3].as<unsigned>();
    const bool readRestore = fields.ptr[4].as<bool>();
    stage = std::move(readStage);
    result = std::move(readResult);
    roomId = std::move(readRoom);
    playMode = readMode;
    restoreFlag = readRestore;
    // The save form has no turn count, so one left from earlier use is cleared.
    clearTurn = 0;
}

std::string StageFinish::PrepareData::Pack() const {
    msgpack::sbuffer buffer;
    reversi::quest::data::saveform::Packer packer(buffer);
    msgpack_pack(packer);
    // The length is passed along because packed bytes may contain zeros, which would cut a plain C
    // string short.
    return {buffer.data(), buffer.size()};
}

std::vector<StageFinish::RequestData> StageFinish::PrepareData::CommitParameters() const {
    std::vector<RequestData> params;
    params.push_back({"result_status", std::to_string(result.status)});
    params.push_back({"quest_play_mode", std::to_string(playMode)});
    params.push_back({"multi_flag", playMode >= MULTI_PLAY_MODE_FIRST ? "1" : "0"});
    // One parameter per treasure id, in ascending order, with how many of it were collected.
    std::map<unsigned, unsigned> counts;
    // A new id starts at 0. Treasure ids 7, 3, 7 become treasure_list[3] = 1 and then
    // treasure_list[7] = 2.
    for (const lib::orm::VTreasure& treasure : result.treasureList) ++counts[treasure.getMStageTreasureId()];
    for (const auto& [id, count] : counts)
        params.push_back({"treasure_list[" + std::to_string(id) + "]", std::to_string(count)});
    params.push_back({"restore_flag", restoreFlag ? "1" : "0"});
    params.push_back({"clear_turn", std::to_string(clearTurn)});
    // A battle without a room leaves the parameter out instead of sending it empty.
    if (!roomId.empty()) params.push_back({"room_id", roomId});
    return params;
}

} // namespace reversi::scene::quest
