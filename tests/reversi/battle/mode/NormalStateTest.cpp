/*
 * Checks that the state of a normal mode can be saved with msgpack and restored, so that a resumed
 * game goes on with the pattern bag it had. The first test takes the state from a mode in play and
 * gives it to a new one; the second reads hand-packed forms that are shorter than the full one or
 * not an array.
 */
#include "reversi/battle/mode/NormalState.h"

#include "reversi/battle/mode/ModeFixture.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace reversi::battle::mode::testing {
namespace {

using NormalSave = ModeFixture;

// Packs and reads back through the state's own methods. The handle has to stay alive while the
// state is read from it.
NormalState RoundTrip(const NormalState& state) {
    msgpack::sbuffer buffer;
    quest::data::saveform::Packer packer(buffer);
    state.msgpack_pack(packer);
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    NormalState read;
    read.msgpack_unpack(handle.get());
    return read;
}

TEST_F(NormalSave, TheModesStateSurvivesASaveAndLetsTheBagGoOn) {
    Seat();
    PictureNormal played(StageWithFloors({{1, 4}, {2, 3}}), &participants, kOpening);
    ASSERT_TRUE(played.Init(true));
    // Draws one of floor 1's four patterns, which leaves three in the bag, so the saved bag is
    // neither full nor empty.
    played.LotPatternID(1);
    lib::orm::VTreasure treasure;
    treasure.setFloorId(1);
    treasure.setMStageTreasureId(9);
    treasure.setDuplicateNum(2);
    NormalState saved = played.GetSaveState();
    // Set on the saved copy alone, not in the mode, to give these members values worth comparing.
    saved.treasures = {treasure};
    saved.floorMax = 3;

    const NormalState read = RoundTrip(saved);
    EXPECT_EQ(read.config.floor, 1u);
    EXPECT_EQ(read.config.patternId, saved.config.patternId);
    EXPECT_TRUE(read.config.manFirst);
    ASSERT_EQ(read.treasures.size(), 1u);
    EXPECT_EQ(read.treasures[0].getMStageTreasureId(), 9u);
    EXPECT_EQ(read.treasures[0].getDuplicateNum(), 2u);
    EXPECT_EQ(read.floorMax, 3u);
    EXPECT_EQ(read.patternBag, saved.patternBag);
    EXPECT_EQ(read.patternId, saved.patternId);

    // A fresh mode given the saved state draws the rest of the same bag, and no random draw is made for it.
    PictureNormal resumed(StageWithFloors({{1, 4}, {2, 3}}), &participants, kOpening);
    resumed.RestoreSaveState(read);
    const int draws = PopCount();
    std::vector<uint32_t> rest;
    // The bound comes from the state that was read, because the bag of the resumed mode shrinks
    // with each draw.
    for (size_t i = 0; i < read.patternBag.size(); ++i) rest.push_back(resumed.LotPatternID(1));
    // The comparison includes the order: the ids must come out in the sequence in which the bag
    // was saved.
    EXPECT_EQ(rest, read.patternBag);
    EXPECT_EQ(PopCount(), draws);
    EXPECT_EQ(resumed.GetTreasures().size(), 1u);
}

TEST_F(NormalSave, AShortArrayLeavesTheLaterMembersAndAnotherFormIsRefused) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // The outer array holds three members: the config as an array of its own (floor 2, pattern 4,
    // and false), an empty treasure list, and floor 2.
    packer.pack_array(3);
    packer.pack_array(3);
    packer.pack_uint32(2);
    packer.pack_uint32(4);
    packer.pack(false);
    packer.pack_array(0);
    packer.pack_uint32(2);
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    NormalState read;
    // Set beforehand to show that a member beyond the end of the array keeps its old value.
    read.patternId = 7;
    read.msgpack_unpack(handle.get());
    EXPECT_EQ(read.config.floor, 2u);
    EXPECT_EQ(read.config.patternId, 4u);
    EXPECT_EQ(read.floor, 2u);
    EXPECT_EQ(read.patternId, 7u);

    // A packed string in place of the array makes the read throw.
    const msgpack::object_handle text = msgpack::unpack("\xa1x", 2);
    EXPECT_THROW(read.msgpack_unpack(text.get()), msgpack::type_error);
}

} // namespace
} // namespace reversi::battle::mode::testing
