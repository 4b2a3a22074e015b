#pragma once
// The easing curves a timeline key may name. Each maps progress in [0, 1] to eased progress, 0 to 0 and
// 1 to 1 (back and elastic curves overshoot in between).
#include <optional>
#include <string_view>

namespace engine::timeline {

enum class E_Ease { Linear, Instant, In, Out, InOut, BackIn, BackOut, BounceOut, ExpoOut };

// The curve called `name` in a timeline file, or nothing for an unknown name.
std::optional<E_Ease> easeNamed(std::string_view name);

float applyEase(E_Ease ease, float t);

} // namespace engine::timeline
