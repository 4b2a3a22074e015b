#pragma once
// One-step changes to a node: place it, show or hide it, or take it off its parent.
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    Place* clone() const override { return create(position_); }
    void update(float t) override;

protected:
    ~Place() override = default;

private:
    Vec2 position_{0, 0};
};

// An instant change that takes no arguments.
template <class Derived>
class SimpleInstant : public ActionInstant {
public:
    static Derived* create() { return makeAutoreleased<Derived>(); }
    bool init() { return true; }
    ActionInstant* clone() const override { return create(); }
};

class Show : public SimpleInstant<Show> {
public:
    void update(float t) override;

protected:
    ~Show() override = default;
};

class Hide : public SimpleInstant<Hide> {
public:
    void update(float t) override;

protected:
    ~Hide() override = default;
};

class ToggleVisibility : public SimpleInstant<ToggleVisibility> {
public:
    void update(float t) override;

protected:
    ~ToggleVisibility() override = default;
};

// Removes the node from its parent, by default also stopping its actions and timers. The node lives on
// until the running pass lets go of it.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float t) override;

protected:
    ~RemoveSelf() override = default;

private:
    bool cleanup_ = true;
};

} // namespace engine
