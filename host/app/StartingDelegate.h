#pragma once
// What the program runs while the game library brings no start-up of its own.
#include "engine/core/Application.h"

namespace app {

// TODO(seam): the game's start-up replaces this through createApplicationDelegate(); until then the
// program shows a deep-blue scene named "starting" whose caption says the game is on its way.
class StartingDelegate : public engine::ApplicationDelegate {
public:
    static constexpr const char* SCENE_NAME = "starting";
    static constexpr const char* CAPTION_NAME = "caption";
    bool applicationDidFinishLaunching() override;
};

} // namespace app
