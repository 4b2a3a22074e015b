/*
 * Pure arithmetic for unit levels, statuses, experience and prices, with no state or database
 * access. Experience and level are tied by a cubic curve scaled by the level factor, which must
 * not be 0. The work is done in single-precision floats, so the order of operations and the
 * rounding at the end are part of the result.
 */
#include "server/store/UnitRules.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace server::store::rules {

namespace {
constexpr float PERCENT = 100.0f;
constexpr float ONE_THIRD = 0.33333334f;
constexpr float PER_MILLE = 1000.0f;
constexpr float SAME_ELEMENT_RATE = 1500.0f;
constexpr float OTHER_ELEMENT_RATE = 1000.0f;
constexpr float GOLD_PER_BASE_LEVEL = 100.0f;
} // namespace

std::uint32_t levelFromExp(std::int64_t exp, std::uint32_t levelFactor) {
    // Cube root of exp * 100 / factor: 1000 experience at factor 100 gives level 10. No maximum
    // level is applied here.
    const float root = powf(static_cast<float>(exp) * PERCENT / static_cast<float>(levelFactor), ONE_THIRD);
    // Six significant digits, as a stream writes a float: 44.99995 counts as 45.
    std::ostringstream text;
    text << root;
    const auto level = static_cast<float>(std::floor(std::stod(text.str())));
    return level > 1.0f ? static_cast<std::uint32_t>(level) : 1;
}

std::uint32_t expForLevel(std::uint32_t level, std::uint32_t levelFactor) {
    return static_cast<std::uint32_t>(
        ceilf(static_cast<float>(levelFactor) / PERCENT * static_cast<float>(level * level * level)));
}

std::uint32_t statusAt(std::uint32_t level, std::uint32_t levelMax, std::uint32_t growthFactor, std::uint32_t base,
                       std::uint32_t top) {
    // Avoids dividing by levelMax - 1 when that is 0.
    if (levelMax <= 1) return base;
    const float ratio = static_cast<float>(level - 1) / static_cast<float>(levelMax - 1);
    // Base 100, top 200, level 6 of 11 and growth 2000 give 100 + 100 * 0.5^2 = 125; growth 1000
    // is a straight line, 150.
    const float grown = static_cast<float>(base) +
                        static_cast<float>(top - base) * powf(ratio, static_cast<float>(growthFactor) / PER_MILLE);
    return static_cast<std::uint32_t>(std::round(static_cast<double>(grown)));
}

std::uint32_t salePrice(std::uint32_t masterPrice, std::uint32_t level) {
    // Level 0 counts as 1, or the unsigned subtraction would wrap.
    const std::uint32_t above = std::max<std::uint32_t>(level, 1) - 1;
    return masterPrice + static_cast<std::uint32_t>(ceilf(static_cast<float>(masterPrice) * static_cast<float>(above)));
}

std::int64_t materialExp(const UnitMaster& material, std::uint32_t materialLevel, std::uint32_t materialElement,
                         std::uint32_t baseElement) {
    const std::uint32_t given = material.enhancementExp * materialLevel;
    const float rate = materialElement == baseElement ? SAME_ELEMENT_RATE : OTHER_ELEMENT_RATE;
    // 200 experience at level 3 gives 600, or 900 for the same element.
    return static_cast<std::int64_t>(ceilf(static_cast<float>(given) * rate / PER_MILLE));
}

std::uint32_t materialPrice(std::uint32_t baseLevel) {
    return static_cast<std::uint32_t>(ceilf(static_cast<float>(baseLevel) * GOLD_PER_BASE_LEVEL));
}

} // namespace server::store::rules
