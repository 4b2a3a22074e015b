// The growth formulas of a player's unit: level and experience, status by level, the sale price. The
// server computes the same, so each step keeps its stated precision.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "reversi/player/data/unit/UserUnit.h"

namespace reversi::player::data::unit {

namespace {
constexpr float PERCENT = 100.0f;
constexpr float ONE_THIRD = 0.33333334f;
constexpr float PER_MILLE = 1000.0f;
constexpr unsigned FIRST_LEVEL = 1;

// A float as the default stream formatting writes it (six significant digits), read back: a cube root
// such as 44.99995 becomes 45.
double throughSixDigits(float value) {
    std::ostringstream text;
    text << value;
    return std::stod(text.str());
}
} // namespace

// Inverts CalcExpFromLevel by a cube root. With factor 200, exp 2000 gives 2000 * 100 / 200 = 1000
// and level 10, while 1999 gives a root of about 9.998 and level 9. The factor is a divisor and
// must not be 0.
unsigned UserUnit::CalcLevelFromExp(long long exp, unsigned levelFactor) {
    const float root = powf(static_cast<float>(exp) * PERCENT / static_cast<float>(levelFactor), ONE_THIRD);
    const float level = static_cast<float>(std::floor(throughSixDigits(root)));
    return level > 1.0f ? static_cast<unsigned>(level) : FIRST_LEVEL;
}

unsigned UserUnit::CalcExpFromLevel(unsigned level, unsigned levelFactor) {
    const auto cube = static_cast<float>(level * level * level);
    // Rounded up so that the whole number is enough to reach the level: factor 150 and level 3
    // give 1.5 * 27 = 40.5, so 41.
    return static_cast<unsigned>(ceilf(static_cast<float>(levelFactor) / PERCENT * cube));
}

std::pair<unsigned, long long> UserUnit::CalcLevel(long long exp, const lib::orm::MUnitMain& master) {
    const unsigned level = std::min(CalcLevelFromExp(exp, master.getLevelFactor()), master.getLevelMax());
    // Experience past the top level's need is cut off: with factor 200 and a top level of 10, exp
    // 2500 comes back as level 10 and 2000.
    const long long kept = std::min<long long>(exp, CalcExpFromLevel(master.getLevelMax(), master.getLevelFactor()));
    return {level, kept};
}

long long UserUnit::GetExpToNextLevel(unsigned level, unsigned levelMax, long long exp, unsigned levelFactor) {
    if (level + 1 > levelMax) return 0;
    return static_cast<long long>(CalcExpFromLevel(level + 1, levelFactor)) - exp;
}

long long UserUnit::GetExpToNextLevel() const {
    return GetExpToNextLevel(getLevel(), getLevelMax(), getExp(), getLevelFactor());
}

float UserUnit::GetExpRateToNextLevel(unsigned level, unsigned levelMax, long long exp, unsigned levelFactor) {
    if (level + 1 > levelMax) return 1.0f;
    const auto next = static_cast<float>(CalcExpFromLevel(level + 1, levelFactor));
    // Level 1 starts from 0 experience, not from the formula's value. With factor 200 the formula
    // gives 2, and a new unit with exp 0 would show a negative rate.
    const float base = level == FIRST_LEVEL ? 0.0f : static_cast<float>(CalcExpFromLevel(level, levelFactor));
    return (static_cast<float>(exp) - base) / (next - base);
}

float UserUnit::GetExpRateToNextLevel() const {
    return GetExpRateToNextLevel(getLevel(), getLevelMax(), getExp(), getLevelFactor());
}

unsigned UserUnit::CalcStatus(unsigned level, unsigned levelMax, unsigned growthFactor, unsigned base, unsigned top) {
    // A unit with a single level would divide by zero below.
    if (levelMax == 1) return base;
    // Runs from 0 at level 1 to 1 at the top level, so level must be at least 1 and top not below
    // base, or the unsigned subtractions wrap. Base 100, top 200 and level 6 of 11 give ratio 0.5:
    // 150 with growth factor 1000, 125 with 2000.
    const float ratio = static_cast<float>(level - 1) / static_cast<float>(levelMax - 1);
    const float grown = static_cast<float>(base) +
                        static_cast<float>(top - base) * powf(ratio, static_cast<float>(growthFactor) / PER_MILLE);
    return static_cast<unsigned>(std::round(static_cast<double>(grown)));
}

// Comes to the master price times the level, with level 0 counted as 1: price 50 at level 4 is 50
// + 150 = 200. Without a master unit it is 0.
unsigned UserUnit::getPrice() const {
    const unsigned price = masterUnit_ ? masterUnit_->getPrice() : 0;
    return price + static_cast<unsigned>(ceilf(static_cast<float>(price) *
                                               static_cast<float>(std::max(getLevel(), FIRST_LEVEL) - FIRST_LEVEL)));
}

} // namespace reversi::player::data::unit
