#pragma once
// The player's units that the server reports as new and the player has not looked at yet.
#include <memory>
#include <unordered_set>
#include <vector>

#include "lib/Noncopyable.h"

namespace lib::orm {
class VPlayerUnit;
}

namespace reversi::unit {

class NewUnitSingleton : public lib::Noncopyable {
public:
    static NewUnitSingleton* GetInstance();
    // Deletes the instance and its marks (tests).
    static void Destroy();

    ~NewUnitSingleton() override = default;

    // 1 when the id was added, 0 when it was already marked.
    int Add(unsigned playerUnitId);
    // The number of ids added.
    int Add(const std::vector<unsigned>& playerUnitIds);
    // Follows the server's row: a new unit is marked, any other loses its mark (0 then).
    int Add(const lib::orm::VPlayerUnit& row);
    void Remove(unsigned playerUnitId);
    void Remove(const std::vector<unsigned>& playerUnitIds);
    void Remove();
    bool HasNewUnit(unsigned playerUnitId) const;

private:
    NewUnitSingleton() = default;
    static std::unique_ptr<NewUnitSingleton> instance_;

    std::unordered_set<unsigned> marked_;
};

} // namespace reversi::unit
