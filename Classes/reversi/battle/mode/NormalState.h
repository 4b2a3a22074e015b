#pragma once
// The normal mode's own part of an interrupted battle: the sheet's configuration, the treasures still to
// place, the floor, the last floor, the pattern bag and the pattern drawn last. Saved as an array of 6;
// a reader takes the elements present and leaves the rest.
#include "lib/orm/VTreasure.h"
#include "reversi/battle/board/BoardConfig.h"
#include "reversi/quest/data/SaveForm.h"

#include <cstdint>
#include <vector>

namespace reversi::battle::mode {

class NormalState {
public:
    board::BoardConfig config;
    std::vector<lib::orm::VTreasure> treasures;
    uint32_t floor = 1;
    uint32_t floorMax = 0;
    std::vector<uint32_t> patternBag; // front first
    uint32_t patternId = 0;

    void msgpack_pack(quest::data::saveform::Packer& packer) const;
    // Throws msgpack::type_error for anything but an array of these elements.
    void msgpack_unpack(const msgpack::object& object);

private:
    static constexpr uint32_t kPackedFields = 6;
};

} // namespace reversi::battle::mode
