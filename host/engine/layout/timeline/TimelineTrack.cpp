// Evaluating keyed tracks and applying their values to nodes.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/layout/timeline/TimelineNodes.h"
#include "engine/layout/timeline/TimelineSequence.h"
#include "engine/scene/Node.h"

namespace engine::timeline {

namespace {

// Does not clamp t, so that overshooting curves work: from 0 to 10 with t at 1.1 gives 11.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // An overshoot can leave the byte range: 200 to 250 at 1.2 gives 260, which is held at 255
    // instead of wrapping to 4.
    return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

// Both values must hold the same alternative, as std::get throws on a mismatch.
KeyValue interpolate(const KeyValue& from, const KeyValue& to, float t) {
    if (const auto* a = std::get_if<Vec2>(&from)) {
        const Vec2& b = std::get<Vec2>(to);
        return Vec2(lerp(a->x, b.x, t), lerp(a->y, b.y, t));
    }
    if (const auto* a = std::get_if<float>(&from)) return lerp(*a, std::get<float>(to), t);
    if (const auto* a = std::get_if<Color3B>(&from)) {
        const Color3B& b = std::get<Color3B>(to);
        return Color3B{lerpByte(a->r, b.r, t), lerpByte(a->g, b.g, t), lerpByte(a->b, b.b, t)};
    }
    // Flags and frame names switch at their key.
    return t < 1 ? from : to;
}

// Opacity stays a float through the interpolation and is rounded only here, so 127.5 becomes 128.
uint8_t toOpacity(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

} // namespace

KeyValue evaluate(const Track& track, float time) {
    assert(!track.keys.empty());
    const std::vector<Keyframe>& keys = track.keys;
    // These two returns leave only times strictly between the first and last key, so the search
    // below finds neither the beginning nor the end, and both neighbours exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    // The last key at or before the time. With keys at 0, 1 and 2, time 1 starts from the key at
    // 1; of two keys sharing a time, the later one counts.
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;
    // Keys at 1 and 3 with time 1.5 give 0.5 / 2 = 0.25.
    const float progress = span > 0 ? (time - from.time) / span : 1.0f;
    // The curve comes from the later key, so the first key's ease is not used.
    return interpolate(from.value, to.value, applyEase(to.ease, progress));
}

// The value must hold the type its property expects, a pair for Position or a flag for Visible,
// since std::get throws otherwise.
void applyValue(Node& node, E_Property property, const KeyValue& value) {
    switch (property) {
    case E_Property::Position: node.setPosition(std::get<Vec2>(value)); break;
    case E_Property::Scale: {
        const Vec2& scale = std::get<Vec2>(value);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
        break;
    }
    case E_Property::Rotation: node.setRotation(std::get<float>(value)); break;
    case E_Property::Opacity: node.setOpacity(toOpacity(std::get<float>(value))); break;
    case E_Property::Color: node.setColor(std::get<Color3B>(value)); break;
    case E_Property::Visible: node.setVisible(std::get<bool>(value)); break;
    case E_Property::Image: showImage(node, std::get<std::string>(value)); break;
    }
}

} // namespace engine::timeline
