/*
 * Covers the beat board, which picks its map by weighted pattern and turns it by a value from the
 * shared random source. The tests write a probability record and the maps of chosen patterns, then
 * run Init and look at the discs. The shared source may be looked at but not advanced, so its pop
 * count is compared before and after. Obstacles and treasures, which the quest board would lay,
 * must leave no gimmick on this one.
 */
#include "BoardFixture.h"

#include <cstdlib>

#include "lib/orm/MBeatProbability.h"
#include "reversi/battle/board/CrazyBeatBoard.h"
#include "support/LogCapture.h"

namespace reversi::battle::board::testing {
namespace {

using Point = Board::Point;
using Weights = std::array<uint32_t, CrazyBeatBoard::kPatternCount>;
constexpr Board::E_State kFirst = console::board::cell::Cell::First;
constexpr Board::E_State kEmpty = console::board::cell::Cell::Empty;
constexpr int32_t kProbabilityId = 4;

// A human start on a2 (tile 0, 1) and the usual centre; obstacle layers the beat board must ignore.
const Rows kBeatLayout = {"#.......", "P.......", "........", "...PE...",
                          "...EP...", "........", "..v.....", "........"};

class CrazyBeat : public BoardFixture {
protected:
    // The six weights belong to patterns 1 to 6 in order, so weights[2] is the chance of pattern
    // 3. The record's bytes are copied before the array is freed.
    void WriteProbability(int32_t id, const Weights& weights) const {
        lib::orm::MBeatProbability record;
        record.setMBeatProbabilityId(static_cast<unsigned>(id));
        record.setPattern1Prob(weights[0]);
        record.setPattern2Prob(weights[1]);
        record.setPattern3Prob(weights[2]);
        record.setPattern4Prob(weights[3]);
        record.setPattern5Prob(weights[4]);
        record.setPattern6Prob(weights[5]);
        unsigned char* data = nullptr;
        unsigned size = 0;
        record.createMessagePack(&data, &size);
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        delete[] data;
        WriteSigned("master_data/m_beat_probability/" + std::to_string(id) + ".dat", bytes);
    }
    // Every map of one pattern, all alike.
    void WritePattern(unsigned pattern, const Rows& rows) const {
        // Maps are numbered from 1. All of them are written because the board may choose any, and
        // a missing one would fail Init.
        for (unsigned map = 1; map <= CrazyBeatBoard::kMapsPerPattern; ++map) {
            WriteSigned(CrazyBeatBoard::kBeatTilemapPath + "data/" + std::to_string(pattern) + "/" +
                            std::to_string(map) + ".tmx",
                        LayoutXml(rows, 1));
        }
    }
    // Seeds the shared source until its next value gives `turns` quarter turns.
    static void SeedForTurns(unsigned turns) {
        // Tries seeds 1, 2, 3 and so on until the front value has the wanted remainder. Peek
        // leaves that value in the queue, so it is still next when the board looks. There is no
        // upper limit: a remainder that cannot occur would loop for ever, so turns must be below
        // kQuarterTurns.
        for (unsigned seed = 1;; ++seed) {
            SeedRandom(seed);
            if (std::abs(lib::RandomSingleton::GetInstance()->Peek()) % CrazyBeatBoard::kQuarterTurns == turns) return;
        }
    }
};

// r must be below the sum of the weights. The pattern chosen is the first whose running sum
// exceeds r: for weights 2,0,0,0,0,1 the sums are 2,2,2,2,2,3, so r = 2 gives pattern 6. Patterns
// of weight 0 are passed over, and a sum of 0 gives 0, meaning no pattern.
TEST(CrazyBeatPattern, RunningSumsOfTheWeightsPickThePattern) {
    const struct {
        Weights weights;
        uint64_t r;
        unsigned pattern;
    } cases[] = {
        {{0, 0, 5, 0, 0, 0}, 0, 3}, {{0, 0, 5, 0, 0, 0}, 4, 3}, {{1, 1, 1, 1, 1, 1}, 0, 1}, {{1, 1, 1, 1, 1, 1}, 3, 4},
        {{1, 1, 1, 1, 1, 1}, 5, 6}, {{2, 0, 0, 0, 0, 1}, 2, 6}, {{0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CrazyBeatBoard::PickPattern(c.weights, c.r), c.pattern) << c.r;
}

TEST_F(CrazyBeat, DrawsFromWeightedPatternsWithoutTouchingTheSharedSource) {
    WriteProbability(kProbabilityId, {0, 0, 5, 0, 0, 0});
    WritePattern(3, kBeatLayout); // any other pattern or a map beyond 30 would be missing
    // Seeds the C library's own generator, which is separate from the shared source, so that draws
    // from it repeat from run to run.
    srand48(11);
    lib::RandomSingleton* random = lib::RandomSingleton::GetInstance();
    const int front = random->Peek();
    const int pops = random->GetPopCount();
    constexpr int kBoards = 20;
    for (int i = 0; i < kBoards; ++i) {
        CrazyBeatBoard board(kProbabilityId);
        ASSERT_TRUE(board.Init(stage, Selection(1, 1, true))) << i;
        board.SetGimmickObstacle();
        // Nothing comes back although nothing is placed, unlike on the quest board, where the rest
        // is returned.
        EXPECT_TRUE(board.SetGimmickTreasure(Board::Treasures(3)).empty());
        const auto cells = board.GetCellList();
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](auto* square) { return square->HasEmptyGimmick(); }));
        EXPECT_EQ(board.GetBlockedMask(), 0u);
        EXPECT_TRUE(board.HasMovable());
    }
    EXPECT_EQ(random->GetPopCount(), pops);
    // The front value is compared as well as the count, since refilling the queue could change one
    // and not the other.
    EXPECT_EQ(random->Peek(), front);
}

TEST_F(CrazyBeat, TheNextSharedValueTurnsTheLayout) {
    WriteProbability(kProbabilityId, {0, 0, 5, 0, 0, 0});
    WritePattern(3, kBeatLayout);
    // One turn takes tile x, y to y, 7 - x, so the start on a2, tile 0,1, lands on tile 1,7, which
    // is b8. The centre starts d4 and e5 move to d5 and e4, so the human still has 3 discs.
    const struct {
        unsigned turns;
        Point human;
        Point empty;
    } cases[] = {{0, Point("a2"), Point("b8")}, {1, Point("b8"), Point("a2")}};
    for (const auto& c : cases) {
        SeedForTurns(c.turns);
        // Read after seeding, because seeding replaces the source and its count.
        const int pops = lib::RandomSingleton::GetInstance()->GetPopCount();
        CrazyBeatBoard board(kProbabilityId);
        ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
        EXPECT_EQ(board.GetState(c.human), kFirst) << c.turns;
        EXPECT_EQ(board.GetState(c.empty), kEmpty) << c.turns;
        EXPECT_EQ(board.GetCountCell(kFirst), 3u) << c.turns;
        EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount(), pops) << "a look, never a draw";
    }
}

TEST_F(CrazyBeat, ABoardThatCannotChooseAPatternFails) {
    WriteProbability(kProbabilityId, {0, 0, 0, 0, 0, 0});
    // This record does yield a pattern, so the failure comes one step later, when the map is
    // looked for.
    WriteProbability(kProbabilityId + 1, {1, 0, 0, 0, 0, 0}); // pattern 1 has no maps
    const struct {
        const char* what;
        int32_t id;
    } cases[] = {{"weights sum to 0", kProbabilityId}, {"no map", kProbabilityId + 1}, {"no record", 99}};
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        CrazyBeatBoard board(c.id);
        EXPECT_FALSE(board.Init(stage, Selection(1, 1, true))) << c.what;
        EXPECT_EQ(board.GetTilemapInfo(), nullptr) << c.what;
        // Exactly one problem is logged wherever the choice fails, so a failed step must not be
        // reported again further up.
        EXPECT_EQ(log.problems(), 1u) << c.what;
    }
}

} // namespace
} // namespace reversi::battle::board::testing
