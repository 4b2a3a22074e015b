/*
 * Reports to the parent as soon as the node enters the stage and then removes it, holding a
 * reference to itself so that the removal cannot destroy it midway.
 */
#include "reversi/scene/battle/modal/TurnChange.h"

#include "engine/scene/Scene.h"

namespace reversi::scene::battle::modal {

TurnChange* TurnChange::create() { return engine::makeAutoreleased<TurnChange>(); }

engine::Scene* TurnChange::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void TurnChange::onEnter() {
    TouchSwallowingModal::onEnter();
    engine::RefPtr<TurnChange> alive(this);
    notifyParent();
    removeFromParent();
}

} // namespace reversi::scene::battle::modal
