#pragma once
// One enemy deck of a stage assembled for the battle: its thinking settings, a copy of the deck and a copy of
// each of its units. The participants manager turns it into the computer's player and deck.
#include "reversi/battle/enemy/Deck.h"
#include "reversi/battle/enemy/Unit.h"

#include <map>
#include <memory>

namespace reversi::battle::enemy {

class MasterEnemyAi;

class Enemy {
public:
    // An empty enemy.
    Enemy(unsigned stageEnemyDeckId, unsigned enemyAiId, unsigned stageEnemyUnitId);
    // Assembles the enemy deck of that id; IsLoaded tells whether everything it names could be read.
    explicit Enemy(unsigned stageEnemyDeckId);
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;
    virtual ~Enemy();

    // The deck, its thinking settings and every unit it names were read; a battle is never set up otherwise.
    bool IsLoaded() const { return loaded; }
    MasterEnemyAi* GetEnemyAi() const { return enemyAi; }
    const Deck* GetEnemyDeck() const { return enemyDeck.get(); }
    // Stage enemy unit id to unit, in ascending id order; an empty slot gives the entry 0 to null.
    std::map<unsigned, Unit*> GetEnemyUnit() const;
    // Deletes the deck and every unit.
    void Clear();

private:
    // Adds the unit of that id unless it is there already; false when a named unit cannot be read.
    bool CreateUnit(unsigned id);

    MasterEnemyAi* enemyAi = nullptr; // not owned: the thinking-settings cache keeps it
    std::unique_ptr<Deck> enemyDeck;
    std::map<unsigned, std::unique_ptr<Unit>> units;
    bool loaded = false;
};

} // namespace reversi::battle::enemy
