#pragma once
// What a skill run leaves for the battle scene: the entries of its actions in execution order, the owners the
// run reached, the practice unit and the cell it was triggered on.
#include "reversi/battle/compute/ResultData.h"
#include "reversi/battle/compute/skill/action/ResultAction.h"
#include "reversi/console/board/cell/Point.h"

#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::compute::skill {

class ResultBattle : public ResultData {
public:
    using AbstractOwner = effect::AbstractOwner;
    using Point = console::board::cell::Point;

    // Takes the entry over, after the ones before it.
    action::ResultAction* Append(std::unique_ptr<action::ResultAction> entry);
    const std::vector<std::unique_ptr<action::ResultAction>>& GetActions() const { return actions; }

    // Sums over the damage entries.
    int64_t GetDamageForOwner(const AbstractOwner* target) const;
    std::map<AbstractOwner*, int64_t> GetDamageForOwnerMap() const;
    std::map<AbstractOwner*, int64_t> GetRecoveryForOwnerMap() const;
    // The owners of all entries, each once, for display only.
    std::vector<AbstractOwner*> GetImpingeOwnerList() const;

    std::vector<AbstractOwner*> owners; // not owned
    player::Unit* unit = nullptr;       // not owned: the practice unit
    Point triggerPoint;

private:
    std::vector<std::unique_ptr<action::ResultAction>> actions;
};

} // namespace reversi::battle::compute::skill
