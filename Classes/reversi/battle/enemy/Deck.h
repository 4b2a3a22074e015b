#pragma once
// A plain copy of a stage enemy deck.
#include <array>
#include <cstdint>

namespace reversi::battle::enemy {

namespace stage {
class MasterStageEnemyDeck;
}

class Deck {
public:
    static constexpr std::size_t kSlotCount = 5;

    Deck() = default;
    void init() { *this = Deck(); }
    void SetDataFromStageEnemyDeck(const stage::MasterStageEnemyDeck& record);

    unsigned GetEnemyAiId() const { return enemyAiId; }
    unsigned GetStageEnemyDeckId() const { return stageEnemyDeckId; }
    // The unit ids of slots 1 to 5; 0 for an empty slot.
    const std::array<unsigned, kSlotCount>& GetStageEnemyUnitIds() const { return stageEnemyUnitIds; }
    int64_t GetUpdatedAt() const { return updatedAt; }
    int64_t GetCreatedAt() const { return createdAt; }

private:
    unsigned enemyAiId = 0;
    unsigned stageEnemyDeckId = 0;
    std::array<unsigned, kSlotCount> stageEnemyUnitIds{};
    int64_t updatedAt = 0;
    int64_t createdAt = 0;
};

} // namespace reversi::battle::enemy
