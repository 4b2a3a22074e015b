/*
 * Stores action entries in the order they are appended and answers questions about them by
 * scanning the list. Damage and recovery sums count ResultDamage entries only, so cell entries
 * never add to them.
 */
#include "reversi/battle/compute/skill/ResultBattle.h"

#include <set>

namespace reversi::battle::compute::skill {

action::ResultAction* ResultBattle::Append(std::unique_ptr<action::ResultAction> entry) {
    actions.push_back(std::move(entry));
    // The pointer stays valid as the list grows, because the entries live on the heap and only
    // their owning pointers move.
    return actions.back().get();
}

int64_t ResultBattle::GetDamageForOwner(const AbstractOwner* target) const {
    int64_t sum = 0;
    for (const auto& entry : actions) {
        if (entry->owner == target && dynamic_cast<const action::ResultDamage*>(entry.get())) sum += entry->value;
    }
    return sum;
}

std::map<effect::AbstractOwner*, int64_t> ResultBattle::GetDamageForOwnerMap() const {
    std::map<AbstractOwner*, int64_t> sums;
    for (const auto& entry : actions) {
        if (dynamic_cast<const action::ResultDamage*>(entry.get())) sums[entry->owner] += entry->value;
    }
    return sums;
}

std::map<effect::AbstractOwner*, int64_t> ResultBattle::GetRecoveryForOwnerMap() const {
    std::map<AbstractOwner*, int64_t> sums;
    for (const auto& entry : actions) {
        if (dynamic_cast<const action::ResultDamage*>(entry.get())) sums[entry->owner] += entry->recovery;
    }
    return sums;
}

std::vector<effect::AbstractOwner*> ResultBattle::GetImpingeOwnerList() const {
    // The set orders owners by address, not by execution, and includes null if an entry has no
    // owner.
    std::set<AbstractOwner*> unique;
    for (const auto& entry : actions) unique.insert(entry->owner);
    return {unique.begin(), unique.end()};
}

} // namespace reversi::battle::compute::skill
