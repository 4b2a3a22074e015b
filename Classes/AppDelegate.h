#pragma once
// The game's start-up and its answers to the application going to the background and coming back.
#include "engine/core/Application.h"

class AppDelegate : public engine::ApplicationDelegate {
public:
    // The time between two frames: sixty frames a second.
    static constexpr double FRAME_INTERVAL = 1.0 / 60;

    // Fixes the display, the frame rate and the search paths, starts analytics and runs the first scene.
    bool applicationDidFinishLaunching() override;
    // Closes the multiplayer socket (its listener is told), stops analytics, the frames and the music.
    void applicationDidEnterBackground() override;
    // Restarts analytics, the frames and the music; the socket stays closed.
    void applicationWillEnterForeground() override;
};
