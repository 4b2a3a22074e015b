#include "engine/layout/timeline/TimelineEase.h"

#include <cmath>

namespace engine::timeline {

namespace {

// The rate of the plain in/out curves, as the file format fixes it.
constexpr float POWER_RATE = 2.0f;
// The overshoot of the back curves (about 10 %).
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float EXPO_BASE = 2.0f;
constexpr float EXPO_STEEPNESS = -10.0f;

float bounceOut(float t) {
    // Four parabolic arcs of falling height.
    constexpr float bounciness = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span) return bounciness * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return bounciness * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return bounciness * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return bounciness * t * t + 0.984375f;
}

float inOut(float t) {
    const float doubled = t * 2;
    if (doubled < 1) return 0.5f * std::pow(doubled, POWER_RATE);
    return 1.0f - 0.5f * std::pow(2 - doubled, POWER_RATE);
}

} // namespace

std::optional<E_Ease> easeNamed(std::string_view name) {
    struct Entry {
        std::string_view name;
        E_Ease ease;
    };
    static constexpr Entry entries[] = {
        {"linear", E_Ease::Linear},   {"instant", E_Ease::Instant},     {"in", E_Ease::In},
        {"out", E_Ease::Out},         {"inOut", E_Ease::InOut},         {"backIn", E_Ease::BackIn},
        {"backOut", E_Ease::BackOut}, {"bounceOut", E_Ease::BounceOut}, {"expoOut", E_Ease::ExpoOut},
    };
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.ease;
    return std::nullopt;
}

float applyEase(E_Ease ease, float t) {
    switch (ease) {
    case E_Ease::Linear: return t;
    case E_Ease::Instant: return t < 1 ? 0.0f : 1.0f;
    case E_Ease::In: return std::pow(t, POWER_RATE);
    case E_Ease::Out: return std::pow(t, 1 / POWER_RATE);
    case E_Ease::InOut: return inOut(t);
    case E_Ease::BackIn: return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
    case E_Ease::BackOut: {
        const float u = t - 1;
        return u * u * ((BACK_OVERSHOOT + 1) * u + BACK_OVERSHOOT) + 1;
    }
    case E_Ease::BounceOut: return bounceOut(t);
    case E_Ease::ExpoOut: return t >= 1 ? 1.0f : 1 - std::pow(EXPO_BASE, EXPO_STEEPNESS * t);
    }
    return t;
}

} // namespace engine::timeline
