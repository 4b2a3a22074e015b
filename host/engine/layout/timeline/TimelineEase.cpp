/*
 * Looks up curve names from timeline files in a small fixed table and evaluates the chosen curve
 * by forwarding to the shared ease functions. Neither function keeps any state.
 */
#include "engine/layout/timeline/TimelineEase.h"

#include "engine/actions/Ease.h"

namespace engine::timeline {

namespace {
// The rate of the plain in/out curves, as the file format fixes it.
constexpr float POWER_RATE = 2.0f;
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
    // The match is exact and case-sensitive, so "inout" finds nothing and the caller has to decide
    // what that means.
    return std::nullopt;
}

// The timeline's curves are the actions' own.
float applyEase(E_Ease ease, float t) {
    switch (ease) {
    case E_Ease::Linear: return t;
    // Holds the previous key's value for the whole span: a progress of 0.99 still gives 0, and
    // only 1 gives 1.
    case E_Ease::Instant: return t < 1 ? 0.0f : 1.0f;
    case E_Ease::In: return ease::powerIn(t, POWER_RATE);
    case E_Ease::Out: return ease::powerOut(t, POWER_RATE);
    case E_Ease::InOut: return ease::powerInOut(t, POWER_RATE);
    case E_Ease::BackIn: return ease::backIn(t);
    case E_Ease::BackOut: return ease::backOut(t);
    case E_Ease::BounceOut: return ease::bounceOut(t);
    case E_Ease::ExpoOut: return ease::exponentialOut(t);
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

} // namespace engine::timeline
