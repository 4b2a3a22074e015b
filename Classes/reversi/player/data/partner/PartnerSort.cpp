// The orders of the partner list.
#include <algorithm>
#include <array>

#include "reversi/player/data/partner/PartnerSingleton.h"

namespace reversi::player::data::partner {

namespace {

using lib::orm::VPlayerPartner;
using Order = bool (*)(const VPlayerPartner*, const VPlayerPartner*);

// Keys compare as signed values; equal keys keep the lower master unit id first in both directions.
template <auto key, bool descending>
bool byKey(const VPlayerPartner* a, const VPlayerPartner* b) {
    // The getter's return type picks the signed type before the widening, so a 32-bit unsigned
    // 4294967295 becomes -1 and sorts below 0. Widening straight from unsigned would keep it as
    // the largest key.
    const auto left = static_cast<long long>(static_cast<std::make_signed_t<decltype((a->*key)())>>((a->*key)()));
    const auto right = static_cast<long long>(static_cast<std::make_signed_t<decltype((b->*key)())>>((b->*key)()));
    // Equal keys must not answer here, since std::sort needs a comparison that is false for equal
    // elements. Rarities 5 and 5 with master unit ids 12 and 30 go on to the ids, and 12 comes
    // first in either direction.
    if (left != right) return descending ? left > right : left < right;
    // Partners with the same key and the same master unit are equivalent, and std::sort may leave
    // them in either order.
    return a->getMUnitMainId() < b->getMUnitMainId();
}

// By sort type, from 1; the types past the table leave the list as it is.
constexpr std::array<Order, 18> ORDERS = {
    &PartnerSingleton::SortUserUnitRarityOrderByDesc,    &PartnerSingleton::SortUserUnitRarityOrderByAsc,
    &PartnerSingleton::SortUserUnitAttackOrderByDesc,    &PartnerSingleton::SortUserUnitAttackOrderByAsc,
    &PartnerSingleton::SortUserUnitRecoveryOrderByDesc,  &PartnerSingleton::SortUserUnitRecoveryOrderByAsc,
    &PartnerSingleton::SortUserUnitLevelOrderByDesc,     &PartnerSingleton::SortUserUnitLevelOrderByAsc,
    &PartnerSingleton::SortUserUnitCreatedAtOrderByDesc, &PartnerSingleton::SortUserUnitCreatedAtOrderByAsc,
    &PartnerSingleton::SortUserUnitElementOrderByDesc,   &PartnerSingleton::SortUserUnitElementOrderByAsc,
    &PartnerSingleton::SortUserUnitRaceOrderByDesc,      &PartnerSingleton::SortUserUnitRaceOrderByAsc,
    &PartnerSingleton::SortUserUnitCostOrderByDesc,      &PartnerSingleton::SortUserUnitCostOrderByAsc,
    &PartnerSingleton::SortUserUnitHpOrderByDesc,        &PartnerSingleton::SortUserUnitHpOrderByAsc,
};

// Types count from 1 and the table from 0: type 1 gives ORDERS[0] and type 18 gives ORDERS[17], so
// the table must follow the enum's order. Type 0 becomes index -1 and gives null, as does 19 or
// above.
Order orderOf(PartnerSingleton::E_Sort_Type type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(ORDERS.size()) ? ORDERS[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

// The list is taken by value, so a caller that passes a copy keeps its own order. Only pointers
// are moved about; the records must outlive the result, and none may be null because the
// comparisons read them unchecked.
std::vector<const VPlayerPartner*>
PartnerSingleton::GetSortedPartnerList(std::vector<const VPlayerPartner*> partners) const {
    if (Order order = orderOf(sortType_)) std::sort(partners.begin(), partners.end(), order);
    return partners;
}

// Defines the descending and ascending member for one column. The getter goes in as a template
// argument, so each order is a plain function whose address fits in ORDERS.
#define MQ_PARTNER_ORDER(Name, column)                                                                                 \
    bool PartnerSingleton::SortUserUnit##Name##OrderByDesc(const VPlayerPartner* a, const VPlayerPartner* b) {         \
        return byKey<&VPlayerPartner::column, true>(a, b);                                                             \
    }                                                                                                                  \
    bool PartnerSingleton::SortUserUnit##Name##OrderByAsc(const VPlayerPartner* a, const VPlayerPartner* b) {          \
        return byKey<&VPlayerPartner::column, false>(a, b);                                                            \
    }

MQ_PARTNER_ORDER(Rarity, getRarity)
MQ_PARTNER_ORDER(Attack, getAttack)
MQ_PARTNER_ORDER(Recovery, getRecovery)
MQ_PARTNER_ORDER(Level, getLevel)
MQ_PARTNER_ORDER(CreatedAt, getPartnerAccessedAt)
MQ_PARTNER_ORDER(Element, getElement)
MQ_PARTNER_ORDER(Race, getRace)
MQ_PARTNER_ORDER(Cost, getCost)
MQ_PARTNER_ORDER(Hp, getHp)

#undef MQ_PARTNER_ORDER

} // namespace reversi::player::data::partner
