#pragma once
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

// An interval action that drives one inner action: eases and repeats. It starts the inner action with
// itself and stops it, if still running, when it stops.
class ActionWrapper : public ActionInterval {
public:
    bool initWithInner(FiniteTimeAction* inner, float duration);
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    ~ActionWrapper() override = default;
    // Starts the inner action afresh on the target (a new cycle).
    void startInner();
    // Ends the running inner action.
    void stopInner();

    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

} // namespace engine
