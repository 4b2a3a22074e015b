#pragma once
// A layer that hears touches through one listener of its own, registered at its priority while the layer
// is on the stage. What it does with a touch, and whether it claims it, is the subclass's `onTouchBegan`.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace reversi::util {

class ListeningLayer : public engine::Node {
public:
    using E_Mode = engine::TouchListener::E_Mode;

    bool init(E_Mode mode, int priority);
    // True claims the touch (and, swallowing, hides it from every later handler).
    virtual bool onTouchBegan(engine::Touch& touch) = 0;

    void onEnter() override;
    void onExit() override;
    engine::TouchListener* getTouchListener() const { return listener_.get(); }
    int getTouchPriority() const { return priority_; }

    ListeningLayer() = default;

protected:
    ~ListeningLayer() override = default;

private:
    engine::RefPtr<engine::TouchListener> listener_;
    int priority_ = 0;
};

} // namespace reversi::util
