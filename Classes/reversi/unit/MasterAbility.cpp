/*
 * Builds an ability's icon path and gathers its battle effects from three columns, which Prepare
 * then loads through BattleEffectSource.
 */
#include "reversi/unit/MasterAbility.h"

#include <algorithm>

#include "reversi/unit/BattleEffectSource.h"

namespace reversi::unit {

std::string MasterAbility::GetAbilityIconImagePath() const {
    return "ui/SYS_UI/2015/ability_icon_" + std::to_string(getMUnitAbilityId()) + ".png";
}

std::vector<unsigned> MasterAbility::GetEffectIdList() const {
    std::vector<unsigned> ids;
    // Zero marks an empty column and is skipped, so columns 12, 0, 7 give {12, 7} and the column
    // number is lost.
    for (unsigned id : {getMUnitBattleEffectId1(), getMUnitBattleEffectId2(), getMUnitBattleEffectId3()}) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

bool MasterAbility::Prepare() const {
    const std::vector<unsigned> ids = GetEffectIdList();
    // An ability without effects passes, as all_of is true for an empty list.
    return std::all_of(ids.begin(), ids.end(), [](unsigned id) { return BattleEffectSource::Load(id); });
}

} // namespace reversi::unit
