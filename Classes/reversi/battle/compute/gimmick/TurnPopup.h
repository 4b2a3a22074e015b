#pragma once
// The gimmick lottery run at every turn: only the new gimmicks are listed.
#include "reversi/battle/compute/gimmick/CommencementPopup.h"

namespace reversi::battle::compute::gimmick {

class TurnPopup : public CommencementPopup {
public:
    void Exec() override { PutGimmick(Rows()); }
};

} // namespace reversi::battle::compute::gimmick
