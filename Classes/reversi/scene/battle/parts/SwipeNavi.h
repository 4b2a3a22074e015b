#pragma once
// The tutorial's hint that shows how to swipe the beat mode open. The scene owns it.
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace reversi::scene::battle::parts {

class SwipeNavi {
public:
    static constexpr const char* DIRECTORY = "ui/tutorial/Published-iOS/";
    static constexpr const char* FILE = "crazy_beat.ccbi";
    static constexpr int Z_ORDER = 1000;

    explicit SwipeNavi(engine::Node* scene) : scene_(scene) {}
    SwipeNavi(const SwipeNavi&) = delete;
    SwipeNavi& operator=(const SwipeNavi&) = delete;
    ~SwipeNavi();

    // Adds the hint to the scene, replacing one shown before.
    void attachSwipeNavi();
    // Shows or hides an attached hint; without one nothing happens.
    void setVisible(bool visible);
    // Takes the hint off the scene; a second call does nothing.
    void detachSwipeNavi();

    engine::Node* getNavi() const { return navi_.get(); }

private:
    engine::Node* scene_; // not owned: the scene owns this part
    engine::RefPtr<engine::Node> navi_;
};

} // namespace reversi::scene::battle::parts
