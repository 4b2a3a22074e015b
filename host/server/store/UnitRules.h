#pragma once
// How units grow, cost and sell: the rules the client previews with, computed here with the same
// precision at every step so that a preview and its commit agree.
#include <cstdint>

#include "server/store/UnitMasters.h"

namespace server::store::rules {

std::uint32_t levelFromExp(std::int64_t exp, std::uint32_t levelFactor);
std::uint32_t expForLevel(std::uint32_t level, std::uint32_t levelFactor);
// A status at a level, grown from the base to the top value.
std::uint32_t statusAt(std::uint32_t level, std::uint32_t levelMax, std::uint32_t growthFactor, std::uint32_t base,
                       std::uint32_t top);
std::uint32_t salePrice(std::uint32_t masterPrice, std::uint32_t level);
// What one material unit gives and costs in a fusion onto a base of `baseElement` at `baseLevel`.
std::int64_t materialExp(const UnitMaster& material, std::uint32_t materialLevel, std::uint32_t materialElement,
                         std::uint32_t baseElement);
std::uint32_t materialPrice(std::uint32_t baseLevel);

} // namespace server::store::rules
