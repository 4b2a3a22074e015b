#pragma once
// A warp: the disc just placed on it travels, with its unit, to the first other live warp and takes its owner's
// colour there, unless the unit is immune to warps.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::gimmick::data {
class Warp;
}

namespace reversi::battle::compute::gimmick::action {

class Warp : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        Point from;
        Point to;
        Unit* unit = nullptr;                                        // not owned: the unit that travels
        reversi::battle::gimmick::data::Warp* destination = nullptr; // not owned
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;

private:
    // The first live warp of the registry other than this one; null when there is none.
    reversi::battle::gimmick::data::Warp* FindDestination() const;
    // Moves the disc and its unit; the kept disc counts follow.
    void Travel(const Point& from, const Point& to);
};

} // namespace reversi::battle::compute::gimmick::action
