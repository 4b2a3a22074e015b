/*
 * Builds unit rows from a few chosen stats, puts them in the game data table and gives access to
 * the unit cache. A test first stores the master rows, then sends the units, then loads the cache,
 * because loading joins each unit to its master.
 */
#pragma once
// Player units for the unit tests: rows of "v_player_unit" as the server sends them.
#include <memory>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/unit/MasterRecords.h"

namespace reversi_test {

// Tests name just the stats they care about, as in {.level = 3}. Designated initialisers must
// follow the order of declaration, so moving a field breaks the callers that name several.
struct PlayerUnitStats {
    unsigned master = 12;
    unsigned level = 1;
    unsigned element = 1;
    unsigned rarity = 3;
    unsigned attack = 100;
    bool favorite = false;
    long long createdAt = 0;
};

class PlayerUnitFixture : public UnitFixture {
protected:
    // Decks go together with the units, since they refer to units by id.
    void TearDown() override {
        reversi::player::data::unit::UnitSingleton::Destroy();
        reversi::player::data::deck::DeckSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        UnitFixture::TearDown();
    }
    // Skills and abilities are left unset; a test that needs them sets them on the returned row.
    static lib::orm::VPlayerUnit playerUnit(unsigned id, const PlayerUnitStats& stats = {}) {
        lib::orm::VPlayerUnit row;
        row.setTPlayerUnitId(id);
        row.setMUnitMainId(stats.master);
        row.setLevel(stats.level);
        row.setLevelFactor(100);
        row.setElement(stats.element);
        row.setRarity(stats.rarity);
        row.setAttack(stats.attack);
        row.setIsFavorite(stats.favorite);
        row.setCreatedAt(stats.createdAt);
        return row;
    }
    // Replaces the table only. The cache keeps its former units until LoadFromGameDataManager
    // runs, which lets a test compare the two.
    static void sendUnits(const std::vector<lib::orm::VPlayerUnit>& rows) {
        lib::orm::GameDataManager::Rows table;
        for (const auto& row : rows) table.push_back(std::make_unique<lib::orm::VPlayerUnit>(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(table));
    }
    // The service setting that lets battles keep a save set (version 1).
    static void allowBattleSaves() {
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(1);
        lib::orm::GameDataManager::Rows settings;
        settings.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));
    }
    static reversi::player::data::unit::UnitSingleton& units() {
        return *reversi::player::data::unit::UnitSingleton::GetInstance();
    }
};

} // namespace reversi_test
