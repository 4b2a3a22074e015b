#pragma once
// The battle's cache of stage enemy decks by id, read from the local master records; emptied when the battle
// ends.
#include "reversi/RecordCache.h"
#include "reversi/battle/enemy/stage/MasterStageEnemyDeck.h"

#include <memory>

namespace reversi::battle::enemy::stage {

class DeckSingleton {
public:
    static DeckSingleton* GetInstance();

    bool LoadDataById(unsigned id) { return records.Load(id); }
    MasterStageEnemyDeck* GetStageEnemyDeck(unsigned id) { return records.Get(id); }
    void Clear() { records.Clear(); }

private:
    DeckSingleton() = default;

    static std::unique_ptr<DeckSingleton> instance;
    RecordCache<MasterStageEnemyDeck> records;
};

} // namespace reversi::battle::enemy::stage
