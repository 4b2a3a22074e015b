#pragma once
// The player, units, decks and assistor candidates of the deck and assistor choice tests: three units (the
// first at its level cap), five decks of which deck 2 is full and deck 3 holds only its leader, a cost
// capacity of 40, and two candidates, a partner with a leader skill and a guest.
#include <memory>

#include "../../FramePlayerData.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VAssistorMain.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/unit/MasterRecords.h"

namespace reversi::scene::frame::contents::quest::modal::fixtures {

constexpr unsigned LEADER_SKILL = 7;
constexpr long long PARTNER_ID = 9001;
constexpr long long GUEST_ID = 9002;

struct Masters : reversi_test::UnitFixture {
    void TestBody() override {}
    void open() { UnitFixture::SetUp(); }
    void close() { UnitFixture::TearDown(); }
    using UnitFixture::storeLeaderSkill;
    using UnitFixture::storeUnit;
};

inline lib::orm::GameDataManager::Rows candidates() {
    lib::orm::GameDataManager::Rows rows;
    auto partner = std::make_unique<lib::orm::VAssistorMain>();
    partner->setTPlayerMainId(PARTNER_ID);
    partner->setPlayerType(SelectAssistor::PLAYER_TYPE_PARTNER);
    partner->setNickName("Ayla");
    partner->setPlayerLevel(12);
    partner->setMUnitMainId(2);
    partner->setLevel(50);
    partner->setHp(300);
    partner->setRecovery(40);
    partner->setMUnitLeaderskillId(LEADER_SKILL);
    rows.push_back(std::move(partner));
    auto guest = std::make_unique<lib::orm::VAssistorMain>();
    guest->setTPlayerMainId(GUEST_ID);
    guest->setPlayerType(2);
    guest->setNickName("Bram");
    guest->setPlayerLevel(3);
    guest->setMUnitMainId(3);
    guest->setLevel(49);
    rows.push_back(std::move(guest));
    return rows;
}

// Writes the masters and holds the tables; true when the player's units and decks loaded.
inline bool holdChoiceData(const Masters& masters) {
    using player::data::deck::DeckSingleton;
    using player::data::unit::UnitSingleton;
    masters.storeLeaderSkill(LEADER_SKILL);
    lib::orm::GameDataManager::Rows units;
    for (unsigned n = 1; n <= 3; ++n) {
        masters.storeUnit(n, {.hp = 100 * n});
        auto unit = std::make_unique<lib::orm::VPlayerUnit>();
        unit->setTPlayerUnitId(n);
        unit->setMUnitMainId(n);
        unit->setLevel(n == 1 ? 50 : n);
        unit->setCost(5 * n);
        unit->setHp(100 * n);
        unit->setRecovery(10 * n);
        units.push_back(std::move(unit));
    }
    auto* data = lib::orm::GameDataManager::GetInstance();
    data->SetTempOrmData("v_player_unit", std::move(units));
    frame::fixtures::sendFiveDecks(1);
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setCostCapacity(40);
    players.push_back(std::move(player));
    data->SetTempOrmData("v_player_main", std::move(players));
    data->SetTempOrmData("v_assistor_main", candidates());
    if (!UnitSingleton::GetInstance()->LoadFromGameDataManager()) return false;
    if (!DeckSingleton::GetInstance()->LoadFromGameDataManager()) return false;
    for (int slot = 1; slot <= 3; ++slot) DeckSingleton::GetInstance()->ChangeDeckUnit(2, slot, slot);
    DeckSingleton::GetInstance()->ChangeDeckUnit(3, 1, 1);
    return true;
}

} // namespace reversi::scene::frame::contents::quest::modal::fixtures
