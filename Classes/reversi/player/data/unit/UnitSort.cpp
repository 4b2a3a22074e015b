// The 22 orders of the unit list. Every order falls back, on equal keys, to one shared order so that
// the list never shuffles between two sorts.
#include <algorithm>
#include <array>

#include "reversi/player/data/unit/UnitSingleton.h"

namespace reversi::player::data::unit {

namespace {

using Order = bool (*)(const UserUnit*, const UserUnit*);

// By sort type, from 1.
constexpr std::array<Order, 22> ORDERS = {
    &UnitSingleton::SortUserUnitRarityOrderByDesc,    &UnitSingleton::SortUserUnitRarityOrderByAsc,
    &UnitSingleton::SortUserUnitAttackOrderByDesc,    &UnitSingleton::SortUserUnitAttackOrderByAsc,
    &UnitSingleton::SortUserUnitRecoveryOrderByDesc,  &UnitSingleton::SortUserUnitRecoveryOrderByAsc,
    &UnitSingleton::SortUserUnitLevelOrderByDesc,     &UnitSingleton::SortUserUnitLevelOrderByAsc,
    &UnitSingleton::SortUserUnitCreatedAtOrderByDesc, &UnitSingleton::SortUserUnitCreatedAtOrderByAsc,
    &UnitSingleton::SortUserUnitElementOrderByDesc,   &UnitSingleton::SortUserUnitElementOrderByAsc,
    &UnitSingleton::SortUserUnitRaceOrderByDesc,      &UnitSingleton::SortUserUnitRaceOrderByAsc,
    &UnitSingleton::SortUserUnitCostOrderByDesc,      &UnitSingleton::SortUserUnitCostOrderByAsc,
    &UnitSingleton::SortUserUnitHpOrderByDesc,        &UnitSingleton::SortUserUnitHpOrderByAsc,
    &UnitSingleton::SortUserUnitPriceOrderByDesc,     &UnitSingleton::SortUserUnitPriceOrderByAsc,
    &UnitSingleton::SortUserUnitFavoriteOrderByDesc,  &UnitSingleton::SortUserUnitFavoriteOrderByAsc,
};

// Types outside 1 to 22 leave the list in id order.
Order orderOf(UnitSingleton::E_Sort_Type type) {
    // The table must keep the order of E_Sort_Type: type 1 reads entry 0 and type 22 reads entry
    // 21. Type 0 becomes -1, which the signed index lets the next line reject.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(ORDERS.size()) ? ORDERS[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

// Sorts by the member as GetSortType or SetSortType last left it; the stored option is not read
// here. The pointers still belong to the cache and end with its next Clear.
std::vector<const UserUnit*> UnitSingleton::GetSortedUserUnitList() {
    std::vector<const UserUnit*> units = GetUnits();
    if (Order order = orderOf(sortType_)) std::sort(units.begin(), units.end(), order);
    return units;
}

// Each key decides only when those before it are equal: with the same element, rarity 5 goes
// before rarity 4 whatever their levels. Two copies equal in all four keys give false both ways,
// as std::sort needs of a strict order.
bool UnitSingleton::CompareUserUnitBase(const UserUnit* a, const UserUnit* b) {
    if (a->getElement() != b->getElement()) return a->getElement() < b->getElement();
    if (a->getRarity() != b->getRarity()) return a->getRarity() > b->getRarity();
    const int levelA = ConvertLevelMax(a);
    const int levelB = ConvertLevelMax(b);
    if (levelA != levelB) return levelA > levelB;
    return a->getMUnitMainId() > b->getMUnitMainId();
}

bool UnitSingleton::CompareUserUnitIntParam(const UserUnit* a, const UserUnit* b, long long keyA, long long keyB,
                                            bool descending) {
    // Only the main key turns round with the direction. Ties use the same fallback in both, so the
    // ascending list is not simply the descending one reversed.
    if (keyA != keyB) return descending ? keyA > keyB : keyA < keyB;
    return CompareUserUnitBase(a, b);
}

bool UnitSingleton::CompareUserUnitInt64Param(const UserUnit* a, const UserUnit* b, long long keyA, long long keyB,
                                              bool descending) {
    // The other comparison already takes long long keys, so nothing is cut off by passing them on.
    return CompareUserUnitIntParam(a, b, keyA, keyB, descending);
}

bool UnitSingleton::CompareUserUnitBoolParam(const UserUnit* a, const UserUnit* b, bool keyA, bool keyB, bool first) {
    // The keys differ here, so exactly one flag is set. With `first`, keyA being true puts `a` in
    // front; without it, keyB being true does, which sends the flagged unit to the back.
    if (keyA != keyB) return first ? keyA : keyB;
    return CompareUserUnitBase(a, b);
}

// Makes the descending and ascending methods for one key. The name is pasted into the method names
// declared in the class, and the key is the getter called on both units at each comparison.
#define MQ_USER_UNIT_ORDER(Name, key)                                                                                  \
    bool UnitSingleton::SortUserUnit##Name##OrderByDesc(const UserUnit* a, const UserUnit* b) {                        \
        return CompareUserUnitIntParam(a, b, a->key(), b->key(), true);                                                \
    }                                                                                                                  \
    bool UnitSingleton::SortUserUnit##Name##OrderByAsc(const UserUnit* a, const UserUnit* b) {                         \
        return CompareUserUnitIntParam(a, b, a->key(), b->key(), false);                                               \
    }

// Level, creation time and favourite are written out below, since their keys do not fit the macro:
// one is converted first and the others use another comparison.
MQ_USER_UNIT_ORDER(Rarity, getRarity)
MQ_USER_UNIT_ORDER(Attack, getAttack)
MQ_USER_UNIT_ORDER(Recovery, getRecovery)
MQ_USER_UNIT_ORDER(Element, getElement)
MQ_USER_UNIT_ORDER(Race, getRace)
MQ_USER_UNIT_ORDER(Cost, getCost)
MQ_USER_UNIT_ORDER(Hp, getHp)
MQ_USER_UNIT_ORDER(Price, getPrice)

#undef MQ_USER_UNIT_ORDER

bool UnitSingleton::SortUserUnitLevelOrderByDesc(const UserUnit* a, const UserUnit* b) {
    // Units at their maximum come first whatever that maximum is: 50 of 50 and 99 of 99 tie on
    // INT_MAX, and the shared order decides between them.
    return CompareUserUnitIntParam(a, b, ConvertLevelMax(a), ConvertLevelMax(b), true);
}

// The same rank puts units at their maximum last, after a unit at level 70 of 99.
bool UnitSingleton::SortUserUnitLevelOrderByAsc(const UserUnit* a, const UserUnit* b) {
    return CompareUserUnitIntParam(a, b, ConvertLevelMax(a), ConvertLevelMax(b), false);
}

bool UnitSingleton::SortUserUnitCreatedAtOrderByDesc(const UserUnit* a, const UserUnit* b) {
    return CompareUserUnitInt64Param(a, b, a->getCreatedAt(), b->getCreatedAt(), true);
}

bool UnitSingleton::SortUserUnitCreatedAtOrderByAsc(const UserUnit* a, const UserUnit* b) {
    return CompareUserUnitInt64Param(a, b, a->getCreatedAt(), b->getCreatedAt(), false);
}

// Favourites lead, and within both groups the shared order applies.
bool UnitSingleton::SortUserUnitFavoriteOrderByDesc(const UserUnit* a, const UserUnit* b) {
    return CompareUserUnitBoolParam(a, b, a->isFavorite(), b->isFavorite(), true);
}

bool UnitSingleton::SortUserUnitFavoriteOrderByAsc(const UserUnit* a, const UserUnit* b) {
    return CompareUserUnitBoolParam(a, b, a->isFavorite(), b->isFavorite(), false);
}

} // namespace reversi::player::data::unit
