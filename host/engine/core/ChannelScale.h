#pragma once
// A parent's opacity and colour scale its children's channel by channel, each channel 0-255.
#include "engine/core/Types.h"

namespace engine {

// A colour channel or an opacity at full strength.
inline constexpr unsigned FULL_CHANNEL = 255;

constexpr uint8_t scaleChannel(unsigned value, unsigned by) { return static_cast<uint8_t>(value * by / FULL_CHANNEL); }

constexpr Color3B scaleColor(Color3B color, Color3B by) {
    return {scaleChannel(color.r, by.r), scaleChannel(color.g, by.g), scaleChannel(color.b, by.b)};
}

} // namespace engine
