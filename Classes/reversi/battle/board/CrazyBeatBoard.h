#pragma once
// The board of the ten-second beat mode: a battle board whose layout is one of thirty maps of one of six
// patterns, the pattern drawn with the weights of a beat probability record, turned by a random number of
// quarter turns. It carries no obstacles and no treasures.
//
// Pattern and map come from the system generator, the turn from a look at the shared random source's next
// value without drawing it: peers may play different numbers of beat boards, so none of this may consume a
// shared draw.
#include "reversi/battle/board/Board.h"

#include <array>
#include <cstdint>

namespace reversi::battle::board {

class CrazyBeatBoard : public Board {
public:
    static const std::string kBeatTilemapPath;
    static constexpr unsigned kPatternCount = 6;
    static constexpr unsigned kMapsPerPattern = 30;
    static constexpr unsigned kQuarterTurns = 4;

    explicit CrazyBeatBoard(int32_t probabilityId) : beatProbabilityId(probabilityId) {}
    ~CrazyBeatBoard() override;

    using Board::CreateTilemapInfo;
    // A layout drawn with the weights of the record; null (one log line) when the record is missing, its
    // weights sum to 0 or the drawn map cannot be read.
    std::unique_ptr<Layout> CreateTilemapInfo(int probabilityId);
    // Places the drawn layout's starting discs, turned; false when no layout could be drawn.
    bool OnCreate() override;
    void SetGimmickObstacle() override {}
    Treasures SetGimmickTreasure(Treasures /*treasures*/) override { return {}; }

    int32_t GetBeatProbabilityId() const { return beatProbabilityId; }
    // The pattern (1 to 6) that a draw `r` picks under running sums of the weights; 0 when they sum to 0.
    static unsigned PickPattern(const std::array<uint32_t, kPatternCount>& weights, uint64_t r);

private:
    int32_t beatProbabilityId;
};

} // namespace reversi::battle::board
