/*
 * Picks entries out of the one shared log by type and square, which leaves the log itself in flip
 * order.
 */
#include "reversi/battle/compute/battle/ResultBattleDuring.h"

namespace reversi::battle::compute::battle {

// Can stay in the source file because only the two getters below instantiate it. Entries of the
// other type cast to null and are passed over.
template <class Entry>
std::vector<Entry*> ResultBattleDuring::EntriesAt(const Point& square) const {
    std::vector<Entry*> entries;
    for (const std::unique_ptr<ResultDuring>& entry : log) {
        auto* typed = dynamic_cast<Entry*>(entry.get());
        if (typed && typed->point == square) entries.push_back(typed);
    }
    return entries;
}

std::vector<ResultDuringGimmick*> ResultBattleDuring::GetGimmickLogListByPoint(const Point& square) const {
    return EntriesAt<ResultDuringGimmick>(square);
}

std::vector<ResultDuringSkill*> ResultBattleDuring::GetSkillLogListByPoint(const Point& square) const {
    return EntriesAt<ResultDuringSkill>(square);
}

} // namespace reversi::battle::compute::battle
