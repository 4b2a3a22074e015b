/*
 * Lets effect code be exercised without a board or real participants. The three owner types answer
 * the questions that effects ask of their owners from plain public fields, which a test sets
 * directly. The fixture turns a short description into a full record, keeps it, and offers a new
 * source of it to the chosen owner's effect manager, which may be a player's, a unit's or a
 * square's.
 */
#pragma once
// Effect owners standing in for participants, units and squares, and effect records made by hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/OwnerPlayer.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"

namespace reversi::battle::effect::testing {

using data::EffectSource;
using Data = data::master::EffectData;
using E_State = Manage::E_State;
inline constexpr E_State kFirst = console::board::cell::Cell::First;
inline constexpr E_State kSecond = console::board::cell::Cell::Second;

// Acts both as an owner of effects and as the player behind them. Changing its hit points, combo
// or technic fields changes what invocation conditions are told.
class Player : public AbstractOwner, public OwnerPlayer {
public:
    Player() : AbstractOwner(E_EffectOwnerType::Player) {}
    // The method is const but has to return a pointer that allows changes, hence the cast.
    OwnerPlayer* GetOwnerPlayer() const override { return const_cast<Player*>(this); }
    // The same for every player object, so two of them can't be told apart by this identity.
    GrantIdentity GetGrantIdentity() const override { return {1, 2, 3, 4}; }
    E_State GetEffectState() const override { return state; }
    int64_t GetConditionHitPoint() const override { return hp; }
    int64_t GetConditionMaxHitPoint() const override { return maxHp; }
    uint32_t GetConditionComboCount() const override { return combo; }
    uint32_t GetConditionTechnicPoint() const override { return technic; }
    // Computes nothing and only counts the calls, so a test can tell whether a recalculation was
    // asked for.
    void CalculationHitPoint() override { ++recalculations; }

    E_State state = kFirst;
    int64_t hp = 100;
    int64_t maxHp = 100;
    uint32_t combo = 0;
    uint32_t technic = 0;
    int recalculations = 0;
};

// Passes on the player it was given without owning it, so that player has to outlive the unit.
class Unit : public AbstractOwner {
public:
    explicit Unit(Player* owner) : AbstractOwner(E_EffectOwnerType::Unit), player(owner) {}
    OwnerPlayer* GetOwnerPlayer() const override { return player; }
    std::optional<uint32_t> GetOwnerSkillCounter() const override { return skillCounter; }

    Player* player;
    uint32_t skillCounter = 0;
};

// Overrides nothing, so every question about a player, hit points or a counter gets the base
// class's answer.
class Square : public AbstractOwner {
public:
    Square() : AbstractOwner(E_EffectOwnerType::Cell) {}
};

// The defaults describe a stacking attack increase with a fixed value of 0 and no condition, so a
// test names only the fields it cares about.
struct Record {
    uint32_t type = Data::AttackUp;
    uint32_t overrideType = Data::OverrideStack;
    uint32_t reference = Data::ValueFixed;
    int32_t value = 0;
    uint32_t continuousTurn = 0;
    uint32_t continuousType = 0;
    uint32_t condition = Data::ConditionAlways;
    int32_t symbol = 0;
    uint32_t conditionValue = 0;
};

class EffectFixture : public ::testing::Test {
protected:
    Data* Make(const Record& r) {
        auto data = std::make_unique<Data>();
        // Ids follow the order of creation, from 1 up, and are unique within one test.
        data->setMUnitBattleEffectId(static_cast<uint32_t>(records.size() + 1));
        data->setEffectType(r.type);
        data->setOverrideType(r.overrideType);
        data->setValueReferenceType(r.reference);
        data->setValue(r.value);
        data->setContinuousTurn(r.continuousTurn);
        data->setContinuousType(r.continuousType);
        data->setInvocationConditionType(r.condition);
        data->setInvocationConditionSymbol(r.symbol);
        data->setInvocationConditionValue(r.conditionValue);
        records.push_back(std::move(data));
        // Stays valid while the list grows, because only the owning pointers move and not the
        // records.
        return records.back().get();
    }
    // Offers a new source of that record to the owner.
    EffectSource* Grant(AbstractOwner& owner, const Record& r, EffectSource::E_Take_Type take = EffectSource::TakeSkill,
                        AbstractOwner* grantingUnit = nullptr, bool force = false, E_State side = kFirst) {
        // Hands the source over to the owner's manager, while the record behind it stays with the
        // fixture.
        return owner.GetEffectManage()->Add(std::make_unique<EffectSource>(Make(r), side, take, grantingUnit), force);
    }

    // Holds the records until the fixture is destroyed, so sources can refer to them throughout a
    // test.
    std::vector<std::unique_ptr<Data>> records;
};

} // namespace reversi::battle::effect::testing
