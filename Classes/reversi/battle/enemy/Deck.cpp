/*
 * Flattens a stage enemy deck record into plain values, turning its five numbered unit columns
 * into one array in slot order, so the copy no longer depends on the record.
 */
#include "reversi/battle/enemy/Deck.h"

#include "reversi/battle/enemy/stage/MasterStageEnemyDeck.h"

namespace reversi::battle::enemy {

void Deck::SetDataFromStageEnemyDeck(const stage::MasterStageEnemyDeck& record) {
    enemyAiId = record.getMEnemyAiId();
    stageEnemyDeckId = record.getMStageEnemyDeckId();
    stageEnemyUnitIds = {record.getMStageEnemyUnitId1(), record.getMStageEnemyUnitId2(), record.getMStageEnemyUnitId3(),
                         record.getMStageEnemyUnitId4(), record.getMStageEnemyUnitId5()};
    updatedAt = record.getUpdatedAt();
    createdAt = record.getCreatedAt();
}

} // namespace reversi::battle::enemy
