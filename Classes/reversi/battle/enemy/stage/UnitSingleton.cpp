#include "reversi/battle/enemy/stage/UnitSingleton.h"

#include "engine/core/Log.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

#include <charconv>
#include <string>

namespace reversi::battle::enemy::stage {

std::unique_ptr<UnitSingleton> UnitSingleton::instance;

UnitSingleton* UnitSingleton::GetInstance() {
    if (!instance) instance.reset(new UnitSingleton());
    return instance.get();
}

bool UnitSingleton::LoadDataById(unsigned id) {
    if (id == 0) return false;
    return records.Load(id, &UnitSingleton::Join);
}

bool UnitSingleton::Join(MasterStageEnemyUnit& record) {
    // The image names, as a decimal number, the unit master whose looks and size the enemy takes.
    const std::string image = record.getEnemyImage();
    unsigned masterId = 0;
    const auto [end, error] = std::from_chars(image.data(), image.data() + image.size(), masterId);
    const unit::MasterUnitMain* master = error == std::errc() && end != image.data()
                                             ? unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(masterId)
                                             : nullptr;
    if (!master) {
        // Without it the enemy would have neither looks nor size: the unit is refused and the set-up fails.
        engine::log::warning("UnitSingleton::LoadDataById: enemy unit {} shows the unknown unit master \"{}\"",
                             record.getMStageEnemyUnitId(), image);
        return false;
    }
    record.SetMasterUnit(master);
    if (const unsigned leaderSkillId = record.getMUnitLeaderskillId(); leaderSkillId != 0) {
        record.SetLeaderSkill(unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(leaderSkillId));
    }
    return true;
}

} // namespace reversi::battle::enemy::stage
