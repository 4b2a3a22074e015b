#pragma once
// A running scene on a fresh director, stepped frame by frame, and the test data on the search path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

inline const std::string TEST_DATA = std::string(MQ_TEST_DATA_DIR) + "/engine/";

class StageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override {
        Director::reset();
        FileUtils::reset();
        TextureCache::reset();
        SpriteFrameCache::reset();
        FileUtils::getInstance().addSearchPath(TEST_DATA);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        Director::reset();
        TextureCache::reset();
        SpriteFrameCache::reset();
        FileUtils::reset();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::instance().mainLoop(FRAME);
    }
    // Steps until `done` or `limit` frames; gives the frames stepped.
    template <class Predicate>
    int stepUntil(Predicate done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    RefPtr<Scene> scene;
};

} // namespace engine::testing
