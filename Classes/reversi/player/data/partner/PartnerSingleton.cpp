/*
 * Builds a displayable unit out of a partner's row, which carries the lead unit's figures flat.
 * ExtractUserUnitFromPartner copies those figures, then uses the ids in the row to join records
 * from the master unit, skill, leader skill and ability singletons. Each call makes a new unit
 * that the caller owns, and the partner passed in must not be null.
 */
#include "reversi/player/data/partner/PartnerSingleton.h"

#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::player::data::partner {

namespace {
constexpr unsigned NONE = 0;
} // namespace

std::unique_ptr<PartnerSingleton> PartnerSingleton::instance_;

PartnerSingleton* PartnerSingleton::GetInstance() {
    if (!instance_) instance_.reset(new PartnerSingleton());
    return instance_.get();
}

void PartnerSingleton::Destroy() { instance_.reset(); }

std::unique_ptr<unit::UserUnit>
PartnerSingleton::ExtractUserUnitFromPartner(const lib::orm::VPlayerPartner* partner) const {
    auto unit = std::make_unique<unit::UserUnit>();
    unit->setTPlayerMainId(partner->getPartnerTPlayerMainId());
    unit->setTPlayerUnitId(0);
    unit->setMUnitMainId(partner->getMUnitMainId());
    unit->setLevel(partner->getLevel());
    unit->setHp(partner->getHp());
    unit->setElement(partner->getElement());
    unit->setRace(partner->getRace());
    unit->setRarity(partner->getRarity());
    unit->setAttack(partner->getAttack());
    unit->setDefense(partner->getDefense());
    unit->setRecovery(partner->getRecovery());
    unit->setCost(partner->getCost());
    unit->setMasterUnit(reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(partner->getMUnitMainId()));
    // An id of 0 means no skill: skill id, skill level and master skill then all keep what a fresh
    // UserUnit holds.
    if (partner->getMUnitSkillId() != NONE) {
        unit->setMUnitSkillId(partner->getMUnitSkillId());
        unit->setSkillLevel(static_cast<int>(partner->getSkillLevel()));
        unit->setMasterSkill(reversi::unit::SkillSingleton::GetInstance()->GetSkillById(partner->getMUnitSkillId()));
    }
    // Only the master record is set for the leader skill; its id is not copied to the unit as the
    // skill's is.
    if (partner->getMUnitLeaderskillId() != NONE)
        unit->setMasterLeaderSkill(
            reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(partner->getMUnitLeaderskillId()));
    reversi::unit::MasterAbilitySingleton* abilities = reversi::unit::MasterAbilitySingleton::GetInstance();
    // The two ability slots are filled independently, so a partner with only the second id set
    // gets only the second ability; it does not move up.
    if (partner->getMUnitAbilityId1() != NONE) unit->setMasterAbility1(abilities->Get(partner->getMUnitAbilityId1()));
    if (partner->getMUnitAbilityId2() != NONE) unit->setMasterAbility2(abilities->Get(partner->getMUnitAbilityId2()));
    return unit;
}

} // namespace reversi::player::data::partner
