#pragma once
// The participants of a multiplayer battle: the human side is four participants drawn from the room's
// players, each fighting with a single unit of the stage start (or of the saved battle when it resumes).
#include "reversi/battle/player/Manage.h"

namespace reversi::battle::player {

class MultiManage : public Manage {
public:
    using E_Multi_Type = battle::Manage::E_Multi_Type;

    static constexpr double MULTI_MAX_TECHNIC_POINT = 25.0;
    // Human participants, whatever the number of players.
    static constexpr int MULTI_POSITIONS = 4;

    MultiManage() = default;
    ~MultiManage() override = default;

    using Manage::Init;
    bool Init(const Stage& stage, const Assistor& assistor, E_Quest_Play_Mode mode, E_Multi_Type type, int unused,
              const PlayerDataMap& players);
    bool Init(const Stage& stage, const Assistor& assistor, int unused) override;
    E_Multi_Type GetMultiType() const { return multiType; }

protected:
    bool CreateManHierarchy(const Stage& stage, const Assistor& assistor, int unused) override;

private:
    E_Multi_Type multiType = E_Multi_Type::AllUsers;
};

} // namespace reversi::battle::player
