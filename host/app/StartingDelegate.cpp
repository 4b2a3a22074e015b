/*
 * Builds a scene from a colour layer as large as the design and a centred two-line caption, and
 * gives it to the director to run. The size comes from the same constants that shape the window in
 * WindowFit, so a window of the fitted size shows the scene without bars. The scene and caption
 * carry the names declared in the header, by which other code can find them.
 */
#include "app/StartingDelegate.h"

#include "app/WindowFit.h"
#include "engine/core/Log.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace app {

namespace {
// The game's ground colour.
constexpr engine::Color4B DEEP_BLUE{10, 23, 64, 255};
// Colour bytes run from 0 to 255 and the clear colour takes fractions: the blue of 64 becomes
// about 0.25.
constexpr float CHANNEL_MAX = 255;
constexpr const char* STARTING_TEXT = "ゲームを準備しています\nThe game is starting";
constexpr float CAPTION_SIZE = 32;
} // namespace

bool StartingDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(float(DESIGN_WIDTH), float(DESIGN_HEIGHT), engine::E_ResolutionPolicy::ShowAll);
    // The letterbox around the design shares the ground's colour.
    director.setClearColor(
        {DEEP_BLUE.r / CHANNEL_MAX, DEEP_BLUE.g / CHANNEL_MAX, DEEP_BLUE.b / CHANNEL_MAX, DEEP_BLUE.a / CHANNEL_MAX});
    engine::Scene* scene = engine::Scene::create();
    scene->setName(SCENE_NAME);
    scene->addChild(engine::LayerColor::create(DEEP_BLUE, float(DESIGN_WIDTH), float(DESIGN_HEIGHT)));
    // Without a font the blue screen alone has to say it.
    if (engine::Label* words =
            engine::Label::createWithTTF(STARTING_TEXT, "", CAPTION_SIZE, {}, engine::E_TextHAlignment::Center)) {
        words->setName(CAPTION_NAME);
        words->setAnchorPoint({0.5f, 0.5f});
        // With the anchor at the label's own middle, this puts its centre at (320, 480), whatever
        // size the text turns out to have.
        words->setPosition(float(DESIGN_WIDTH) / 2, float(DESIGN_HEIGHT) / 2);
        scene->addChild(words);
    }
    director.runWithScene(scene);
    engine::log::info("the game is starting");
    return true;
}

} // namespace app
