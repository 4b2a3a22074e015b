#pragma once
// The chains of a move, by chain number: kept for the battle's record, read by nothing in play.
#include <cstdint>
#include <map>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::chain {

class Result {
public:
    struct Entry {
        uint32_t chainNumber = 0;
        player::Unit* unit = nullptr; // not owned
        int32_t first = 0;
        int32_t second = 0;
        int32_t total = 0;
    };

    // Keeps the first entry of each chain number.
    void SetChainResult(uint32_t number, player::Unit* unit, int32_t first, int32_t second, int32_t total) {
        entries.try_emplace(number, Entry{number, unit, first, second, total});
    }
    // The sum of the totals of the chain numbers 0 to size - 1.
    int32_t GetTotalChain() const {
        int32_t sum = 0;
        for (uint32_t number = 0; number < entries.size(); ++number) {
            const auto found = entries.find(number);
            if (found != entries.end()) sum += found->second.total;
        }
        return sum;
    }
    const std::map<uint32_t, Entry>& GetEntries() const { return entries; }

private:
    std::map<uint32_t, Entry> entries;
};

} // namespace reversi::battle::chain
