#pragma once
// The plate behind the unit dock. The scene owns it; the beat mode borrows the plate while it runs.
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"

namespace engine {
class Node;
}

namespace reversi::scene::battle::parts {

class StatusBackground {
public:
    static constexpr const char* FRAME_NAME = "deck_base.png";

    explicit StatusBackground(engine::Node* scene) : scene_(scene) {}
    StatusBackground(const StatusBackground&) = delete;
    StatusBackground& operator=(const StatusBackground&) = delete;
    ~StatusBackground();

    // Puts the plate at `point` in the scene at z-order `z`, replacing one shown before.
    void attachStatusBackground(engine::Vec2 point, int z);
    // Moves the plate to `scene` at `z`; `scene` becomes its parent from then on.
    void swapParentScene(engine::Node* scene, int z);
    // Takes the plate off its parent; a second call does nothing.
    void detachStatusBackground();

    engine::Sprite* getSprite() const { return sprite_.get(); }
    engine::Node* getScene() const { return scene_; }

private:
    engine::RefPtr<engine::Sprite> sprite_;
    engine::Node* scene_; // not owned: the scene owns this part
};

} // namespace reversi::scene::battle::parts
