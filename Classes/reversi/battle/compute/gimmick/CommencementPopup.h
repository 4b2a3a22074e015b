#pragma once
// The gimmick lottery of a floor: each of the floor's gimmick rows may win and put new gimmicks of its master on
// random empty squares, up to its maximum. At the start of a floor the result also lists the treasures already
// on the board.
#include "lib/orm/VFloorGimmick.h"
#include "reversi/battle/compute/AbstractCompute.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::battle::gimmick::data {
class GimmickSource;
namespace master {
class Gimmick;
}
} // namespace reversi::battle::gimmick::data

namespace reversi::battle::compute::gimmick {

class CommencementPopup : public AbstractCompute {
public:
    using GimmickSource = reversi::battle::gimmick::data::GimmickSource;

    class Option : public AbstractCompute::Option {
    public:
        std::vector<lib::orm::VFloorGimmick> floorGimmicks;
    };

    class ResultData : public compute::ResultData {
    public:
        bool HasPopup() const { return true; }

        std::vector<GimmickSource*> gimmicks; // not owned: the gimmick registry keeps them
    };

    // Lot rates in thousandths.
    static constexpr uint32_t kLotScale = 1000;

    std::unique_ptr<compute::ResultData> CreateResult() override { return std::make_unique<ResultData>(); }
    void Exec() override;
    ResultData* GetResult() const { return ResultAs<ResultData>(); }

    // Each row in order: a row that wins places its gimmicks.
    void PutGimmick(const std::vector<lib::orm::VFloorGimmick>& rows);
    // The row's rate, raised for the recoveries of a human multiplayer group.
    uint32_t GetGimmickLotRate(int gimmickMainId, uint32_t lotRate) const;
    // A new gimmick of the class the master's type stands for, on the side to move, placed by the lottery.
    std::unique_ptr<GimmickSource> CreateGimmick(reversi::battle::gimmick::data::master::Gimmick* master) const;

protected:
    const std::vector<lib::orm::VFloorGimmick>& Rows() const;

private:
    // Places the row's gimmicks after it won; true when one of them is an obstacle.
    bool PlaceRow(const lib::orm::VFloorGimmick& row, reversi::battle::gimmick::data::master::Gimmick* master);
};

} // namespace reversi::battle::compute::gimmick
