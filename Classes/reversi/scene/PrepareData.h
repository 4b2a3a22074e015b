#pragma once
// The input a scene is given before it enters the stage. Each scene derives its own form; the base carries
// the two screen numbers that the main-menu frame fills (`Action::E_Action`).
#include <cstdint>

namespace reversi::scene {

class PrepareData {
public:
    PrepareData() = default;
    PrepareData(int32_t to, int32_t from) : toAction(to), fromAction(from) {}
    virtual ~PrepareData() = default;

    int32_t toAction = 0;
    int32_t fromAction = 0;
};

} // namespace reversi::scene
