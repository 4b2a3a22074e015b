// The result screen's arithmetic and forms: the experience count-up's segments, the commit's parameters
// and the save form of its input.
#include <gtest/gtest.h>

#include "lib/orm/MPlayerLevel.h"
#include "reversi/DataFixture.h"
#include "reversi/player/data/level/ControllerSingleton.h"
#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::quest {
namespace {

using Segment = StageFinish::ExpAnimationData;

class StageFinishSegments : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        // The loaded level table lives in a singleton and would otherwise still be there for the
        // next test, which stores other thresholds.
        player::data::level::ControllerSingleton::Destroy();
        DataFixture::TearDown();
    }
    // Levels 1, 2, ... reached at the given total experience.
    void storeLevels(const std::vector<int64_t>& thresholds) const {
        // Index 0 is level 1, so the first threshold is the experience at which a player starts.
        for (size_t i = 0; i < thresholds.size(); ++i) {
            lib::orm::MPlayerLevel row;
            row.setMPlayerLevelId(static_cast<unsigned>(i + 1));
            row.setLevel(static_cast<unsigned>(i + 1));
            row.setExp(thresholds[i]);
            storeMaster(row, i + 1);
        }
    }
    // The total afterwards is worked out from the gain, but the levels are taken as given. The
    // caller must choose them to fit the thresholds stored before, with next equal to after at the
    // last level.
    static lib::orm::VPlayerResult result(unsigned before, int64_t total, int64_t exp, unsigned after, unsigned next) {
        lib::orm::VPlayerResult row;
        row.setBeforeLevel(before);
        row.setBeforeTotalExp(static_cast<int>(total));
        row.setExp(static_cast<int>(exp));
        row.setAfterLevel(after);
        row.setAfterTotalExp(static_cast<int>(total + exp));
        row.setNextLevel(next);
        return row;
    }
    static std::deque<Segment> build(const lib::orm::VPlayerResult& row, float& gauge) {
        // The table has to be loaded first, because BuildExpSegments takes no thresholds as
        // arguments. The range reaches to the next level, whose threshold closes the last
        // segment's span.
        player::data::level::ControllerSingleton::GetInstance()->Load(row.getBeforeLevel(), row.getNextLevel());
        return StageFinish::BuildExpSegments(row, gauge);
    }
    // The fields are compared in the order in which the braces in the tests list them: level,
    // span, start ratio, ratio gain, experience gained, experience already held in the level.
    static void expectSegment(const Segment& segment, const Segment& wanted) {
        EXPECT_EQ(segment.level, wanted.level);
        EXPECT_EQ(segment.levelSpan, wanted.levelSpan);
        EXPECT_FLOAT_EQ(segment.startRatio, wanted.startRatio);
        EXPECT_FLOAT_EQ(segment.ratioGain, wanted.ratioGain);
        EXPECT_EQ(segment.gained, wanted.gained);
        EXPECT_EQ(segment.startWithinLevel, wanted.startWithinLevel);
    }
};

TEST_F(StageFinishSegments, AGainAcrossTwoLevelsGivesOneSegmentPerLevelAndTheRest) {
    storeLevels({0, 100, 250, 450});
    // No gauge can stand at -1, so the later check proves that the call wrote the value.
    float gauge = -1;
    // The 300 points split into 100 for level 1, 150 for level 2 and the last 50 of level 3's 200,
    // a ratio of 0.25.
    const auto segments = build(result(1, 0, 300, 3, 4), gauge);
    ASSERT_EQ(segments.size(), 3u);
    expectSegment(segments[0], {1, 100, 0, 1, 100, 0});
    expectSegment(segments[1], {2, 150, 0, 1, 150, 0});
    expectSegment(segments[2], {3, 200, 0, 0.25f, 50, 0});
    EXPECT_FLOAT_EQ(gauge, 0);
}

TEST_F(StageFinishSegments, TheGaugeStartsWhereTheFirstSegmentDoesAndAThirdStillReachesTheLevel) {
    storeLevels({0, 300, 600});
    float gauge = -1;
    // The player starts 100 into a span of 300, a ratio of one third. Of the 250 gained, 200 fill
    // level 1 and the other 50 go into the 300 of level 2.
    const auto segments = build(result(1, 100, 250, 2, 3), gauge);
    ASSERT_EQ(segments.size(), 2u);
    expectSegment(segments[0], {1, 300, 1.0f / 3, 2.0f / 3, 200, 100});
    expectSegment(segments[1], {2, 300, 0, 50.0f / 300, 50, 0});
    EXPECT_FLOAT_EQ(gauge, 1.0f / 3) << "not the last segment's start";
    // In single precision the full segment reaches 1, so the level-up is not lost.
    EXPECT_GE(segments[0].startRatio + segments[0].ratioGain * 1.0f, 1.0f);
}

