/*
 * Carries a battle's treasures and its ending, and saves them as an array whose field order the
 * reading side repeats.
 */
#include "reversi/quest/data/battle/local/Result.h"

namespace reversi::quest::data::battle::local {

namespace {
constexpr uint32_t PACKED_FIELDS = 2;
}

bool Result::Init(const std::vector<lib::orm::VTreasure>& treasures, int resultStatus) {
    treasureList = treasures;
    status = resultStatus;
    return true;
}

void Result::msgpack_pack(saveform::Packer& packer) const {
    packer.pack_array(PACKED_FIELDS);
    saveform::packList(packer, treasureList);
    packer.pack_int32(status);
}

void Result::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object, PACKED_FIELDS);
    // Held in a local until the status has been converted too: as<int>() throws on a wrong type,
    // and then both old values stay.
    std::vector<lib::orm::VTreasure> treasures = saveform::unpackList<lib::orm::VTreasure>(fields.ptr[0]);
    status = fields.ptr[1].as<int>();
    treasureList = std::move(treasures);
}

} // namespace reversi::quest::data::battle::local
