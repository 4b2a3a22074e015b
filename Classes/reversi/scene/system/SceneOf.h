#pragma once
// The engine scene that holds one new layer of a screen: what every screen's `scene()` gives.
#include "engine/scene/Scene.h"

namespace reversi::scene::system {

// A new scene with a new `T` as its only child, named after it, or null when the layer cannot be made.
template <class T>
engine::Scene* sceneOf() {
    T* layer = T::create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->setName(layer->typeName());
    scene->addChild(layer);
    return scene;
}

} // namespace reversi::scene::system
