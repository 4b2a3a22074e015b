// Draws the box-full dialog on an off-screen surface at both design heights, to be looked at: in
// MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::lottery::dialog {
namespace {

// Runs the engine off-screen with a scene that holds only the opened dialog, steps it thirty
// frames and hands it to look::shoot. The design height is set before the surface is opened, and
// the application is destroyed before the engine is reset. A missing layout or surface skips the
// test instead of failing it.
class DialogOnly : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        UnitArrange* dialog = UnitArrange::create();
        dialog->show();
        scene->addChild(dialog);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
};

class UnitArrangeLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + UnitArrange::CONTENT_LAYOUT))
            GTEST_SKIP() << "no assets built";
        look::prepareDesign(GetParam());
    }
    void TearDown() override {
        // Also runs after a skip, when application is still null and the reset does nothing.
        application.reset();
        look::resetEngine();
    }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(UnitArrangeLookTest, TheBoxFullDialog) {
    std::unique_ptr<engine::DisplayHost> display = look::openSurface(GetParam());
    if (!display) GTEST_SKIP() << "no off-screen GL surface";
    // The application takes over both the delegate and the surface, so display is empty from here
    // on.
    application = std::make_unique<engine::Application>(std::make_unique<DialogOnly>(), engine::E_RunMode::Offscreen,
                                                        std::move(display));
    ASSERT_TRUE(application->launch());
    // The dialog gets thirty frames before the picture, which is therefore not of its first frame.
    for (int i = 0; i < 30; ++i) application->step();
    look::shoot(*application, temp.path(), "lottery", "unit-arrange", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, UnitArrangeLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::lottery::dialog
