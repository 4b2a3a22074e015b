#pragma once
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs an action faster or slower; the rate may change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return inner_->isDone(); }
    void step(float dt) override;
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ~Speed() override = default;

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

} // namespace engine
