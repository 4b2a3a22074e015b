#pragma once
// What the program runs while the game library brings no start-up of its own.
#include "engine/core/Application.h"

namespace app {

// The design resolution the game lays out in.
inline constexpr float DESIGN_POINTS_WIDE = 640;
inline constexpr float DESIGN_POINTS_HIGH = 960;

// TODO(seam): the game's start-up replaces this through createApplicationDelegate(); until then the
// program shows a deep-blue scene named "starting" that says the game is on its way.
class StartingDelegate : public engine::ApplicationDelegate {
public:
    static constexpr const char* SCENE_NAME = "starting";
    bool applicationDidFinishLaunching() override;
};

} // namespace app
