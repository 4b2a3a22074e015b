#pragma once
// Master records on a temporary writable folder, written where the local record files are looked up, so that
// the battle's caches read them as they read downloaded master data.
#include "reversi/DataFixture.h"

#include "lib/orm/MStageEnemyDeck.h"

#include <array>
#include <filesystem>
#include <string>

namespace reversi::battle::testing {

class MasterRecords : public reversi_test::DataFixture {
protected:
    // Writes the record of table `Record` as the local record file of row `id`.
    template <class Record>
    void WriteRecord(const Record& record, unsigned long long id) const {
        storeMaster(record, id);
    }
    // Writes the stage enemy deck `deckId` with the enemy units of its five slots (0: empty) and thinking `ai`.
    void WriteEnemyDeck(unsigned deckId, const std::array<unsigned, 5>& slots, unsigned ai) const {
        lib::orm::MStageEnemyDeck deck;
        deck.setMStageEnemyDeckId(deckId);
        deck.setMEnemyAiId(ai);
        deck.setMStageEnemyUnitId1(slots[0]);
        deck.setMStageEnemyUnitId2(slots[1]);
        deck.setMStageEnemyUnitId3(slots[2]);
        deck.setMStageEnemyUnitId4(slots[3]);
        deck.setMStageEnemyUnitId5(slots[4]);
        WriteRecord(deck, deckId);
    }
    // Removes the local record file of row `id`, so that a second read would fail.
    template <class Record>
    void EraseRecord(unsigned long long id) const {
        std::filesystem::remove(writable() + "master_data/" + std::string(Record::TABLE_NAME) + "/" +
                                std::to_string(id) + ".dat");
    }
};

} // namespace reversi::battle::testing
