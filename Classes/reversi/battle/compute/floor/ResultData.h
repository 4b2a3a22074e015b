#pragma once
// The hit points the human players got back when a floor was cleared.
#include "reversi/battle/compute/ResultData.h"

#include <cstdint>
#include <map>

namespace reversi::battle::compute::floor {

class ResultData : public compute::ResultData {
public:
    std::map<Object*, uint32_t> recoveryMap; // keys not owned; never iterated for the model
    uint32_t totalRecovery = 0;
};

} // namespace reversi::battle::compute::floor
