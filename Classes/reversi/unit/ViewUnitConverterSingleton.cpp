/*
 * Copies a master unit's ids and stats into a new view and adds pointers to the shared master,
 * skill and leader-skill records, which the lookups load when needed.
 */
#include "reversi/unit/ViewUnitConverterSingleton.h"

#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::unit {

namespace {
constexpr unsigned FRESH_LEVEL = 1;
constexpr unsigned FRESH_SKILL_LEVEL = 1;
// Slots are numbered from 1, so this is also the last slot number.
constexpr unsigned ABILITY_SLOTS = 4;
} // namespace

ViewUnitConverterSingleton* ViewUnitConverterSingleton::GetInstance() {
    // Stateless: one instance serves the whole process.
    static ViewUnitConverterSingleton instance;
    return &instance;
}

std::unique_ptr<ViewUnit> ViewUnitConverterSingleton::ConvertFromMasterUnit(const MasterUnitMain& master) const {
    auto view = std::make_unique<ViewUnit>();
    view->setTPlayerUnitId(0);
    // Points at the cached record and not at the argument, which may be a short-lived copy, such
    // as an element of a sorted list.
    view->setMasterUnit(MasterUnitSingleton::GetInstance()->GetMasterUnit(master.getMUnitMainId()));
    view->setMUnitMainId(master.getMUnitMainId());
    view->setElement(master.getElement());
    view->setName(master.getName());
    view->setSize(master.getSize());
    view->setRarity(master.getRarity());
    view->setCost(master.getCost());
    view->setRace(master.getRace());
    view->setHp(master.getHp());
    view->setAttack(master.getAttack());
    view->setDefense(master.getDefense());
    view->setRecovery(master.getRecovery());
    view->setMUnitSkillId(master.getMUnitSkillId());
    view->setMUnitLeaderSkillId(master.getMUnitLeaderskillId());
    view->setExp(0);
    view->setLevel(FRESH_LEVEL);
    const MasterSkill* skill = SkillSingleton::GetInstance()->GetSkillById(master.getMUnitSkillId());
    view->setMasterSkill(skill);
    view->setMasterLeaderSkill(LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(master.getMUnitLeaderskillId()));
    // Level and points depend on the record and not on the id: if the skill cannot be loaded, the
    // view keeps its skill id but shows level 0 and 0 points.
    view->setSkillLevel(skill ? FRESH_SKILL_LEVEL : 0);
    view->setSkillPoint(skill ? skill->getDefaultSp() : 0);
    view->setIsFavorite(false);
    // Slots without an ability are passed on as they come; a null one later reads as ability id 0.
    for (unsigned slot = 1; slot <= ABILITY_SLOTS; ++slot) view->setMasterAbility(master.GetMasterAbility(slot), slot);
    return view;
}

} // namespace reversi::unit
