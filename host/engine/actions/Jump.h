#pragma once
// Hops: the node travels a straight line while bouncing `jumps` times up to `height` above it.
#include "engine/actions/Action.h"

namespace engine {

// Relative; several at once on one node add up, as moves do.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 change, float height, int jumps);
    bool init(float duration, Vec2 change, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~JumpBy() override = default;

    Vec2 change_{0, 0};
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_{0, 0};
    Vec2 previous_{0, 0};
};

// To a place: the change is taken when it starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 end, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    ~JumpTo() override = default;

    Vec2 end_{0, 0};
};

} // namespace engine
