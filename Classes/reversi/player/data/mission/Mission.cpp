/*
 * Works out how long a timed mission has left and picks the beginner mission to offer. The time
 * left is the count in the mission's row less what the timer under MISSION_TIME_KEY has measured,
 * so it holds only if that timer started when the row came in. GetBeginnerMission takes the
 * mission id from a constant, walks the temporary mission rows and puts an open, uncleared match
 * through IsInnerTimeLimit.
 */
#include "reversi/player/data/mission/Mission.h"

#include "GameConstants.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/util/TimeRecorderSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMission.h"
#include "reversi/constant/ConstantSingleton.h"

namespace reversi::player::data::mission {

namespace {
constexpr const char* MISSION_TABLE = "v_player_mission";
constexpr long long SECONDS_PER_MINUTE = 60;
} // namespace

long long Mission::GetMissionRemainingTime(const lib::orm::VPlayerMission* mission) {
    const long long elapsed =
        lib::extension::util::TimeRecorderSingleton::GetInstance()->GetElapsedTime(MISSION_TIME_KEY);
    return static_cast<long long>(mission->getRestSeconds()) - elapsed;
}

bool Mission::IsInnerTimeLimit(const lib::orm::VPlayerMission* mission) {
    const long long left = GetMissionRemainingTime(mission);
    // Both ends are excluded: with a limit of 30 minutes, 1 to 1799 seconds pass, while 0 and 1800
    // do not.
    return left > 0 && left < static_cast<long long>(mission->getLimitMinutes()) * SECONDS_PER_MINUTE;
}

const lib::orm::VPlayerMission* Mission::GetBeginnerMission() {
    const lib::orm::MConstMain* beginner =
        constant::ConstantSingleton::GetInstance()->GetMConstMainById(constant::E_ConstId::BeginnerMissionId);
    if (!beginner) return nullptr;
    const auto missionId = static_cast<unsigned>(beginner->getConstIntValue());
    const long long now = lib::extension::chrono::GetCurrentTime();
    for (lib::orm::BaseOrm* record : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(MISSION_TABLE)) {
        const auto* mission = dynamic_cast<const lib::orm::VPlayerMission*>(record);
        if (!mission || mission->getMMissionMainId() != missionId) continue;
        // A finished or closed beginner mission ends the search: a later row of it is not offered.
        if (mission->getCleared() != 0 || now < mission->getOpenedAt() || now > mission->getClosedAt()) return nullptr;
        // Unlike the tests above, a row outside its limit does not end the search; a later row
        // with the same id can still be returned.
        if (IsInnerTimeLimit(mission)) return mission;
    }
    return nullptr;
}

} // namespace reversi::player::data::mission
