#pragma once
#include <cstdint>

namespace lib::extension::util {

// True when every bit of `mask` is under maintenance in the service state, or when no service state is
// held yet (a mask of 0 is therefore always true).
bool isPartsMaintenance(int32_t mask);

} // namespace lib::extension::util
