#pragma once
// The battle's master record of a gimmick: the server row plus whether the player meets it for the first time.
#include "lib/orm/MGimmickMain.h"

namespace reversi::battle::gimmick::data::master {

class Gimmick : public lib::orm::MGimmickMain {
public:
    Gimmick() = default;
    explicit Gimmick(const lib::orm::MGimmickMain& row) : lib::orm::MGimmickMain(row) {}

    // Read by the new-gimmick notice and the help page.
    bool HasNewAppearance() const { return newAppearance; }
    void SetNewAppearance(bool appearance) { newAppearance = appearance; }

private:
    bool newAppearance = false;
};

} // namespace reversi::battle::gimmick::data::master
