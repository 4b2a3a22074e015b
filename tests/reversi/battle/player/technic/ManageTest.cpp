/*
 * Checks how beats earn technic points, how the points fill a capped gauge, and which beats a
 * board position yields. Values come from constant rows in thousandths, are cut to whole points
 * and then raised by the participant's effects before they are added. The first fixture works on
 * numbers alone, the second opens real boards from tile maps. The point cap, the constants and the
 * clock are shared by the whole process, so the fixtures put back the ones they change.
 */
#include "reversi/battle/board/BoardFixture.h"

#include "engine/core/WallClock.h"
#include "lib/orm/MConstMain.h"
#include "reversi/battle/MasterRecords.h"
#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/player/technic/Owner.h"
#include "reversi/constant/ConstantSingleton.h"

namespace reversi::battle::player::technic::testing {
namespace {

using Beat = Manage::E_Beat_Type;
using EffectData = effect::data::master::EffectData;
using EffectSource = effect::data::EffectSource;

// Serves as both the owner of the effects and the owner the technic manager questions. The public
// fields let a test change the answers between two calls, and GetTechnicEffectManage returns the
// participant's own effects, which is how an effect added by Boost reaches the points.
class Participant : public effect::AbstractOwner, public Owner {
public:
    Participant() : effect::AbstractOwner(E_EffectOwnerType::Player) {}
    bool IsCom() const override { return com; }
    bool HasBoardAdvantage() const override { return advantage; }
    bool HasAllColor() const override { return allColor; }
    uint32_t GetUniquePlayerCountOfGroup() const override { return persons; }
    const effect::Manage* GetTechnicEffectManage() const override { return GetEffectManage(); }

    bool com = false;
    bool advantage = false;
    bool allColor = false;
    uint32_t persons = 1;
};

// The local record file of a constant row.
std::string ConstantRecord(unsigned id, int value) {
    lib::orm::MConstMain row;
    row.setMConstMainId(id);
    row.setConstIntValue(value);
    // createMessagePack hands over an array that the caller must release with delete[], so the
    // bytes are copied into the string first.
    unsigned char* data = nullptr;
    unsigned size = 0;
    row.createMessagePack(&data, &size);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return bytes;
}

class Technic : public battle::testing::MasterRecords {
protected:
    void SetUp() override {
        MasterRecords::SetUp();
        // The cap is static and outlives the Manage object. It is set both here and in TearDown,
        // since a multiplayer cap left by one test would change the results of the next.
        Manage::SetMaxTechnicPoint(Manage::kSoloMaxTechnicPoint);
        // Some values are deliberately not full thousands: 2500 must count as 2 points and 999 as
        // none.
        for (const auto& [id, value] : std::map<unsigned, int>{{19, 7000},
                                                               {20, 2500},
                                                               {21, 3000},
                                                               {22, 4000},
                                                               {23, 5000},
                                                               {24, 6000},
                                                               {25, 1000},
                                                               {26, 1500},
                                                               {27, 2000},
                                                               {28, 999},
                                                               {29, 1000},
                                                               {30, 2000},
                                                               {31, 3000}}) {
            lib::orm::MConstMain row;
            row.setMConstMainId(id);
            row.setConstIntValue(value);
            WriteRecord(row, id);
        }
    }
    void TearDown() override {
        constant::ConstantSingleton::Destroy();
        Manage::SetMaxTechnicPoint(Manage::kSoloMaxTechnicPoint);
        engine::wallclock::reset();
        MasterRecords::TearDown();
    }
    // Adds a stacking effect on technic points; a fixed value adds points and a relative one
    // multiplies by thousandths. The source receives only a raw pointer to its data, so records
    // has to keep the data alive. Growth of the vector moves the unique_ptrs but not the objects
    // they point to.
    EffectSource* Boost(uint32_t reference, int32_t value) {
        auto data = std::make_unique<EffectData>();
        data->setEffectType(EffectData::TechnicPointUp);
        data->setOverrideType(EffectData::OverrideStack);
        data->setValueReferenceType(reference);
        data->setValue(value);
        records.push_back(std::move(data));
        return participant.GetEffectManage()->Add(std::make_unique<EffectSource>(records.back().get(),
                                                                                 console::board::cell::Cell::First,
                                                                                 EffectSource::TakeSkill, nullptr),
                                                  false);
    }

