// The sorting of master units, for the lottery's odds list and the unit book.
#include <algorithm>

#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::unit {

namespace {

using Key = unsigned (lib::orm::MUnitMain::*)() const;
using Order = bool (*)(const MasterUnitMain&, const MasterUnitMain&);

// Keys compare as signed 32-bit values; equal keys keep the lower master id first in both directions.
template <Key key, bool descending>
bool byKey(const MasterUnitMain& a, const MasterUnitMain& b) {
    // Both keys are read through the getter bound in the template argument. The cast decides where
    // huge values land: 4294967295 becomes -1 and so sorts below 0 instead of above everything
    // else.
    const int left = static_cast<int>((a.*key)());
    const int right = static_cast<int>((b.*key)());
    // Must stay a strict comparison, since std::sort requires that no element orders before
    // itself.
    if (left != right) return descending ? left > right : left < right;
    // std::sort does not keep equal elements in their old order, so the id makes the result
    // repeatable. Units 30 and 12 with rarity 5 come out as 12, 30 in both directions, which means
    // an ascending list is not simply the descending one reversed.
    return a.getMUnitMainId() < b.getMUnitMainId();
}

// Picks the public comparison for a sort type, or null when there is none, which the caller takes
// as "do not sort".
Order orderOf(MasterUnitSingleton::E_Sort_Type type) {
    using T = MasterUnitSingleton::E_Sort_Type;
    using S = MasterUnitSingleton;
    // There is no default case: the enum is based on int and can carry a number without a name,
    // such as 7, which matches nothing here and falls through to the null return.
    switch (type) {
    case T::RarityDesc: return &S::SortMasterUnitRarityOrderByDesc;
    case T::RarityAsc: return &S::SortMasterUnitRarityOrderByAsc;
    case T::AttackDesc: return &S::SortMasterUnitAttackOrderByDesc;
    case T::AttackAsc: return &S::SortMasterUnitAttackOrderByAsc;
    case T::RecoveryDesc: return &S::SortMasterUnitRecoveryOrderByDesc;
    case T::RecoveryAsc: return &S::SortMasterUnitRecoveryOrderByAsc;
    case T::ElementDesc: return &S::SortMasterUnitElementOrderByDesc;
    case T::ElementAsc: return &S::SortMasterUnitElementOrderByAsc;
    case T::RaceDesc: return &S::SortMasterUnitRaceOrderByDesc;
    case T::RaceAsc: return &S::SortMasterUnitRaceOrderByAsc;
    case T::CostDesc: return &S::SortMasterUnitCostOrderByDesc;
    case T::CostAsc: return &S::SortMasterUnitCostOrderByAsc;
    case T::HpDesc: return &S::SortMasterUnitHpOrderByDesc;
    case T::HpAsc: return &S::SortMasterUnitHpOrderByAsc;
    case T::PriceDesc: return &S::SortMasterUnitPriceOrderByDesc;
    case T::PriceAsc: return &S::SortMasterUnitPriceOrderByAsc;
    }
    return nullptr;
}

} // namespace

// Works on its own copy of the list, so the order of the caller's vector changes only if the
// caller assigns the result back.
std::vector<MasterUnitMain> MasterUnitSingleton::GetSortedMasterUnitList(E_Sort_Type type,
                                                                         std::vector<MasterUnitMain> units) {
    if (Order order = orderOf(type)) std::sort(units.begin(), units.end(), order);
    return units;
}

// Defines the descending and the ascending method for one key. "Hp" with getHp yields
// SortMasterUnitHpOrderByDesc and SortMasterUnitHpOrderByAsc, both on byKey with that getter fixed
// at compile time.
#define MQ_MASTER_UNIT_ORDER(Name, column)                                                                             \
    bool MasterUnitSingleton::SortMasterUnit##Name##OrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b) {    \
        return byKey<&lib::orm::MUnitMain::column, true>(a, b);                                                        \
    }                                                                                                                  \
    bool MasterUnitSingleton::SortMasterUnit##Name##OrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b) {     \
        return byKey<&lib::orm::MUnitMain::column, false>(a, b);                                                       \
    }

// A further key needs more than a line here: the two declarations in the class, two enum values
// and their cases in orderOf. Its getter must also fit the Key type, a const method returning
// unsigned.
MQ_MASTER_UNIT_ORDER(Rarity, getRarity)
MQ_MASTER_UNIT_ORDER(Attack, getAttack)
MQ_MASTER_UNIT_ORDER(Recovery, getRecovery)
MQ_MASTER_UNIT_ORDER(Element, getElement)
MQ_MASTER_UNIT_ORDER(Race, getRace)
MQ_MASTER_UNIT_ORDER(Cost, getCost)
MQ_MASTER_UNIT_ORDER(Hp, getHp)
MQ_MASTER_UNIT_ORDER(Price, getPrice)

#undef MQ_MASTER_UNIT_ORDER

} // namespace reversi::unit
