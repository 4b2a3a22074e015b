#pragma once
// The base of every action. An action is started on a node, stepped by the action manager each frame
// (or by hand through `step`) and stopped once it no longer runs, finished or removed. Interval actions
// map elapsed time to `update(t)` with t from 0 to 1; the first step counts its whole delta, so a step at
// least as long as the duration completes the action inside the call, and a duration of 0 completes at
// its first step. A finished action counts as done from the moment its last update begins.
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    // The action no longer runs: it finished, or it was removed from its node. Clears the target.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds.
    virtual void step(float dt);
    // Applies progress `t`, in [0, 1] except under overshooting eases.
    virtual void update(float t);
    // A fresh copy that has not started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = TAG_INVALID;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// Runs over `duration` seconds; done once the elapsed time reaches it.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;

protected:
    // Double, so that a repeat of two billion cycles keeps its phase over a long session.
    double elapsed_ = 0;
    bool stepped_ = false;

private:
    bool inStep_ = false;
};

// Happens at once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

} // namespace engine
