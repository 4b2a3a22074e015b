/*
 * Holds two scenes by reference, not as children, and passes entering, leaving, cleanup and
 * drawing on to them by hand, since the node's own handling reaches children only. Whether the
 * handover was completed decides how the incoming scene is treated on leaving.
 */
#include "engine/scene/TransitionScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return makeAutoreleased<TransitionScene>(duration, scene);
}

bool TransitionScene::init(float duration, Scene* scene) {
    Scene* running = Director::instance().getRunningScene();
    if (!scene || scene == running) {
        log::error("a transition needs a scene other than the running one");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = std::max(duration, 0.0f);
    inScene_ = scene;
    // With nothing running, as at the first scene, an empty one stands in, so later steps need no
    // null check.
    outScene_ = running ? running : Scene::create();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_->isRunning()) outScene_->onExitTransitionDidStart();
    if (!inScene_->isRunning()) inScene_->onEnter();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    outScene_->setVisible(false);
}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before the scene is replaced, because leaving and cleanup read it; a second call returns
    // above.
    finished_ = true;
    inScene_->setVisible(true);
    outScene_->setVisible(false);
    Director::instance().replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outScene_->isRunning()) outScene_->onExit();
    if (!inScene_->isRunning()) return;
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        // Replaced before it finished: the incoming scene never took the stage.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene_->cleanup();
    // After a completed handover the incoming scene plays on, so its actions and timers must
    // survive.
    if (!finished_) inScene_->cleanup();
}

void TransitionScene::draw(Renderer& renderer, const Mat4& transform) {
    Scene* first = isInSceneOnTop() ? outScene_.get() : inScene_.get();
    Scene* second = isInSceneOnTop() ? inScene_.get() : outScene_.get();
    first->visit(renderer, transform, 255, colors::White);
    second->visit(renderer, transform, 255, colors::White);
}

} // namespace engine
