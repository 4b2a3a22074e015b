#pragma once
// The player's units, rebuilt from each answer that carries them (or from an interrupted battle's save),
// joined with their master data. Sorts the unit list, prices sales and posts the unit commits.
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/unit/UserUnit.h"

namespace reversi::material {
class Material;
}

namespace reversi::player::data::unit {

class UnitSingleton {
public:
    // The unit list's orders: odd descending, even ascending.
    enum class E_Sort_Type : int {
        RarityDesc = 1,
        RarityAsc,
        AttackDesc,
        AttackAsc,
        RecoveryDesc,
        RecoveryAsc,
        LevelDesc,
        LevelAsc,
        CreatedAtDesc,
        CreatedAtAsc,
        ElementDesc,
        ElementAsc,
        RaceDesc,
        RaceAsc,
        CostDesc,
        CostAsc,
        HpDesc,
        HpAsc,
        PriceDesc,
        PriceAsc,
        FavoriteFirst,
        FavoriteLast,
    };
    using Handler = lib::orm::GameDataManager::Handler;
    // What `ConvertLevelMax` gives a unit at its maximum level, so that it sorts above every other level.
    static constexpr int LEVEL_MAX_RANK = INT_MAX;
    // The slot of an interrupted battle's save that holds the player's units.
    static constexpr int SAVE_SLOT = 3;

    static UnitSingleton* GetInstance();
    // Deletes the instance and its units (tests).
    static void Destroy();

    // Rebuilds the cache from the answers' "v_player_unit"; false when a unit's master record is missing
    // (the units before it stay).
    bool LoadFromGameDataManager();
    // Rebuilds the cache from the loaded battle save; false when there is none or it is damaged.
    bool LoadFromSaveCache();
    void Clear() { units_.clear(); }

    bool IsExistUserUnit(unsigned id) const { return units_.contains(id); }
    const UserUnit* GetUserUnit(unsigned id) const;
    // Sets the cached unit's favourite flag; false when no such unit is cached.
    bool SetUserUnitFavorite(unsigned id, bool favorite);
    // Every cached unit in ascending id order.
    std::vector<const UserUnit*> GetUnits() const;
    std::vector<const UserUnit*> GetSortedUserUnitList();

    E_Sort_Type GetSortType();
    void SetSortType(E_Sort_Type type);
    const std::string& GetSortConditionString(E_Sort_Type type);
    std::vector<unsigned> GetFavoriteUnitIds() const;
    // True when the last answer's units disagree with the cache on a favourite flag.
    bool CheckUpdateFavorite() const;
    unsigned GetSumUnitPrice(const std::vector<unsigned>& ids) const;

    std::string GetUnitImageByMUnitMainId(unsigned mUnitMainId, const std::string& kind) const;
    std::string GetUnitImageByTPlayerUnitId(unsigned tPlayerUnitId, const std::string& kind) const;
    static std::string GetUnitElementImageByElementType(unsigned element);
    static std::string GetUnitElementIconImageByElementType(unsigned element);
    static int ConvertLevelMax(const UserUnit* unit);

    bool PostComposition(Handler callback, unsigned baseId, const std::vector<const material::Material*>& materials);
    bool PostEvolution(Handler callback, unsigned baseId, unsigned evolutionId);
    bool PostSaleUnit(Handler callback, const std::vector<unsigned>& ids);
    bool PostUnitCapacityExpansion(Handler callback);

    // Strict orders of the sort types; equal keys fall back to CompareUserUnitBase.
    static bool SortUserUnitRarityOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitRarityOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitAttackOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitAttackOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitRecoveryOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitRecoveryOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitLevelOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitLevelOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitCreatedAtOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitCreatedAtOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitElementOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitElementOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitRaceOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitRaceOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitCostOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitCostOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitHpOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitHpOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitPriceOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitPriceOrderByAsc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitFavoriteOrderByDesc(const UserUnit* a, const UserUnit* b);
    static bool SortUserUnitFavoriteOrderByAsc(const UserUnit* a, const UserUnit* b);

    // Element ascending, rarity descending, level descending (the maximum level highest), master id
    // descending: true when `a` goes first.
    static bool CompareUserUnitBase(const UserUnit* a, const UserUnit* b);
    static bool CompareUserUnitIntParam(const UserUnit* a, const UserUnit* b, long long keyA, long long keyB,
                                        bool descending);
    static bool CompareUserUnitInt64Param(const UserUnit* a, const UserUnit* b, long long keyA, long long keyB,
                                          bool descending);
    // `first`: a unit whose flag is set goes first, else last.
    static bool CompareUserUnitBoolParam(const UserUnit* a, const UserUnit* b, bool keyA, bool keyB, bool first);

private:
    UnitSingleton() = default;
    static std::unique_ptr<UnitSingleton> instance_;

    // Joins a row with its master data; false when its master unit cannot be read.
    static bool join(UserUnit& unit);
    bool build(const std::vector<lib::orm::VPlayerUnit>& rows);

    std::string sortConditionLabel_;
    std::map<unsigned, std::unique_ptr<UserUnit>> units_;
    E_Sort_Type sortType_ = E_Sort_Type::CreatedAtAsc;
};

} // namespace reversi::player::data::unit
