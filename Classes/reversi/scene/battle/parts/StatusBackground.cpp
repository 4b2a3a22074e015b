/*
 * Keeps at most one plate sprite and holds its own reference to it, so the plate survives a change
 * of parent.
 */
#include "reversi/scene/battle/parts/StatusBackground.h"

#include "engine/scene/Node.h"
#include "reversi/scene/battle/parts/PartsSprites.h"

namespace reversi::scene::battle::parts {

StatusBackground::~StatusBackground() { detachStatusBackground(); }

void StatusBackground::attachStatusBackground(engine::Vec2 point, int z) {
    detachStatusBackground();
    sprite_ = spriteOrEmpty(FRAME_NAME);
    sprite_->setPosition(point);
    // Without a scene the plate is still created and waits for swapParentScene to give it a
    // parent.
    if (scene_) scene_->addChild(sprite_.get(), z);
}

void StatusBackground::swapParentScene(engine::Node* scene, int z) {
    scene_ = scene;
    if (!sprite_) return;
    engine::RefPtr<engine::Sprite> kept = sprite_;
    // Passing false spares the plate the cleanup, as it is about to get a new parent.
    kept->removeFromParentAndCleanup(false);
    if (scene) scene->addChild(kept.get(), z);
}

void StatusBackground::detachStatusBackground() {
    if (!sprite_) return;
    sprite_->removeFromParent();
    sprite_ = nullptr;
}

} // namespace reversi::scene::battle::parts
