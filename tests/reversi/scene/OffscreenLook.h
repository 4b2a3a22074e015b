#pragma once
// What the screenshot tests of single screens share: the engine set up for the packaged assets on an
// off-screen surface of the design width and a given height, the pictures saved, and everything reset after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "support/TempFolder.h"

namespace reversi::scene::look {

constexpr float WIDTH = 640;

// Forgets the screens, the design size and the cached pictures of an earlier test.
inline void resetEngine() {
    engine::Director::reset();
    engine::NotificationCenter::reset();
    common::KeypadStackSingleton::Destroy();
    native::PreferenceSingleton::Reset();
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
}

// Sets the design size of 640 x `height` and the packaged assets as the search path.
inline void prepareDesign(float height) {
    resetEngine();
    native::PreferenceSingleton::GetInstance()->window.designWidth = WIDTH;
    native::PreferenceSingleton::GetInstance()->window.designHeight = height;
    engine::FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
}

// An off-screen surface of 640 x `height` with the director fitted to it; null when GL is not to be had.
inline std::unique_ptr<engine::DisplayHost> openSurface(float height) {
    engine::Director& director = engine::Director::instance();
    director.setFrameSize({WIDTH, height});
    director.setDesignResolutionSize(WIDTH, height, engine::E_ResolutionPolicy::ShowAll);
    return engine::DisplayHost::createOffscreen({WIDTH, height});
}

// Saves the frame as "<prefix>-<what>-640x<height>.png" below MQ_SCREENSHOT_DIR, else below `fallback`.
inline void shoot(engine::Application& application, const std::string& fallback, const std::string& prefix,
                  const std::string& what, float height) {
    const char* wanted = std::getenv("MQ_SCREENSHOT_DIR");
    const std::string folder = wanted ? std::string(wanted) : fallback;
    std::filesystem::create_directories(folder);
    const std::string path =
        fmt::format("{}/{}-{}-{}x{}.png", folder, prefix, what, static_cast<int>(WIDTH), static_cast<int>(height));
    ASSERT_TRUE(application.saveScreenshot(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
}

// A screenshot test at both design heights: the screen that a start-up delegate builds, stepped a while on an
// off-screen surface and saved.
class ScreenLook : public ::testing::TestWithParam<float> {
protected:
    // Skips the test unless `asset` is packaged; then sets the design for the height.
    void prepare(const std::string& asset) {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + asset)) GTEST_SKIP() << "no assets built";
        prepareDesign(GetParam());
    }
    void TearDown() override {
        application.reset();
        lib::orm::GameDataManager::resetInstance();
        resetEngine();
    }
    // Starts `game`, steps `frames` frames and saves "<prefix>-<what>-640x<height>.png".
    void shootGame(std::unique_ptr<engine::ApplicationDelegate> game, const std::string& prefix,
                   const std::string& what, int frames = 30) {
        std::unique_ptr<engine::DisplayHost> display = openSurface(GetParam());
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        for (int i = 0; i < frames; ++i) application->step();
        look::shoot(*application, temp.path(), prefix, what, GetParam());
    }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

} // namespace reversi::scene::look
