#pragma once
// The engine scene that holds one new layer of a screen: what every screen's `scene()` gives.
#include <memory>

#include "engine/scene/Scene.h"
#include "reversi/util/TouchParticle.h"

namespace reversi::scene::system {

// A new scene holding `layer` as its only child, named after it; null for no layer.
inline engine::Scene* sceneHolding(engine::Node* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->setName(layer->typeName());
    scene->addChild(layer);
    return scene;
}

// A new scene with a new `T` as its only child, named after it, or null when the layer cannot be made.
template <class T>
engine::Scene* sceneOf() {
    return sceneHolding(T::create());
}

// The same with the layer prepared with `input` before it enters the stage.
template <class T, class Input>
engine::Scene* sceneOf(std::unique_ptr<Input> input) {
    T* layer = T::create();
    if (layer) layer->prepare(std::move(input));
    return sceneHolding(layer);
}

// The sparkle under the player's fingers, once, above everything of `layer`.
inline void addTouchParticle(engine::Node* layer) {
    constexpr const char* NAME = "touch_particle";
    constexpr int Z_TOP = 2147483647;
    if (layer->getChildByName(NAME)) return;
    util::TouchParticle* sparkle = util::TouchParticle::create();
    sparkle->setName(NAME);
    layer->addChild(sparkle, Z_TOP);
}

} // namespace reversi::scene::system
