/*
 * Scales the design shape to the largest size that fits a share of the usable screen.
 */
#include "app/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace app {

// For 1920 by 1080 the room is 1728 by 972; the height limits the scale to 1.0125, which gives 648
// by 972.
WindowSize fitWindow(WindowSize usable) {
    const float roomWidth = std::max(usable.width * SCREEN_SHARE, float(MIN_WINDOW_SIDE));
    const float roomHeight = std::max(usable.height * SCREEN_SHARE, float(MIN_WINDOW_SIDE));
    // The largest design-shaped rectangle inside the room.
    const float scale = std::min(roomWidth / DESIGN_WIDTH, roomHeight / DESIGN_HEIGHT);
    // The minimum side wins over the shape: a usable area of 160 by 160 gives 160 by 160, not 107
    // by 160.
    const int width = std::max(int(std::lround(DESIGN_WIDTH * scale)), MIN_WINDOW_SIDE);
    const int height = std::max(int(std::lround(DESIGN_HEIGHT * scale)), MIN_WINDOW_SIDE);
    return {width, height};
}

} // namespace app