    // Declared before technic because technic is built with its address.
    Participant participant;
    Manage technic{&participant};
    std::vector<std::unique_ptr<EffectData>> records;
};

TEST_F(Technic, PointsAreWholeAndCappedAndTheLevelMultiplies) {
    EXPECT_TRUE(technic.Init());
    EXPECT_FALSE(Manage(nullptr).Init());
    technic.SetTechnicPoint(99);
    // The return value is the amount asked for, not what fitted: 99 + 5.9 passes the cap, so the
    // gauge stops at 100 while 5.9 comes back.
    EXPECT_EQ(technic.AddTechnicPoint(5.9), 5.9);
    EXPECT_EQ(technic.GetTechnicPoint(), 100u);
    EXPECT_TRUE(technic.HasLevelUp());
    EXPECT_EQ(technic.GetTechnicLevel(), 1u);
    EXPECT_TRUE(technic.IsTechnicPointMax());
    technic.AddTechnicPoint(30);
    EXPECT_EQ(technic.GetTechnicPoint(), 100u);
    technic.Reset();
    EXPECT_FALSE(technic.HasLevelUp());

    // Setting clamps at both ends: -5 becomes 0 and 250 becomes 100.
    technic.SetTechnicPoint(-5);
    EXPECT_EQ(technic.GetTechnicPoint(), 0u);
    technic.SetTechnicPoint(250);
    EXPECT_EQ(technic.GetTechnicPoint(), 100u);
    // The fraction is lost when the value is stored, not when it is read. Had 42.9 been kept,
    // adding 0.5 would give 43.4 and the next check would read 43.
    technic.SetTechnicPoint(42.9);
    EXPECT_EQ(technic.GetTechnicPoint(), 42u);
    technic.AddTechnicPoint(0.5);
    EXPECT_EQ(technic.GetTechnicPoint(), 42u) << "truncated";
    EXPECT_FALSE(technic.HasLevelUp());

    // A multiplayer participant never leaves level 0.
    Manage::SetMaxTechnicPoint(Manage::kMultiplayMaxTechnicPoint);
    // The multiplayer cap is 25, so even 500 more points leave a full gauge without a level.
    technic.AddTechnicPoint(500);
    EXPECT_EQ(technic.GetTechnicPoint(), 25u);
    EXPECT_EQ(technic.GetTechnicLevel(), 0u);
    EXPECT_FALSE(technic.HasLevelUp());
    EXPECT_EQ(Manage::GetTechnicMagnification(technic.GetTechnicLevel()), 1.0);

    // Each level adds 0.5 until level 8 reaches 5.0; higher levels stay there.
    const double magnifications[] = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0, 5.0};
    for (unsigned level = 0; level < std::size(magnifications); ++level) {
        EXPECT_EQ(Manage::GetTechnicMagnification(level), magnifications[level]) << level;
    }
}

TEST_F(Technic, ABeatIsWorthItsConstantInWholeThousandthsRaisedByEffects) {
    // The constant 2500 is cut to 2 before any effect applies.
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::Corner, &participant), 2.0);
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::TimingBeatLow, &participant), 0.0) << "999 thousandths";
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::Fast, &participant), 7.0);
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::BoardSynchro, &participant), 0.0) << "one person synchronises nothing";
    // Two, three and four persons each have a constant, and a fifth person earns nothing. Three
    // persons get 1500 thousandths, which again counts as 1.
    const struct {
        uint32_t persons;
        double points;
    } synchro[] = {{2, 1.0}, {3, 1.0}, {4, 2.0}, {5, 0.0}};
    for (const auto& c : synchro) {
        participant.persons = c.persons;
        EXPECT_EQ(Manage::GetTechnicPoint(Manage::BoardSynchro, &participant), c.points) << c.persons;
    }

    // The fixed effect comes first and the relative one works on the sum: 2 + 3 = 5, then 5 x 1.5
    // = 7.5. Unlike the constant, the raised value keeps its fraction.
    Boost(EffectData::ValueFixed, 3);
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::Corner, &participant), 5.0);
    Boost(EffectData::ValueRelative, 1500);
    EXPECT_EQ(Manage::GetTechnicPoint(Manage::Corner, &participant), 7.5);
    EXPECT_EQ(technic.AddTechnicPointByType(Manage::Corner), 7.5);
    EXPECT_EQ(technic.AddTechnicPointByType(Manage::Corner), 7.5);
    EXPECT_EQ(technic.GetTechnicPoint(), 14u) << "each sum is truncated: 7.5 gives 7, then 14.5 gives 14";
    // The count by type goes up with each beat, while the type count sees two corners as one type.
    EXPECT_EQ(technic.GetObtainTechnicCount(Manage::Corner), 2);
    EXPECT_EQ(technic.GetObtainTechnicCount(Manage::Line), 0);
    EXPECT_EQ(technic.GetObtainTechnicTypeCount(), 1u);
}

