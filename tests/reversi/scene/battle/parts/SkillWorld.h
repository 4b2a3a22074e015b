/*
 * Builds a small battle in memory and, on request, fills a skill result that animations can play
 * from. The constructor prepares the two players, the unit, the skill and three gimmicks; fill()
 * then adds the entries, and leaving it out gives the empty result. Entries and gimmicks refer to
 * objects inside the same SkillWorld by plain pointer, so it must stay in place and outlive
 * whatever plays the result. The battle effects live apart from it, in a table shared by the whole
 * process.
 */
#pragma once
// A battle's worth of model objects for the skill animations: a player with a unit, an enemy, and a skill
// result that reaches both and touches the board (turn-overs, thrown gimmicks, barriers) - or an empty one.
#include <map>
#include <memory>

#include "lib/orm/MUnitBattleEffect.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/BattleEffectSource.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::parts::testing {

namespace skillworld {
using namespace reversi::battle;
using Point = console::board::cell::Point;
using compute::skill::ResultBattle;
using compute::skill::action::ResultDamage;
using compute::skill::action::cell::ResultCellAction;
using compute::skill::action::cell::ResultGimmickAction;

// Battle effects the master skills point at, found through the installed finder.
inline std::map<unsigned, lib::orm::MUnitBattleEffect>& effects() {
    // The table lasts for the whole process, so effects added by one test are still there for the
    // next. A map keeps its elements at fixed addresses, so pointers handed out by findEffect stay
    // good when more effects are added.
    static std::map<unsigned, lib::orm::MUnitBattleEffect> kept;
    return kept;
}
inline const lib::orm::MUnitBattleEffect* findEffect(unsigned id) {
    const auto found = effects().find(id);
    // An id that was not added gives null.
    return found == effects().end() ? nullptr : &found->second;
}
inline void addEffect(unsigned id, unsigned type, unsigned scopeType, unsigned scopeValue) {
    lib::orm::MUnitBattleEffect effect;
    effect.setMUnitBattleEffectId(id);
    effect.setEffectType(type);
    effect.setTargetScopeType(scopeType);
    effect.setTargetScopeValue(scopeValue);
    // Adding an id a second time overwrites the stored effect in place, so making several worlds
    // leaves one entry for 501 and one for 502.
    effects()[id] = effect;
    // The finder is installed anew with each effect, so a test needs no separate setup. The first
    // function says yes to every id; whether an effect is really there shows only in what
    // findEffect returns.
    reversi::unit::BattleEffectSource::Install([](unsigned) { return true; }, findEffect);
}
} // namespace skillworld

struct SkillWorld {
    using Object = reversi::battle::player::Object;
    using Unit = reversi::battle::player::Unit;
    using Point = skillworld::Point;

    // Shared by the skill's two effects and by the turned squares in fill(), so that the entries
    // match the effects the skill names.
    static constexpr uint32_t kTurnOver = 23;

    SkillWorld() : man(Object::E_Player_Id::Man), com(Object::E_Player_Id::Com), unit(&man, 1) {
        for (Object* player : {&man, &com}) {
            player->SetMaxHp(100, true);
            player->SetHp(100, true);
        }
        com.SetIsCom(true);
        // The same square is the trigger point in fill(); the turned squares are laid out around
        // it.
        man.SetSelectPoint(Point(4, 4));
        // The two effects have the same type and differ in scope, 50 with 11 and 51 with 3, so the
        // skill carries two turn-over effects that can be told apart.
        skillworld::addEffect(501, kTurnOver, 50, 11);
        skillworld::addEffect(502, kTurnOver, 51, 3);
        skill.setMUnitBattleEffectId1(501);
        skill.setMUnitBattleEffectId2(502);
        for (auto* master : {&floorMaster, &warpMaster, &bombMaster}) master->setGimmickType(0);
        floorMaster.setGimmickType(14);
        warpMaster.setGimmickType(10);
        bombMaster.setGimmickType(7);
        // The gimmicks are made after their masters have been given types, and keep pointers to
        // those masters, which are members of this object.
        floor = std::make_unique<reversi::battle::gimmick::data::DamageFloor>(&floorMaster, nullptr, Cell::Second);
        floor->SetElement(2);
        warp = std::make_unique<reversi::battle::gimmick::data::Warp>(&warpMaster, nullptr, Cell::Second);
        bomb = std::make_unique<reversi::battle::gimmick::data::GimmickSource>(&bombMaster, nullptr, Cell::Second);
    }

    // A result that reaches the enemy, the player's unit and player, flips three directions around (4, 4),
    // throws a warp, a damage floor and a bomb, and raises a barrier.
    void fill() {
        // Both sides and the unit are named as owners, although the one damage entry below belongs
        // to the enemy.
        result.owners = {&com, &unit, &man};
        result.unit = &unit;
        result.triggerPoint = Point(4, 4);
        auto damage = std::make_unique<skillworld::ResultDamage>();
        damage->effectType = 1;
        damage->owner = &com;
        // The damage is larger than the enemy's 100 hit points, and the entry carries a recovery
        // as well, so both numbers are present in one entry.
        damage->value = 120;
        damage->recovery = 30;
        result.Append(std::move(damage));
        // Seen from (4, 4), the first three squares run along x, (4, 5) is a single step along y,
        // and (3, 3) and (2, 2) go diagonally: runs of three, one and two.
        for (Point cell : {Point(5, 4), Point(6, 4), Point(7, 4), Point(4, 5), Point(3, 3), Point(2, 2)})
            cellEntry(kTurnOver, cell);
        // The three gimmicks and the barrier take the four corners, so none of them shares a
        // square with a turn-over.
        gimmickEntry(19, Point(1, 1), warp.get());
        gimmickEntry(20, Point(8, 8), floor.get());
        gimmickEntry(21, Point(1, 8), bomb.get());
        cellEntry(22, Point(8, 1));
    }
    void cellEntry(uint32_t type, Point cell) {
        auto entry = std::make_unique<skillworld::ResultCellAction>();
        entry->effectType = type;
        entry->point = cell;
        result.Append(std::move(entry));
    }
    void gimmickEntry(uint32_t type, Point cell, reversi::battle::gimmick::data::GimmickSource* source) {
        // The gimmick's own square and the entry's are set from the same value, so the two can't
        // disagree.
        source->SetAttachPoint(cell);
        auto entry = std::make_unique<skillworld::ResultGimmickAction>();
        entry->effectType = type;
        entry->point = cell;
        // The entry only points at the gimmick; floor, warp and bomb remain owned by this object.
        entry->gimmickSource = source;
        result.Append(std::move(entry));
    }

    using Cell = reversi::console::board::cell::Cell;
    // Members are made in the order declared here, and unit is given the address of man, so man
    // has to come before it.
    Object man;
    Object com;
    Unit unit;
    reversi::unit::MasterSkill skill;
    reversi::battle::gimmick::data::master::Gimmick floorMaster, warpMaster, bombMaster;
    std::unique_ptr<reversi::battle::gimmick::data::DamageFloor> floor;
    std::unique_ptr<reversi::battle::gimmick::data::Warp> warp;
    std::unique_ptr<reversi::battle::gimmick::data::GimmickSource> bomb;
    // Declared last so that it is destroyed first, while the players, unit and gimmicks its
    // entries point to still exist.
    skillworld::ResultBattle result;
};

} // namespace reversi::scene::battle::parts::testing
