#include "reversi/battle/mode/NormalState.h"

#include <msgpack.hpp>

namespace reversi::battle::mode {

namespace saveform = quest::data::saveform;

void NormalState::msgpack_pack(saveform::Packer& packer) const {
    packer.pack_array(kPackedFields);
    config.msgpack_pack(packer);
    saveform::packList(packer, treasures);
    packer.pack_uint32(floor);
    packer.pack_uint32(floorMax);
    packer.pack_array(static_cast<uint32_t>(patternBag.size()));
    for (const uint32_t id : patternBag) packer.pack_uint32(id);
    packer.pack_uint32(patternId);
}

void NormalState::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object);
    const auto has = [&](uint32_t index) { return fields.size > index; };
    if (has(0)) config.msgpack_unpack(fields.ptr[0]);
    if (has(1)) treasures = saveform::unpackList<lib::orm::VTreasure>(fields.ptr[1]);
    if (has(2)) floor = fields.ptr[2].as<uint32_t>();
    if (has(3)) floorMax = fields.ptr[3].as<uint32_t>();
    if (has(4)) {
        patternBag.clear();
        const msgpack::object_array& bag = saveform::arrayOf(fields.ptr[4]);
        for (uint32_t i = 0; i < bag.size; ++i) patternBag.push_back(bag.ptr[i].as<uint32_t>());
    }
    if (has(5)) patternId = fields.ptr[5].as<uint32_t>();
}

} // namespace reversi::battle::mode
