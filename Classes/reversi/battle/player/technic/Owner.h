#pragma once
// What the technic points ask of the participant that earns them. Participants implement it.
#include <cstdint>

namespace reversi::battle::effect {
class Manage;
}

namespace reversi::battle::player::technic {

class Owner {
public:
    virtual ~Owner() = default;

    // The computer earns no beats from the board.
    virtual bool IsCom() const = 0;
    // The last board change left this participant ahead on discs, or with every disc of the board.
    virtual bool HasBoardAdvantage() const = 0;
    virtual bool HasAllColor() const = 0;
    // How many different persons play in the participant's group (a synchronised move needs two or more).
    virtual uint32_t GetUniquePlayerCountOfGroup() const = 0;
    // The participant's effects, whose technic-point boosts raise every beat.
    virtual const effect::Manage* GetTechnicEffectManage() const = 0;

protected:
    Owner() = default;
    Owner(const Owner&) = default;
    Owner& operator=(const Owner&) = default;
};

} // namespace reversi::battle::player::technic
