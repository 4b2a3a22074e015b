#include "app/StartingDelegate.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {
// The game's ground colour.
constexpr engine::Color4F DEEP_BLUE{0.04f, 0.09f, 0.25f, 1.0f};
} // namespace

bool StartingDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(DESIGN_POINTS_WIDE, DESIGN_POINTS_HIGH, engine::E_ResolutionPolicy::ShowAll);
    director.setClearColor(DEEP_BLUE);
    engine::Scene* scene = engine::Scene::create();
    scene->setName(SCENE_NAME);
    director.runWithScene(scene);
    engine::log::info("the game is starting");
    return true;
}

} // namespace app
