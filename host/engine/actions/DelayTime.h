#pragma once
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Waits; in a sequence, the pause between two steps.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return makeAutoreleased<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }

protected:
    ~DelayTime() override = default;
};

} // namespace engine
