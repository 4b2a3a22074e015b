#pragma once
// Barriers on cells: an effect over every barrier cell; when the last ends, each cell shows its barrier.
#include <vector>

#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationBarrier : public SkillAnimationBase {
public:
    using Point = console::board::cell::Point;
    static constexpr uint32_t kBarrierEffect = 22;

    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

private:
    void onEffectEnd();
    std::vector<Point> cells_;
    int running_ = 0;
};

} // namespace reversi::scene::battle::parts::skill::enemy
