#pragma once
// Interval actions that move one property of a node. `TweenTo` goes from the value the property holds
// at the start to an end value. `TweenBy` adds a change over its duration to whatever the property holds
// at each step, so several of them running on one node add up instead of fighting.
//
// A property `P` gives `Value` (supporting +, - and * float), `get(const Node&)`, `set(Node&, Value)` and
// `changeTo(start, end)`, the change that leads from start to end.
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// What both kinds share: one value given at creation (the end, or the change).
template <class Derived, class P>
class Tween : public ActionInterval {
public:
    using Value = typename P::Value;

    static Derived* create(float duration, const Value& value) { return makeAutoreleased<Derived>(duration, value); }
    bool init(float duration, const Value& value) {
        value_ = value;
        return initWithDuration(duration);
    }
    ActionInterval* clone() const override { return makeAutoreleased<Derived>(duration_, value_); }

protected:
    Value value_{};
    Value start_{};
};

template <class Derived, class P>
class TweenTo : public Tween<Derived, P> {
public:
    using Value = typename P::Value;

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        this->start_ = P::get(*target);
        change_ = P::changeTo(this->start_, this->value_);
    }
    void update(float t) override {
        if (this->target_) P::set(*this->target_, this->start_ + change_ * t);
    }

protected:
    Value change_{};
};

template <class Derived, class P>
class TweenBy : public Tween<Derived, P> {
public:
    using Value = typename P::Value;

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        this->start_ = previous_ = P::get(*target);
    }
    void update(float t) override {
        Node* node = this->target_;
        if (!node) return;
        // What others changed since our last step moves our base along.
        this->start_ = this->start_ + (P::get(*node) - previous_);
        P::set(*node, this->start_ + this->value_ * t);
        previous_ = P::get(*node);
    }

protected:
    Value previous_{};
};

} // namespace engine
