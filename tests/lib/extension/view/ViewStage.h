/*
 * Gives view tests a running scene, time that passes only when a test asks for it, and shorthand
 * for finger events. A test sends touches, then calls frames() or seconds() to let actions and
 * scheduled work proceed.
 */
#pragma once
// A running scene stepped frame by frame, and a finger that touches through the real dispatcher in design
// coordinates.
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace lib::extension::view::stage {

constexpr float FRAME = 1.0f / 60;

class ViewStage : public ::testing::Test {
protected:
    // A derived fixture must call this before it adds to the scene; the first frame brings the
    // scene on stage.
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frames(1);
    }
    // The scene reference goes before the Director, and the texture cache is emptied last.
    void TearDown() override {
        scene = nullptr;
        engine::Director::reset();
        engine::TextureCache::reset();
    }

    engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    void press(engine::Vec2 at, int id = 0) { touches().touchBegan(id, at); }
    void drag(engine::Vec2 to, int id = 0) { touches().touchMoved(id, to); }
    void release(engine::Vec2 at, int id = 0) { touches().touchEnded(id, at); }
    void cancel(engine::Vec2 at, int id = 0) { touches().touchCancelled(id, at); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(FRAME);
    }
    // Rounds to the nearest frame, so 0.15 s makes 9 frames even if the division falls slightly
    // short.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace lib::extension::view::stage
