#pragma once
// A running scene at the design height over the built assets, for the list pages' tests. Every test starts
// and ends with the director, the picture cache, the scroll observer and the preferences afresh.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"

namespace reversi::scene::common {

class ListStage : public ::testing::Test {
protected:
    static constexpr float STAGE_FRAME = 1.0f / 60;
    static constexpr float DESIGN_HEIGHT = 960;

    void SetUp() override {
        if (!engine::FileUtils::getInstance().isDirectoryExist(MQ_ASSETS_DIR)) GTEST_SKIP() << "no assets built";
        engine::FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
        native::PreferenceSingleton::GetInstance()->window.designHeight = DESIGN_HEIGHT;
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        step();
    }
    void TearDown() override {
        scene = nullptr;
        engine::Director::reset();
        engine::TextureCache::reset();
        ListScrollObserverSingleton::Destroy();
        native::PreferenceSingleton::Reset();
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::instance().mainLoop(STAGE_FRAME);
    }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace reversi::scene::common
