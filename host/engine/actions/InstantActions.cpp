/*
 * Applies one change to the target node on update: its position, its visibility or its removal
 * from the parent. Without a target nothing happens.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float) {
    // Flips the state found at this moment, so two runs cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // Nothing reads target_ after this call, as cleanup may stop this very action.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace engine
