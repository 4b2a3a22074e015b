/*
 * Puts the player's units, deck and profile, the enemy masters and a one-floor stage in place
 * before each test, and clears the singletons behind them afterwards. The records refer to each
 * other by id: the profile names the current deck, the deck its units, the stage its enemy deck. A
 * test then sets up its manager from the stage and assistor members. For a resumed or a
 * multiplayer battle it first calls ResumeWithSavedUnits or SendMultiUnits, which SetUp leaves
 * out.
 */
#pragma once
// A player with a deck of two units, an assistor and one enemy deck stored as masters: enough for the
// participants of a solo or multiplayer battle to be set up from a stage.
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/TPlayerDeck.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/MultiManage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitRecords.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"

namespace reversi::battle::player::testing {

using Id = Object::E_Player_Id;
using Mode = Manage::E_Quest_Play_Mode;
// Joins the stage's enemy record to the deck master; both use this id.
inline constexpr unsigned kEnemyDeck = 70;

// Derived tests may change the stage or the assistor before they create participants, as both are
// filled anew for each test.
class ParticipantsSetUp : public reversi_test::PlayerUnitFixture {
protected:
    void SetUp() override {
        PlayerUnitFixture::SetUp();
        // Unit 12 is the assistor's and the one in the multiplayer rows; 1234 is the number in the
        // enemy unit's image.
        storeUnit(12);
        storeUnit(1234);
        std::vector<lib::orm::VPlayerUnit> rows;
        for (const unsigned id : {11U, 12U}) {
            // The attacks come to 110 and 120, so a test can tell from the value which unit it
            // sees.
            rows.push_back(playerUnit(id, {.attack = 10 * id}));
            rows.back().setHp(100);
        }
        sendUnits(rows);
        // The units are loaded before the decks that name them by id.
        ASSERT_TRUE(units().LoadFromGameDataManager());
        SendDecks();
        SendPlayer();
        WriteEnemy();
        stage.mStageMain.setMStageMainId(7);
        stage.mStageMain.setFloorMax(1);
        lib::orm::VStagePlayerEnemy record;
        record.setMStageEnemyDeckId(kEnemyDeck);
        // One floor with one enemy in sequence 1 is the smallest stage that sets up without a gap.
        record.setFloorId(1);
        record.setSequence(1);
        stage.stageStart.vStagePlayerEnemyList = {record};
        assistor.vAssistorMain.setMUnitMainId(12);
    }
    void TearDown() override {
        save::ControllerSingleton::Destroy();
        reversi::player::data::deck::DeckSingleton::Destroy();
        enemy::ComSingleton::GetInstance()->Clear();
        enemy::stage::DeckSingleton::GetInstance()->Clear();
        enemy::stage::UnitSingleton::GetInstance()->Clear();
        // The maximum is static and would carry over from a multiplayer test, so it goes back to
        // the solo value.
        technic::Manage::SetMaxTechnicPoint(Manage::SOLO_MAX_TECHNIC_POINT);
        PlayerUnitFixture::TearDown();
    }
    static void SendDecks() {
        lib::orm::GameDataManager::Rows table;
        auto row = std::make_unique<lib::orm::TPlayerDeck>();
        // The same id as the current deck in SendPlayer. Units 11 and 12 take the first two places
        // and the others stay unset.
        row->setDeckId(2);
        row->setTPlayerUnitId1(11);
        row->setTPlayerUnitId2(12);
        table.push_back(std::move(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(table));
        ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
    }
    static void SendPlayer() {
        auto self = std::make_unique<lib::orm::VPlayerMain>();
        self->setNickName("Hero");
        self->setTPlayerMainId(77);
        self->setCurrentDeckId(2);
        lib::orm::GameDataManager::Rows table;
        table.push_back(std::move(self));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(table));
    }
    // The deck leads to AI 7 and to unit 10, which has 50 hit points. Only the first unit place is
    // filled.
    void WriteEnemy() const {
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(7);
        storeMaster(ai, 7);
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(10);
        unit.setEnemyImage("1234");
        unit.setHp(50);
        storeMaster(unit, 10);
        lib::orm::MStageEnemyDeck deck;
        deck.setMStageEnemyDeckId(kEnemyDeck);
        deck.setMEnemyAiId(7);
        deck.setMStageEnemyUnitId1(10);
        storeMaster(deck, kEnemyDeck);
    }
    // A resuming battle whose room saved `rows` unit rows, attacks 20 and up.
    static void ResumeWithSavedUnits(unsigned rows) {
        // The save version is stored before the controller loads the set.
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(1);
        lib::orm::GameDataManager::Rows table;
        table.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(table));
        save::ControllerSingleton::Destroy();
        ASSERT_TRUE(save::ControllerSingleton::GetInstance()->Load(1, save::ControllerSingleton::E_Type::Battle));
        save::Battle& battle = *save::ControllerSingleton::GetInstance()->GetBattle();
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // The array header must announce exactly as many rows as the loop packs. With 3 rows the
        // attacks are 20, 21 and 22, apart from the 10 to 13 of SendMultiUnits, so a test can see
        // where a unit came from.
        packer.pack_array(rows);
        for (unsigned position = 0; position < rows; ++position) {
            lib::orm::VPlayerMultiplayUnit row;
            row.setMUnitMainId(12);
            row.setAttack(20 + position);
            row.msgpack_pack(packer);
        }
        ASSERT_TRUE(battle.Save(save::Battle::MultiUnit, buffer));
        ASSERT_TRUE(battle.SaveGeneralInformation());
        // Raised on the set that is open now; loading the controller again would give a new set
        // and lose the flag.
        battle.restoreFlag = true;
    }
    // A living unit row per position of a multiplayer group.
    static void SendMultiUnits() {
        lib::orm::GameDataManager::Rows table;
        for (unsigned position = 0; position < 4; ++position) {
            auto row = std::make_unique<lib::orm::VPlayerMultiplayUnit>();
            // Positions 0 to 3 get player units 100 to 103 with attacks 10 to 13. They share one
            // master unit, so the attack shows which position a unit was taken from.
            row->setTPlayerUnitId(100 + position);
            row->setMUnitMainId(12);
            row->setAttack(10 + position);
            row->setHp(100);
            table.push_back(std::move(row));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_multiplay_unit", std::move(table));
    }

    quest::data::stage::local::Stage stage;
    quest::data::assistor::local::Assistor assistor;
};

} // namespace reversi::battle::player::testing
