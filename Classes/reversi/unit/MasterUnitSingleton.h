#pragma once
// The unit master records by id, joined with their abilities on first use and kept until exit; also the
// element advantage table, the element and piece images and the sorting of master units.
#include <memory>
#include <string>
#include <vector>

#include "reversi/RecordCache.h"
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::unit {

class MasterUnitSingleton {
public:
    // How a list of master units is sorted; 7, 8 and anything outside 1 to 18 leave it as it is.
    enum class E_Sort_Type : int {
        RarityDesc = 1,
        RarityAsc = 2,
        AttackDesc = 3,
        AttackAsc = 4,
        RecoveryDesc = 5,
        RecoveryAsc = 6,
        ElementDesc = 9,
        ElementAsc = 10,
        RaceDesc = 11,
        RaceAsc = 12,
        CostDesc = 13,
        CostAsc = 14,
        HpDesc = 15,
        HpAsc = 16,
        PriceDesc = 17,
        PriceAsc = 18,
    };
    // How an attack of one element fares against another.
    enum class E_DeadLock : int { Weak = 0, Neutral = 1, Strong = 2 };
    // The unit whose piece stands in for a unit without a master record.
    static constexpr unsigned FALLBACK_IMAGE_UNIT_ID = 994;
    static constexpr const char* IMAGE_KIND_ELEMENT = "element";

    static MasterUnitSingleton* GetInstance();
    // Deletes the instance and its records (tests).
    static void Destroy();

    virtual ~MasterUnitSingleton() = default;

    bool LoadDataById(unsigned id);
    bool IsExistMasterUnit(unsigned id) { return LoadDataById(id); }
    const MasterUnitMain* GetMasterUnit(unsigned id);
    void Clear() { units_.Clear(); }

    // The piece image of a unit for the kind "element"; the empty text for other kinds.
    std::string GetUnitImageByMUnitMainId(unsigned id, const std::string& kind);
    static std::string GetUnitElementImageByElementType(unsigned element);
    static std::string GetUnitElementIconImageByElementType(unsigned element);

    static E_DeadLock GetUnitDeadLock(unsigned attacking, unsigned defending);
    static float GetUnitDeadLockMagnification(unsigned attacking, unsigned defending);

    static std::vector<MasterUnitMain> GetSortedMasterUnitList(E_Sort_Type type, std::vector<MasterUnitMain> units);

    // Strict orders for the sort types: by the key, equal keys by the lower master id.
    static bool SortMasterUnitRarityOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitRarityOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitAttackOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitAttackOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitRecoveryOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitRecoveryOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitElementOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitElementOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitRaceOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitRaceOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitCostOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitCostOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitHpOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitHpOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitPriceOrderByDesc(const MasterUnitMain& a, const MasterUnitMain& b);
    static bool SortMasterUnitPriceOrderByAsc(const MasterUnitMain& a, const MasterUnitMain& b);

private:
    MasterUnitSingleton() = default;
    static std::unique_ptr<MasterUnitSingleton> instance_;

    RecordCache<MasterUnitMain> units_;
};

} // namespace reversi::unit
