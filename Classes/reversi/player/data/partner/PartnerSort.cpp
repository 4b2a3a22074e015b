// The orders of the partner list.
#include <algorithm>

#include "reversi/player/data/partner/PartnerSingleton.h"

namespace reversi::player::data::partner {

namespace {

using lib::orm::VPlayerPartner;
using Order = bool (*)(const VPlayerPartner*, const VPlayerPartner*);

// Keys compare as signed values; equal keys keep the lower master unit id first in both directions.
template <auto key, bool descending>
bool byKey(const VPlayerPartner* a, const VPlayerPartner* b) {
    const auto left = static_cast<long long>(static_cast<std::make_signed_t<decltype((a->*key)())>>((a->*key)()));
    const auto right = static_cast<long long>(static_cast<std::make_signed_t<decltype((b->*key)())>>((b->*key)()));
    if (left != right) return descending ? left > right : left < right;
    return a->getMUnitMainId() < b->getMUnitMainId();
}

Order orderOf(PartnerSingleton::E_Sort_Type type) {
    using T = PartnerSingleton::E_Sort_Type;
    using S = PartnerSingleton;
    switch (type) {
    case T::RarityDesc: return &S::SortUserUnitRarityOrderByDesc;
    case T::RarityAsc: return &S::SortUserUnitRarityOrderByAsc;
    case T::AttackDesc: return &S::SortUserUnitAttackOrderByDesc;
    case T::AttackAsc: return &S::SortUserUnitAttackOrderByAsc;
    case T::RecoveryDesc: return &S::SortUserUnitRecoveryOrderByDesc;
    case T::RecoveryAsc: return &S::SortUserUnitRecoveryOrderByAsc;
    case T::LevelDesc: return &S::SortUserUnitLevelOrderByDesc;
    case T::LevelAsc: return &S::SortUserUnitLevelOrderByAsc;
    case T::AccessedAtDesc: return &S::SortUserUnitCreatedAtOrderByDesc;
    case T::AccessedAtAsc: return &S::SortUserUnitCreatedAtOrderByAsc;
    case T::ElementDesc: return &S::SortUserUnitElementOrderByDesc;
    case T::ElementAsc: return &S::SortUserUnitElementOrderByAsc;
    case T::RaceDesc: return &S::SortUserUnitRaceOrderByDesc;
    case T::RaceAsc: return &S::SortUserUnitRaceOrderByAsc;
    case T::CostDesc: return &S::SortUserUnitCostOrderByDesc;
    case T::CostAsc: return &S::SortUserUnitCostOrderByAsc;
    case T::HpDesc: return &S::SortUserUnitHpOrderByDesc;
    case T::HpAsc: return &S::SortUserUnitHpOrderByAsc;
    }
    return nullptr;
}

} // namespace

std::vector<const VPlayerPartner*>
PartnerSingleton::GetSortedPartnerList(std::vector<const VPlayerPartner*> partners) const {
    if (Order order = orderOf(sortType_)) std::sort(partners.begin(), partners.end(), order);
    return partners;
}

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
