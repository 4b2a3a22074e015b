/*
 * Builds master rows for units, abilities, skills and battle effects and stores them under their
 * ids, so that the singletons under test read them as they would real records. Rows refer to one
 * another by id alone, and nothing here checks that the target exists, which lets a test leave a
 * link broken on purpose. The singletons keep state for the whole process, so the fixture destroys
 * them after every test.
 */
#pragma once
// Small master records for the unit tests, written as local record files by the data fixture.
#include "lib/orm/MUnitAbility.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "lib/orm/MUnitLeaderskill.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/MUnitSkill.h"
#include "reversi/DataFixture.h"
#include "reversi/unit/BattleEffectSource.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi_test {

// The values a test may care about; the rest are fixed in unitRow. As a plain aggregate it takes
// designated initialisers, as in {.element = 4, .attack = 120}, which must follow the order of the
// fields.
struct UnitStats {
    unsigned rarity = 3;
    unsigned element = 1;
    unsigned race = 1;
    unsigned attack = 100;
    unsigned hp = 500;
    unsigned price = 100;
};

class UnitFixture : public DataFixture {
protected:
    // Drops the cached records and the installed effect source before the data fixture cleans up,
    // so no test sees records of the one before.
    void TearDown() override {
        reversi::unit::MasterUnitSingleton::Destroy();
        reversi::unit::MasterAbilitySingleton::Destroy();
        reversi::unit::SkillSingleton::Destroy();
        reversi::unit::LeaderSkillSingleton::Destroy();
        reversi::unit::BattleEffectSource::Uninstall();
        DataFixture::TearDown();
    }

    // Returns the row without storing it, so that a test can add skill or ability ids first and
    // then call storeMaster itself.
    static lib::orm::MUnitMain unitRow(unsigned id, const UnitStats& stats = {}) {
        lib::orm::MUnitMain row;
        row.setMUnitMainId(id);
        row.setName("unit " + std::to_string(id));
        row.setRarity(stats.rarity);
        row.setElement(stats.element);
        row.setRace(stats.race);
        row.setCost(5);
        row.setSize(1);
        row.setLevelMax(50);
        row.setLevelFactor(100);
        row.setGrowthFactor(1000);
        row.setHp(stats.hp);
        // Maximum values are twice the base ones: the default 500 hp gives 1000.
        row.setHpMax(stats.hp * 2);
        row.setAttack(stats.attack);
        row.setAttackMax(stats.attack * 2);
        row.setDefense(50);
        row.setDefenseMax(100);
        row.setRecovery(30);
        row.setRecoveryMax(60);
        row.setPrice(stats.price);
        return row;
    }
    void storeUnit(unsigned id, const UnitStats& stats = {}) const { storeMaster(unitRow(id, stats), id); }

    void storeEffect(unsigned id) const {
        lib::orm::MUnitBattleEffect row;
        row.setMUnitBattleEffectId(id);
        row.setEffectType(1);
        row.setOverrideType(1);
        storeMaster(row, id);
    }
    // An effect id of 0 means that the slot is unused, which does not keep the ability from
    // loading.
    void storeAbility(unsigned id, unsigned effect1, unsigned effect2 = 0) const {
        lib::orm::MUnitAbility row;
        row.setMUnitAbilityId(id);
        row.setName("ability " + std::to_string(id));
        row.setMUnitBattleEffectId1(effect1);
        row.setMUnitBattleEffectId2(effect2);
        storeMaster(row, id);
    }
    // Fills the first and third effect slots and leaves the second unset, so a test can tell a gap
    // from the end of the list.
    void storeSkill(unsigned id, unsigned defaultSp, unsigned effect1 = 0, unsigned effect3 = 0) const {
        lib::orm::MUnitSkill row;
        row.setMUnitSkillId(id);
        row.setDefaultSp(defaultSp);
        row.setMUnitBattleEffectId1(effect1);
        // The success rate is given only along with a first effect, so a skill without effects has
        // a rate of 0.
        row.setEffectSuccessRate1(effect1 ? 500 : 0);
        row.setMUnitBattleEffectId3(effect3);
        storeMaster(row, id);
    }
    void storeLeaderSkill(unsigned id) const {
        lib::orm::MUnitLeaderskill row;
        row.setMUnitLeaderskillId(id);
        row.setName("leader " + std::to_string(id));
        storeMaster(row, id);
    }
};

} // namespace reversi_test
