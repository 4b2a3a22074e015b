#pragma once
// The window's first size: portrait, as large as the screen comfortably holds.
#include "app/Options.h"

namespace app {

// The design is 640 wide and 960 to 1138 high: the window keeps the shortest of those shapes.
inline constexpr int DESIGN_WIDTH = 640;
inline constexpr int DESIGN_HEIGHT = 960;
// The share of the usable screen that the window may take, leaving room for its frame and the panels.
inline constexpr float SCREEN_SHARE = 0.9f;

// The window size in points for a display whose usable area (without panels) is `usable` points.
WindowSize fitWindow(WindowSize usable);

} // namespace app
