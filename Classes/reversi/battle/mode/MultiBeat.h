#pragma once
// A mode with no board of its own, kept for the multiplayer beat; nothing plays it yet.
#include "reversi/battle/mode/AbstractMode.h"

namespace reversi::battle::mode {

class MultiBeat : public AbstractMode {
public:
    using AbstractMode::AbstractMode;
    std::unique_ptr<Board> CreateBoard() const override { return nullptr; }
    bool ModeChange() override { return true; }
};

} // namespace reversi::battle::mode
