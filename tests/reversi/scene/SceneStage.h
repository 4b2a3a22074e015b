/*
 * Puts an empty scene on a director that has just been reset and lets a test drive it by hand.
 * Setup clears the shared singletons, then sets the design size and the asset path before the
 * scene starts. Time moves only when a test steps frames, so changes that wait for a frame show
 * after such a call. Teardown clears the same singletons again, so nothing carries over to the
 * next test.
 */
#pragma once
// A running scene on a fresh director with the design screen of 640 x 960 and the packaged assets, a
// finger through the real touch dispatch, the back key, and frames stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "support/BuiltAssets.h"

namespace reversi::scene::testing {

constexpr float FRAME = 1.0f / 60;
constexpr float DESIGN_WIDTH = 640;
constexpr float DESIGN_HEIGHT = 960;

class SceneStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::NotificationCenter::reset();
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
        native::PreferenceSingleton::Reset();
        // Written after Reset, which would drop it, and before the scene runs.
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = DESIGN_WIDTH;
        window.designHeight = DESIGN_HEIGHT;
        engine::FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        // The fixture's own reference goes first, so that resetting the director can free the
        // scene.
        scene = nullptr;
        engine::Director::reset();
        engine::NotificationCenter::reset();
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
        native::PreferenceSingleton::Reset();
    }

    static bool hasAsset(const std::string& path) {
        return std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + path);
    }
    static engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    // Press and release come at the same point with no frame between them.
    static void tap(engine::Vec2 at, int id = 0) {
        touches().touchBegan(id, at);
        touches().touchEnded(id, at);
    }
    static void pressBack() { engine::Director::instance().getKeypadDispatcher().backPressed(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(FRAME);
    }
    // Rounds down and adds one frame, so at least one always runs: 0.11 seconds is 6.6 frames and
    // steps 7.
    static void seconds(float time) { frames(static_cast<int>(time / FRAME) + 1); }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace reversi::scene::testing
