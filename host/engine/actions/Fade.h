/*
 * Fits opacity to the shared tween templates through a struct that reads it, writes it and takes
 * differences. The actions differ only in the end value they pass.
 */
#pragma once
// Fading a node's opacity (0-255). Fade-in and fade-out start from the opacity the node has.
#include <algorithm>
#include <cmath>

#include "engine/actions/Tween.h"

namespace engine {

struct OpacityProperty {
    using Value = float;
    static constexpr float OPAQUE = 255.0f;

    static Value get(const Node& node) { return node.getOpacity(); }
    static void set(Node& node, Value value) {
        // Clamped before the cast because an overshooting ease can leave the byte range: 260
        // becomes 255 instead of wrapping to 4.
        node.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, OPAQUE))));
    }
    // Fading from 255 to 0 gives -255, which an unsigned byte could not hold.
    static Value changeTo(Value start, Value end) { return end - start; }
};

class FadeTo : public TweenTo<FadeTo, OpacityProperty> {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return Tween::create(duration, opacity); }

protected:
    ~FadeTo() override = default;
};

class FadeIn : public TweenTo<FadeIn, OpacityProperty> {
public:
    static FadeIn* create(float duration) { return Tween::create(duration, OpacityProperty::OPAQUE); }

protected:
    ~FadeIn() override = default;
};

class FadeOut : public TweenTo<FadeOut, OpacityProperty> {
public:
    static FadeOut* create(float duration) { return Tween::create(duration, 0); }

protected:
    ~FadeOut() override = default;
};

} // namespace engine
