#include "engine/actions/Ease.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

bool ActionEase::init(ActionInterval* action) { return initWithInner(action, action ? action->getDuration() : 0); }

void ActionEase::update(float t) { inner_->update(curve(t)); }

bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

namespace ease {

namespace {
constexpr float PI = glm::pi<float>();
// How far the back curves swing past their ends.
constexpr float BACK_OVERSHOOT = 1.70158f;
// The in-and-out back curve swings less on each half.
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// The exponential curves shrink the distance left by 2^-10 over the run.
constexpr float EXPONENT = 10.0f;
} // namespace

float powerIn(float t, float rate) { return std::pow(t, rate); }

float powerOut(float t, float rate) { return std::pow(t, 1 / rate); }

float powerInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) { return 1 - std::cos(t * PI / 2); }

float sineOut(float t) { return std::sin(t * PI / 2); }

float sineInOut(float t) { return -0.5f * (std::cos(PI * t) - 1); }

float backIn(float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }

float backOut(float t) {
    t -= 1;
    return t * t * ((BACK_OVERSHOOT + 1) * t + BACK_OVERSHOOT) + 1;
}

float backInOut(float t) {
    constexpr float o = BACK_IN_OUT_OVERSHOOT;
    t *= 2;
    if (t < 1) return t * t * ((o + 1) * t - o) / 2;
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}

// Four falling parabolas, each bounce a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -EXPONENT * t); }

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t;
    const float shift = period / 4;
    return std::pow(2.0f, -EXPONENT * t) * std::sin((t - shift) * 2 * PI / period) + 1;
}

} // namespace ease

} // namespace engine
