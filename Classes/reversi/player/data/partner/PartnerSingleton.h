#pragma once
// The player's partners (friends): a partner's lead unit as a unit the screens can show, and the
// partner list's order.
#include <memory>
#include <vector>

#include "lib/orm/VPlayerPartner.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"

namespace reversi::player::data::partner {

class PartnerSingleton {
public:
    // The partner list sorts with the unit list's first 18 orders (9 and 10 by the last access).
    using E_Sort_Type = unit::UnitSingleton::E_Sort_Type;

    static PartnerSingleton* GetInstance();
    // Deletes the instance (tests).
    static void Destroy();

    // The partner's unit joined with its master data; it belongs to nobody's box (id 0).
    std::unique_ptr<unit::UserUnit> ExtractUserUnitFromPartner(const lib::orm::VPlayerPartner* partner) const;
    std::vector<const lib::orm::VPlayerPartner*>
    GetSortedPartnerList(std::vector<const lib::orm::VPlayerPartner*> partners) const;
    E_Sort_Type GetSortType() const { return sortType_; }

    // Strict orders: by the key as a signed value, equal keys by the lower master unit id.
    static bool SortUserUnitRarityOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitRarityOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitAttackOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitAttackOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitRecoveryOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitRecoveryOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitLevelOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitLevelOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitCreatedAtOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitCreatedAtOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitElementOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitElementOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitRaceOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitRaceOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitCostOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitCostOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitHpOrderByDesc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);
    static bool SortUserUnitHpOrderByAsc(const lib::orm::VPlayerPartner* a, const lib::orm::VPlayerPartner* b);

private:
    PartnerSingleton() = default;
    static std::unique_ptr<PartnerSingleton> instance_;

    E_Sort_Type sortType_ = E_Sort_Type::RarityDesc;
};

} // namespace reversi::player::data::partner
