#pragma once
// How many units of each master unit the player owns, split by whether they are free to be used up
// (neither favourite nor in a deck). A snapshot of the unit cache when made.
#include <map>

namespace reversi::player::data::unit {

enum class E_Possession_Status : int {
    // Every owned unit of the master id.
    All = 0,
    // Neither a favourite nor in any deck: free to be used as material.
    Free = 1,
    // A favourite or in at least one deck.
    Kept = 2,
};

class UserUnit;

class UnitPossesion {
public:
    UnitPossesion() { Init(); }

    void Init();
    unsigned GetPossesionNum(unsigned mUnitMainId, E_Possession_Status status) const;
    // The free copies of the master unit that can be used up for `base`: the base itself never is.
    unsigned GetFreeNumBesides(unsigned mUnitMainId, const UserUnit& base) const;
    // A favourite or a deck member: never used up.
    static bool IsKept(const UserUnit& unit);
    void Destroy() {}

private:
    std::map<unsigned, std::map<E_Possession_Status, unsigned>> counts_;
};

} // namespace reversi::player::data::unit
