#pragma once
// Time left on a mission and the beginner mission, from the last mission list the server sent.
namespace lib::orm {
class VPlayerMission;
}

namespace reversi::player::data::mission {

class Mission {
public:
    // Seconds left: the server's count less the time since the list arrived (below 0 once over).
    static long long GetMissionRemainingTime(const lib::orm::VPlayerMission* mission);
    // True while time is left and less than the mission's limit.
    static bool IsInnerTimeLimit(const lib::orm::VPlayerMission* mission);
    // The open, unfinished beginner mission still inside its limit, or null.
    static const lib::orm::VPlayerMission* GetBeginnerMission();
};

} // namespace reversi::player::data::mission
