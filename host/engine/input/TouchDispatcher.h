#pragma once
// Touch delivery by priority, independent of z: the lowest number first, ties newest first. One-by-one
// listeners claim a touch by returning true from `onBegan` and then get its moves and end; a claiming
// listener that swallows hides the touch from everyone after it. All-at-once listeners see every touch,
// after the one-by-one listeners. A listener works while its owner node is on the stage; it is dropped
// when its owner dies. Listeners may be added, removed or re-prioritised inside any callback.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class TouchListener : public Ref {
public:
    enum class E_Mode { OneByOne, AllAtOnce };

    static TouchListener* create(E_Mode mode = E_Mode::OneByOne);

    Callback<bool(Touch&)> onBegan;
    Callback<void(Touch&)> onMoved;
    Callback<void(Touch&)> onEnded;
    Callback<void(Touch&)> onCancelled;

    E_Mode getMode() const { return mode_; }
    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    int getPriority() const { return priority_; }
    Node* getOwner() const { return owner_.get(); }

    bool init(E_Mode mode);

private:
    friend class TouchDispatcher;
    E_Mode mode_ = E_Mode::OneByOne;
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    int priority_ = 0;
    unsigned order_ = 0;
    WeakPtr<Node> owner_;
    bool hasOwner_ = false;
};

class TouchDispatcher {
public:
    // `owner` may be null for a listener that always works.
    void addListener(TouchListener* listener, int priority, Node* owner);
    void removeListener(TouchListener* listener);
    void removeListenersOf(Node* owner);
    void setPriority(TouchListener* listener, int priority);
    void removeAll();

    // Off during transitions and whenever the host says so.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Entry points of the host, in design coordinates.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

    // The listener that claimed touch `id`, or null.
    std::vector<TouchListener*> claimersOf(int id) const;

private:
    struct Active {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
        bool live = false;
        // A swallowing claimer took it: all-at-once listeners never hear of it.
        bool swallowed = false;
    };

    bool active(const TouchListener& listener) const;
    void sortListeners();
    Active* findActive(int id);
    void deliverAllAtOnce(E_TouchPhase phase, Touch& touch);
    void finish(int id, Vec2 location, E_TouchPhase phase);

    std::vector<RefPtr<TouchListener>> listeners_;
    std::vector<Active> touches_;
    std::vector<RefPtr<TouchListener>> snapshot_;
    unsigned nextOrder_ = 0;
    bool dirty_ = false;
    bool enabled_ = true;
};

} // namespace engine
