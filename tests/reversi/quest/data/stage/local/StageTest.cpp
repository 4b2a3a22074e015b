// The stage's save form, which carries a battle across a restart.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "reversi/quest/data/battle/local/Result.h"
#include "reversi/quest/data/stage/local/Stage.h"

namespace {

using namespace reversi::quest::data;

// Gives the save form as a string, so that two values can be compared by their bytes.
template <class Value>
std::string packed(const Value& value) {
    msgpack::sbuffer buffer;
    saveform::Packer packer(buffer);
    value.msgpack_pack(packer);
    return {buffer.data(), buffer.size()};
}

template <class Value>
void unpackInto(const std::string& bytes, Value& value) {
    // The handle owns the memory behind the unpacked object, so it has to live until
    // msgpack_unpack has returned.
    const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    value.msgpack_unpack(handle.get());
}

// Puts something in each list and map, since an empty one would round trip even if its elements
// were not handled.
stage::local::Stage sampleStage() {
    stage::local::Stage stage;
    stage.mStageMain.setMStageMainId(1001);
    // Up to 31 bytes, msgpack keeps a string's length in the type byte; a longer one takes a
    // separate length field.
    stage.mStageMain.setName("The long corridor of mirrors and a name longer than thirty-two bytes");
    stage.stageStart.vPlayerStage.setMStageMainId(1001);
    lib::orm::VTreasure treasure;
    treasure.setFloorId(2);
    treasure.setDuplicateNum(2);
    stage.stageStart.vTreasureList = {treasure};
    stage.stageStart.vStagePlayerEnemyList.resize(2);
    lib::orm::VFloor floor;
    floor.setFloorId(2);
    floor.setBoardMax(3);
    stage.stageStart.vFloorMap[2] = floor;
    stage.stageStart.vEnemyRoutineMap[9].resize(2);
    stage.stageStart.vFloorGimmickMap[2].resize(1);
    stage.stageStart.vAdviceMain.setComment("角を取れ");
    stage.floor = 2;
    stage.friendLeaderId = 9000000000LL;
    return stage;
}

TEST(StageSaveForm, RoundTripsEveryMember) {
    const stage::local::Stage stage = sampleStage();
    const std::string bytes = packed(stage);
    // msgpack writes a short array as 0x90 plus its length. The cast is needed because a signed
    // char would hold 0x94 as -108.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x94) << "an array of 4";

    stage::local::Stage read;
    unpackInto(bytes, read);
    // Equal bytes cannot reveal a member that packing itself leaves out, so some members are also
    // read directly below.
    EXPECT_EQ(packed(read), bytes);
    EXPECT_EQ(read.floor, 2u);
    EXPECT_EQ(read.friendLeaderId, 9000000000LL);
    EXPECT_EQ(read.GetAdviceComment(), "角を取れ");
    EXPECT_EQ(read.stageStart.vFloorMap.at(2).getBoardMax(), 3u);
    EXPECT_EQ(read.stageStart.vEnemyRoutineMap.at(9).size(), 2u);
}

TEST(StageSaveForm, AFormItRefusesLeavesTheValueAsItWas) {
    const stage::local::Stage stage = sampleStage();
    std::string bytes = packed(stage);
    const std::string cut = bytes.substr(0, bytes.size() / 2);
    msgpack::sbuffer wrong;
    // Has the right length of 4 but the wrong element types, so checking the array size alone
    // would not refuse it.
    msgpack::pack(wrong, std::vector<int>{1, 2, 3, 4});
    for (const std::string& foreign : {std::string(wrong.data(), wrong.size()), packed(battle::local::Result{})}) {
        // Starts from a filled stage, so a read that failed halfway would show up as changed
        // bytes.
        stage::local::Stage read = stage;
        EXPECT_THROW(unpackInto(foreign, read), msgpack::type_error);
        EXPECT_EQ(packed(read), bytes);
    }
    stage::local::Stage read;
    // Half a form already fails in msgpack::unpack, before the stage sees it, so the exception is
    // not the type_error above.
    EXPECT_ANY_THROW(unpackInto(cut, read));
}

TEST(StageSaveForm, TheResultRoundTrips) {
    battle::local::Result result;
    lib::orm::VTreasure treasure;
    treasure.setObjectId(77);
    // Two treasures, so that the check on index 1 proves more than the first was read.
    ASSERT_TRUE(result.Init({treasure, treasure}, battle::local::Result::Lost));
    battle::local::Result readResult;
    unpackInto(packed(result), readResult);
    EXPECT_EQ(readResult.status, battle::local::Result::Lost);
    ASSERT_EQ(readResult.treasureList.size(), 2u);
    EXPECT_EQ(readResult.treasureList[1].getObjectId(), 77u);
}

} // namespace
