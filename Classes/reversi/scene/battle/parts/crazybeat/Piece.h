#pragma once
// One side's disc on a square of the beat board: a sprite of that side's frame.
#include "engine/render/Sprite.h"

namespace reversi::scene::battle::parts::crazybeat {

class Piece : public engine::Sprite {
public:
    // The player's discs are side -1, the others side 1.
    static constexpr int SIDE_PLAYER = -1;
    static constexpr int SIDE_OTHER = 1;

    // The frame of a side's disc; empty for any other state.
    static const char* frameName(int side);
    // Null for a state that is not a side.
    static Piece* create(int side);
    int getSide() const { return side; }
    const char* typeName() const override { return "crazybeat::Piece"; }

    Piece() = default;

protected:
    ~Piece() override = default;

private:
    int side = 0;
};

} // namespace reversi::scene::battle::parts::crazybeat
