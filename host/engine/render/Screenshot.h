#pragma once
// Writes pictures of the screen for the test driver and for looking at off-screen runs.
#include <cstdint>
#include <string>

namespace engine {

// Saves `rgba` (rows from the top, width * height * 4 bytes) as a PNG; false and one log line on failure.
bool saveScreenshotPNG(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace engine
