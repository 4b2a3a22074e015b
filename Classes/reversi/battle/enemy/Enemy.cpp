/*
 * Assembles a stage's enemy deck from the master caches: the deck record is read first, since it
 * names the thinking settings and the units to copy. A missing deck ends the work at once, while
 * missing settings or units are logged and the rest is still built, so IsLoaded must be checked
 * before use.
 */
#include "reversi/battle/enemy/Enemy.h"

#include "engine/core/Log.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/MasterStageEnemyDeck.h"
#include "reversi/battle/enemy/stage/MasterStageEnemyUnit.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"

namespace reversi::battle::enemy {

Enemy::Enemy(unsigned /*stageEnemyDeckId*/, unsigned /*enemyAiId*/, unsigned /*stageEnemyUnitId*/) {}

Enemy::Enemy(unsigned stageEnemyDeckId) {
    const stage::MasterStageEnemyDeck* record =
        stage::DeckSingleton::GetInstance()->GetStageEnemyDeck(stageEnemyDeckId);
    if (!record) {
        engine::log::warning("Enemy: the stage enemy deck {} cannot be read", stageEnemyDeckId);
        return;
    }
    enemyAi = ComSingleton::GetInstance()->GetEnemyAi(record->getMEnemyAiId());
    enemyDeck = std::make_unique<Deck>();
    enemyDeck->SetDataFromStageEnemyDeck(*record);
    bool unitsRead = true;
    // CreateUnit stands left of the && so that it runs for every slot even after a failure, and
    // every unreadable unit is logged.
    for (const unsigned id : enemyDeck->GetStageEnemyUnitIds()) unitsRead = CreateUnit(id) && unitsRead;
    if (!enemyAi) engine::log::warning("Enemy: the enemy AI {} cannot be read", record->getMEnemyAiId());
    loaded = enemyAi && unitsRead;
}

Enemy::~Enemy() { Clear(); }

bool Enemy::CreateUnit(unsigned id) {
    // Units are keyed by id, not by slot: a deck of 7, 7, 9, 0, 0 gives three entries, 0, 7 and 9.
    if (units.count(id) != 0) return true;
    if (id == 0) {
        units.emplace(id, nullptr);
        return true;
    }
    const stage::MasterStageEnemyUnit* record = stage::UnitSingleton::GetInstance()->GetEnemyUnitById(id);
    if (!record) {
        engine::log::warning("Enemy: the stage enemy unit {} cannot be read", id);
        return false;
    }
    auto unit = std::make_unique<Unit>();
    unit->SetDataFromEnemyStageUnit(*record);
    units.emplace(id, std::move(unit));
    return true;
}

std::map<unsigned, Unit*> Enemy::GetEnemyUnit() const {
    std::map<unsigned, Unit*> copy;
    for (const auto& [id, unit] : units) copy.emplace(id, unit.get());
    return copy;
}

void Enemy::Clear() {
    enemyDeck.reset();
    units.clear();
}

} // namespace reversi::battle::enemy
