#pragma once
// When a floor is cleared, every alive member of the acting human group heals by the squares it gained on the
// floor: a tenth of them times its recovery.
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/battle/compute/floor/ResultData.h"

namespace reversi::battle::compute::floor {

class FloorChange : public AbstractCompute {
public:
    std::unique_ptr<compute::ResultData> CreateResult() override { return std::make_unique<ResultData>(); }
    void Exec() override;
    ResultData* GetResult() const { return ResultAs<ResultData>(); }
};

} // namespace reversi::battle::compute::floor