TEST_F(Technic, TimingBeatsGradeTheRingAndReportTheBestGradeSoFar) {
    // A smaller ring scale is a better grade. The pairs sit on both sides of each limit: 1.001 is
    // still the best grade and 1.0011 the second, 1.751 the second and 1.76 the third, 3.251 the
    // third and 3.26 the lowest.
    const struct {
        float scale;
        Beat grade;
    } grades[] = {{0.5F, Manage::TimingBeatBest},      {1.001F, Manage::TimingBeatBest},
                  {1.0011F, Manage::TimingBeatSecond}, {1.751F, Manage::TimingBeatSecond},
                  {1.76F, Manage::TimingBeatThird},    {3.251F, Manage::TimingBeatThird},
                  {3.26F, Manage::TimingBeatLow}};
    for (const auto& c : grades) {
        // A new manager for each scale keeps earlier grades out. The grade is read from the
        // counts, because GetTimingBeatType returns the best so far and not the grade of this
        // beat.
        Manage fresh(&participant);
        fresh.GetTimingBeatType(c.scale);
        EXPECT_EQ(fresh.GetObtainTechnicCount(c.grade), 1) << c.scale;
    }

    participant.com = true; // the computer earns these too
    for (int i = 0; i < 3; ++i) EXPECT_EQ(technic.GetTimingBeatType(1.0F), Manage::TimingBeatBest);
    // Each best grade multiplies the bonus by 1.2, so three give 1.2 x 1.2 x 1.2 = 1.728. Each is
    // also worth 3 points, hence the 9 below.
    EXPECT_FLOAT_EQ(technic.GetTimingBeatBonus(), 1.728F);
    EXPECT_EQ(technic.GetTechnicPoint(), 9u);
    // Scale 1.5 is only the second grade. It multiplies the bonus by 1.1, but the reported grade
    // does not drop.
    EXPECT_EQ(technic.GetTimingBeatType(1.5F), Manage::TimingBeatBest) << "the best grade so far";
    EXPECT_FLOAT_EQ(technic.GetTimingBeatBonus(), static_cast<float>(1.728F * 1.1));
    technic.GetTimingBeatType(9.0F);
    EXPECT_FLOAT_EQ(technic.GetTimingBeatBonus(), static_cast<float>(1.728F * 1.1)) << "the lowest grade adds nothing";
    // Clearing the counts also forgets the best grade, so scale 2.0 now reports its own third
    // grade.
    technic.ResetObtainTechnicCount();
    EXPECT_EQ(technic.GetTimingBeatType(2.0F), Manage::TimingBeatThird);
    technic.Reset();
    EXPECT_EQ(technic.GetTimingBeatBonus(), 1.0F);
    EXPECT_TRUE(technic.GetObtainTechnicCountMap().empty());
}

TEST_F(Technic, ThinkingTimeRunsOnTheWallClock) {
    // A frozen clock makes the differences exact, so the test needs no waiting and no tolerance.
    engine::wallclock::freezeAt(1000.0);
    EXPECT_EQ(technic.GetElapsedThinkTime(), 0.0);
    technic.StartMeasureThinkTime();
    engine::wallclock::freezeAt(1002.5);
    EXPECT_EQ(technic.GetElapsedThinkTime(), 2.5);
    technic.StopMeasureThinkTime();
    engine::wallclock::freezeAt(1010.0);
    // Stopping fixes the measured span: the clock moves on to 1010, yet the result stays at 1002.5
    // - 1000 = 2.5.
    EXPECT_EQ(technic.GetElapsedThinkTime(), 2.5);
    technic.ResetMeasureThinkTime();
    EXPECT_EQ(technic.GetElapsedThinkTime(), 0.0);
}