TEST_F(StageFinishSegments, AtTheLastLevelOrWithoutTheTableTheExperienceIsStillCounted) {
    storeLevels({0, 100});
    float gauge = -1;
    // Next equals after, so there is no span to divide by. The segment has span 0, a full gauge
    // and no movement, but still counts the 40 points.
    auto segments = build(result(2, 150, 40, 2, 2), gauge);
    ASSERT_EQ(segments.size(), 1u);
    expectSegment(segments[0], {2, 0, 1, 0, 40, 0});
    EXPECT_FLOAT_EQ(gauge, 1) << "a full gauge that no level follows";

    // Drops the loaded table. Levels 5 and 6 were not stored, so the load in build() has no rows
    // for them, and the gauge is empty instead of full.
    player::data::level::ControllerSingleton::Destroy();
    segments = build(result(5, 900, 70, 5, 6), gauge);
    ASSERT_EQ(segments.size(), 1u);
    expectSegment(segments[0], {5, 0, 0, 0, 70, 0});
    EXPECT_FLOAT_EQ(gauge, 0);
}

lib::orm::VTreasure treasure(unsigned id) {
    lib::orm::VTreasure row;
    row.setMStageTreasureId(id);
    row.setEffectType(9);
    return row;
}

TEST(StageFinishInput, TheCommitCountsTreasuresByAscendingIdAndNamesTheRoomOnlyWhenThereIsOne) {
    using Params = std::vector<StageFinish::RequestData>;
    StageFinish::PrepareData input;
    // The ids arrive as 7, 3, 7 and are sent as one of 3 and two of 7. The comparison covers the
    // order of the parameters too.
    input.result.Init({treasure(7), treasure(3), treasure(7)}, 2);
    input.clearTurn = 9;
    EXPECT_EQ(input.CommitParameters(), (Params{{"result_status", "2"},
                                                {"quest_play_mode", "1"},
                                                {"multi_flag", "0"},
                                                {"treasure_list[3]", "1"},
                                                {"treasure_list[7]", "2"},
                                                {"restore_flag", "0"},
                                                {"clear_turn", "9"}}));
    // Without treasures the treasure_list entries disappear altogether. The guest's mode turns
    // multi_flag to 1, and the room id comes last.
    input.result.Init({}, 1);
    input.playMode = StageFinish::MultiGuest;
    input.roomId = "r-12";
    input.restoreFlag = true;
    EXPECT_EQ(input.CommitParameters(), (Params{{"result_status", "1"},
                                                {"quest_play_mode", "3"},
                                                {"multi_flag", "1"},
                                                {"restore_flag", "1"},
                                                {"clear_turn", "9"},
                                                {"room_id", "r-12"}}));
}

TEST(StageFinishInput, TheSaveFormKeepsFiveFieldsAndDropsTheClearTurn) {
    StageFinish::PrepareData input;
    input.stage.mStageMain.setMStageMainId(2001);
    input.stage.mStageMain.setName("Ember Gate");
    input.result.Init({treasure(4)}, 2);
    input.roomId = "room";
    input.playMode = StageFinish::MultiHost;
    input.restoreFlag = true;
    // A value other than 0, so that the 0 read back below can tell a dropped field from a saved
    // one.
    input.clearTurn = 12;
    const std::string bytes = input.Pack();
    ASSERT_FALSE(bytes.empty());
    // In MessagePack a short array starts with 0x90 plus its length, so five fields give 0x95. A
    // sixth saved field would change this byte.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x95) << "an array of 5";
    // The handle owns the unpacked data, so it must outlive the reading of handle.get().
    const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    StageFinish::PrepareData read;
    read.msgpack_unpack(handle.get());
    EXPECT_EQ(read.stage.mStageMain.getMStageMainId(), 2001u);
    EXPECT_EQ(read.stage.mStageMain.getName(), "Ember Gate");
    ASSERT_EQ(read.result.treasureList.size(), 1u);
    EXPECT_EQ(read.result.treasureList[0].getMStageTreasureId(), 4u);
    EXPECT_EQ(read.roomId, "room");
    EXPECT_EQ(read.playMode, StageFinish::MultiHost);
    EXPECT_TRUE(read.restoreFlag);
    EXPECT_EQ(read.clearTurn, 0);
    // A record of another form is refused whole.
    const std::string broken("\x93\x01\x02\x03", 4);
    // Three small integers in an array are valid MessagePack, so unpacking succeeds here and the
    // refusal comes from the input's own reader.
    const msgpack::object_handle wrong = msgpack::unpack(broken.data(), broken.size());
    EXPECT_THROW(read.msgpack_unpack(wrong.get()), msgpack::type_error);
}

} // namespace
} // namespace reversi::scene::quest
