/*
 * Packs the normal mode's saved state into one msgpack array and reads it back. An element is
 * known only by its position, so the packing order and the positions in E_Field must stay in step,
 * and a new element belongs at the end.
 */
#include "reversi/battle/mode/NormalState.h"

#include <msgpack.hpp>

namespace reversi::battle::mode {

namespace saveform = quest::data::saveform;

namespace {

// The element positions of the form.
enum E_Field : uint32_t { ConfigField, Treasures, Floor, FloorMax, PatternBag, PatternId };

} // namespace

void NormalState::msgpack_pack(saveform::Packer& packer) const {
    // The header announces the count, so it must equal the number of elements packed below.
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
    // A shorter array is accepted: with 4 elements the bag and pattern id keep their present
    // values.
    const auto has = [&](uint32_t index) { return fields.size > index; };
    if (has(ConfigField)) config.msgpack_unpack(fields.ptr[ConfigField]);
    if (has(Treasures)) treasures = saveform::unpackList<lib::orm::VTreasure>(fields.ptr[Treasures]);
    if (has(Floor)) floor = fields.ptr[Floor].as<uint32_t>();
    if (has(FloorMax)) floorMax = fields.ptr[FloorMax].as<uint32_t>();
    if (has(PatternBag)) {
        patternBag.clear();
        const msgpack::object_array& bag = saveform::arrayOf(fields.ptr[PatternBag]);
        for (uint32_t i = 0; i < bag.size; ++i) patternBag.push_back(bag.ptr[i].as<uint32_t>());
    }
    if (has(PatternId)) patternId = fields.ptr[PatternId].as<uint32_t>();
}

} // namespace reversi::battle::mode