// Runs the beat checks against boards read from tile maps. It rests on the board fixture rather
// than MasterRecords, so it writes the constant records itself, as signed files.
class TechnicBoard : public board::testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        for (const auto& [id, value] :
             std::map<unsigned, int>{{20, 2000}, {21, 3000}, {22, 4000}, {23, 5000}, {24, 6000}}) {
            WriteSigned("master_data/m_const_main/" + std::to_string(id) + ".dat", ConstantRecord(id, value));
        }
    }
    void TearDown() override {
        constant::ConstantSingleton::Destroy();
        BoardFixture::TearDown();
    }
    // Writes the rows as the stage's tile map and loads the board from it. Every call overwrites
    // the same file, so a test can open several boards as long as it opens them one after another.
    bool Open(board::Board& board, const board::testing::Rows& rows, const std::string& sizeType = "8x8") {
        WriteSigned(board::Board::kQuestTilemapPath + "data/" + std::to_string(board::testing::kArea) + "/" +
                        std::to_string(board::testing::kStageNo) + "/1/1.tmx",
                    board::testing::LayoutXml(rows, 0, sizeType));
        return board.Init(stage, Selection(1, 1, true));
    }

    Participant participant;
    Manage technic{&participant};
};

TEST_F(TechnicBoard, ALongLineEarnsOnceForEachDirectionOfTheSizeLessTwo) {
    // A direction pays 3 points when the move turns exactly the board size less two. On 8x8, h1
    // turns six pieces and earns 3, while g1 turns five and earns nothing; on 6x6, four are
    // enough. In the last case h1 turns six to the left and six downwards, so 2 x 3 = 6.
    const struct {
        board::testing::Rows rows;
        std::string sizeType;
        const char* move;
        double points;
    } cases[] = {
        {{"PEEEEEE.", "........", "........", "........", "........", "........", "........", "........"},
         "8x8",
         "h1",
         3},
        {{"PEEEEE..", "........", "........", "........", "........", "........", "........", "........"},
         "8x8",
         "g1",
         0},
        {{"PEEEE...", "........", "........", "........", "........", "........", "........", "........"},
         "6x6",
         "f1",
         3},
        {{"PEEEEEE.", ".......E", ".......E", ".......E", ".......E", ".......E", ".......E", ".......P"},
         "8x8",
         "h1",
         6},
    };
    for (const auto& c : cases) {
        board::Board board;
        ASSERT_TRUE(Open(board, c.rows, c.sizeType));
        Manage fresh(&participant);
        EXPECT_EQ(fresh.CheckBeatLine(&board, board::Board::Point(c.move)), c.points) << c.move << " " << c.sizeType;
        participant.com = true;
        EXPECT_EQ(fresh.CheckBeatLine(&board, board::Board::Point(c.move)), 0.0) << "never for the computer";
        participant.com = false;
    }
}

TEST_F(TechnicBoard, CornersPassesAndSheetBeats) {
    board::Board board;
    // The human side moves first and has no move; the enemy has one: a pass, not the end of the game.
    ASSERT_TRUE(
        Open(board, {"EP......", "........", "........", "........", "........", "........", "........", "........"}));
    EXPECT_EQ(technic.CheckBeatPass(&board), 4.0);
    // The corner check goes by the square alone: a8 is a corner that this move string names, and
    // d5 is not.
    EXPECT_EQ(technic.CheckBeatCorner(&board, board::Board::Point("a8")), 2.0);
    EXPECT_EQ(technic.CheckBeatCorner(&board, board::Board::Point("d5")), 0.0);
    EXPECT_EQ(technic.CheckBeatBoardAdvantage(&board), 0.0);
    // These two beats depend on what the participant answers, not on the pieces, so switching the
    // flags is enough to earn them on the same board.
    participant.advantage = true;
    participant.allColor = true;
    EXPECT_EQ(technic.CheckBeatBoardAdvantage(&board), 5.0);
    EXPECT_EQ(technic.CheckBeatAllColor(&board), 6.0);
    EXPECT_EQ(technic.CheckBeatFast(), 0.0);
    // Pass, corner, board advantage and all colours were earned. The checks that returned 0 left
    // no entry.
    EXPECT_EQ(technic.GetObtainTechnicTypeCount(), 4u);
    participant.com = true;
    EXPECT_EQ(technic.CheckBeatAllColor(&board), 0.0);
    EXPECT_EQ(technic.CheckBeatCorner(&board, board::Board::Point("a8")), 0.0);

    // With the two pieces swapped, the side to move can capture by playing c1, so there is no
    // pass.
    board::Board moving;
    participant.com = false;
    ASSERT_TRUE(
        Open(moving, {"PE......", "........", "........", "........", "........", "........", "........", "........"}));
    EXPECT_EQ(technic.CheckBeatPass(&moving), 0.0) << "the side to move can play";
}

} // namespace
} // namespace reversi::battle::player::technic::testing
