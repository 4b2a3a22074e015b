#pragma once
// The battle manager's vocabulary that the participants already need: how the battle is played and who plays
// it.
// TODO(seam): the battle manager itself (its state, modes and turn loop) joins this class when it is built.
#include <cstdint>
#include <string>

namespace reversi::battle {

class Manage {
public:
    enum class E_Quest_Play_Mode : int32_t { Solo = 1, MultiHost = 2, MultiGuest = 3 };
    enum class E_Multi_Type : int32_t { Friends = 1, AllUsers = 2 };

    // One player of the battle.
    struct PlayerData {
        std::string name;
        int64_t tPlayerMainId = 0;
    };
};

} // namespace reversi::battle
