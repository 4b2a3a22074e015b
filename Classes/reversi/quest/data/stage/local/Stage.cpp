/*
 * Holds the stage passed to the battle, builds a floor's shuffled treasure queue from the
 * stage-start data, and saves both records with the floor and friend leader. The shuffle advances
 * the shared random source, so when and how often it is called matters to peers.
 */
#include "reversi/quest/data/stage/local/Stage.h"

#include <cassert>
#include <utility>

#include "lib/RandomSingleton.h"

namespace reversi::quest::data::stage::local {

namespace {
constexpr uint32_t PACKED_FIELDS = 4;
}

std::deque<lib::orm::VTreasure> Stage::CreateRandomTreasureList(unsigned floorId) const {
    std::deque<lib::orm::VTreasure> treasures;
    for (const lib::orm::VTreasure& treasure : stageStart.vTreasureList) {
        if (treasure.getFloorId() != floorId) continue;
        // A duplicate_num of 0 leaves the treasure out.
        for (unsigned copy = 0; copy < treasure.getDuplicateNum(); ++copy) treasures.push_back(treasure);
    }
    // Written out by hand: every peer must draw the same values in the same order.
    for (std::size_t i = 1; i < treasures.size(); ++i) {
        const int j = lib::RandomSingleton::RandomShuffleGenerator(static_cast<int>(i + 1));
        assert(j >= 0 && static_cast<std::size_t>(j) <= i);
        std::swap(treasures[i], treasures[static_cast<std::size_t>(j)]);
    }
    return treasures;
}

void Stage::msgpack_pack(saveform::Packer& packer) const {
    packer.pack_array(PACKED_FIELDS);
    mStageMain.msgpack_pack(packer);
    stageStart.msgpack_pack(packer);
    packer.pack_uint32(floor);
    packer.pack_int64(friendLeaderId);
}

void Stage::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object, PACKED_FIELDS);
    // Filled separately, so a throw on a later field leaves this stage unchanged.
    Stage read;
    read.mStageMain.msgpack_unpack(fields.ptr[0]);
    read.stageStart.msgpack_unpack(fields.ptr[1]);
    read.floor = fields.ptr[2].as<unsigned>();
    read.friendLeaderId = fields.ptr[3].as<int64_t>();
    *this = std::move(read);
}

} // namespace reversi::quest::data::stage::local
