#pragma once
// Skills built by hand: effect records written where the battle's effect cache reads them, skill masters given
// straight to units, and the gimmick masters a placing skill looks up.
#include "reversi/DataFixture.h"
#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/unit/MasterSkill.h"
#include "support/TempFolder.h"

#include <memory>
#include <vector>

namespace reversi::battle::compute::skill::testing {

using namespace compute::testing;
using PlayerUnit = player::Unit;

// The columns of an effect record a skill reads.
struct Effect {
    uint32_t type = Data::FixDirectDamage;
    uint32_t player = 2;   // 1 the practice side, 2 the opponent
    uint32_t unitType = 1; // 1 participants, 2 units, 3 cells
    uint32_t scope = 7;
    uint32_t scopeValue = 0;
    uint32_t countReference = 1;
    int32_t scopeCount = 0;
    int32_t value = 0;
    uint32_t reference = Data::ValueFixed;
    uint32_t overrideType = Data::OverrideStack;
    uint32_t continuousType = 0;
    uint32_t continuousTurn = 0;
    uint32_t invocationType = 0;
    uint32_t triggerType = 0;
    uint32_t triggerValue = 0;
};

class SkillFixture : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        engine::FileUtils::getInstance().setWritablePath(folder.path());
    }
    void TearDown() override {
        gimmick::data::ControllerSingleton::GetInstance()->Destroy();
        gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
        effect::data::master::ControllerSingleton::Destroy();
        engine::FileUtils::reset();
        ComputeFixture::TearDown();
    }

    static lib::orm::MUnitBattleEffect Row(uint32_t id, const Effect& e) {
        lib::orm::MUnitBattleEffect row;
        row.setMUnitBattleEffectId(id);
        row.setEffectType(e.type);
        row.setTargetPlayerType(e.player);
        row.setTargetUnitType(e.unitType);
        row.setTargetScopeType(e.scope);
        row.setTargetScopeValue(e.scopeValue);
        row.setTargetScopeCountReferenceType(e.countReference);
        row.setTargetScopeCount(e.scopeCount);
        row.setValue(e.value);
        row.setValueReferenceType(e.reference);
        row.setOverrideType(e.overrideType);
        row.setContinuousType(e.continuousType);
        row.setContinuousTurn(e.continuousTurn);
        row.setInvocationType(e.invocationType);
        row.setTargetTriggerType(e.triggerType);
        row.setTargetTriggerValue(e.triggerValue);
        return row;
    }
    // Writes the effect as record `id` and gives back the battle's cached record.
    Data* WriteEffect(uint32_t id, const Effect& e) {
        reversi_test::writeMaster(folder.path(), Row(id, e), id);
        return effect::data::master::ControllerSingleton::GetInstance()->GetEffectById(id);
    }
    // A skill of up to three (effect id, rate) pairs, given to the unit; the unit's skill is ready.
    unit::MasterSkill* GiveSkill(PlayerUnit* unit, const std::vector<std::pair<uint32_t, uint32_t>>& effects,
                                 uint32_t setupAction = 0) {
        auto skill = std::make_unique<unit::MasterSkill>();
        const auto at = [&](size_t i) { return i < effects.size() ? effects[i] : std::pair<uint32_t, uint32_t>{}; };
        skill->setMUnitBattleEffectId1(at(0).first);
        skill->setEffectSuccessRate1(at(0).second);
        skill->setMUnitBattleEffectId2(at(1).first);
        skill->setEffectSuccessRate2(at(1).second);
        skill->setMUnitBattleEffectId3(at(2).first);
        skill->setEffectSuccessRate3(at(2).second);
        skill->setSetupAction(setupAction);
        skills.push_back(std::move(skill));
        unit->SetSkill(skills.back().get());
        unit->SetSkillPoint(3);
        unit->SetSkillCounter(0);
        return skills.back().get();
    }
    // A gimmick master of that id and type in the battle's registry.
    static void AddGimmickMaster(uint32_t id, uint32_t type) {
        auto record = std::make_unique<gimmick::data::master::Gimmick>();
        record->setMGimmickMainId(id);
        record->setGimmickType(type);
        gimmick::data::master::ControllerSingleton::GetInstance()->AddManually(std::move(record));
    }
    // The source that a skill of `unit` would grant, for running an action by hand.
    std::unique_ptr<EffectSource> SourceOf(Data* record, PlayerUnit* unit) {
        return std::make_unique<EffectSource>(record, board->GetCurrentState(), EffectSource::TakeSkill, unit);
    }

    testing_support::TempFolder folder;
    std::vector<std::unique_ptr<unit::MasterSkill>> skills;
};

} // namespace reversi::battle::compute::skill::testing
