#pragma once
// Repetition of one action: a given number of times (up to REPEAT_FOREVER - 1, some two billion) or for
// ever. Every cycle restarts the inner action and ends it fully, so calls inside run once per cycle.
// One update runs at most MAX_CYCLES_PER_UPDATE cycles; beyond that whole cycles are skipped, so that a
// huge step over a short cycle (or a cycle of no duration) cannot stall the frame.
#include <cstdint>

#include "engine/actions/ActionWrapper.h"

namespace engine {

class Repeat : public ActionWrapper {
public:
    static constexpr uint64_t MAX_CYCLES_PER_UPDATE = 1u << 16;

    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    ~Repeat() override = default;

private:
    uint64_t times_ = 1;
    uint64_t cycle_ = 0;
};

// Never done; only removal stops it.
class RepeatForever : public ActionWrapper {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return static_cast<ActionInterval*>(inner_.get()); }

protected:
    ~RepeatForever() override = default;
};

} // namespace engine
