/*
 * Answers for one unit what its row alone does not hold: values of the joined master unit, its
 * piece image, its kind of material and the points its skill needs. The master pointers are set
 * from outside after construction, by UnitSingleton when it builds its cache, so the getters here
 * also cope with a unit not yet joined.
 */
#include "reversi/player/data/unit/UserUnit.h"

#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::player::data::unit {

namespace {
using reversi::unit::E_Race;
} // namespace

std::string UserUnit::getName() const { return masterUnit_ ? masterUnit_->getName() : ""; }
unsigned UserUnit::getSize() const { return masterUnit_ ? masterUnit_->getSize() : 0; }
std::string UserUnit::getDescription() const { return masterUnit_ ? masterUnit_->getDescription() : ""; }
unsigned UserUnit::getLevelMax() const { return masterUnit_ ? masterUnit_->getLevelMax() : 0; }
unsigned UserUnit::GetHpMax() const { return masterUnit_ ? masterUnit_->getHpMax() : 0; }
unsigned UserUnit::getAttackMax() const { return masterUnit_ ? masterUnit_->getAttackMax() : 0; }
unsigned UserUnit::getDefenseMax() const { return masterUnit_ ? masterUnit_->getDefenseMax() : 0; }
unsigned UserUnit::getEnhancementExp() const { return masterUnit_ ? masterUnit_->getEnhancementExp() : 0; }
std::string UserUnit::GetRaceName() const { return masterUnit_ ? masterUnit_->GetRaceName() : ""; }

// Goes by the row's master id and not through masterUnit_, so it does not need the join.
std::string UserUnit::GetUnitPieceImage() const {
    return reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
        getMUnitMainId(), reversi::unit::MasterUnitSingleton::IMAGE_KIND_ELEMENT);
}

bool UserUnit::IsCompositionMaterialUnit() const {
    return getRace() == static_cast<unsigned>(E_Race::CompositionMaterial);
}
bool UserUnit::IsEvolutionMaterialUnit() const { return getRace() == static_cast<unsigned>(E_Race::EvolutionMaterial); }
bool UserUnit::IsSellMaterialUnit() const { return getRace() == static_cast<unsigned>(E_Race::SellMaterial); }

unsigned UserUnit::GetSkillPoint() const {
    // 0 stands for no skill at all; with one, CalcSkillPoint keeps the result at 1 or more.
    if (!masterSkill_) return 0;
    return CalcSkillPoint(static_cast<unsigned>(getSkillLevel()), static_cast<unsigned>(masterSkill_->getDefaultSp()));
}

unsigned UserUnit::CalcSkillPoint(unsigned skillLevel, unsigned defaultSp) {
    // Each level above 1 takes one point off, but a skill always needs at least one: a level beyond
    // the default points would otherwise wrap round and never be ready.
    if (skillLevel >= defaultSp + 1) return 1;
    // With 10 default points, level 1 needs 10, level 4 needs 7 and level 10 needs 1; level 11 has
    // already returned 1 above.
    return defaultSp + 1 - skillLevel;
}

} // namespace reversi::player::data::unit
