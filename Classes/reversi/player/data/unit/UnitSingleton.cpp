/*
 * Holds the player's units in a map by id, each one a row joined to its master records. Both loads
 * end in build, which joins and stores row by row: one takes the rows from the latest answer and,
 * while a battle is being prepared, also copies them into its save; the other reads them back from
 * that save. Master data must be readable before either runs, since a unit without its master unit
 * stops the build. Lookups, favourite checks and price sums read the map, and the sort type is
 * shared with the graphic options.
 */
#include "reversi/player/data/unit/UnitSingleton.h"

#include <msgpack.hpp>

#include "lib/extension/util/UnpackLimit.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/player/data/deck/SaveCache.h"
#include "reversi/quest/data/SaveForm.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::player::data::unit {

namespace {

constexpr const char* UNIT_TABLE = "v_player_unit";
constexpr unsigned NONE = 0;

std::string packUnits(const std::vector<lib::orm::VPlayerUnit>& rows) {
    msgpack::sbuffer buffer;
    quest::data::saveform::Packer packer(buffer);
    quest::data::saveform::packList(packer, rows);
    return {buffer.data(), buffer.size()};
}

// False for bytes that are not a list of units.
bool unpackUnits(const std::string& bytes, std::vector<lib::orm::VPlayerUnit>& rows) {
    // msgpack reports malformed bytes and wrong types by throwing, so every such failure ends as
    // one false here instead of reaching the loader.
    try {
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr,
                                                              lib::extension::util::unpackLimit(bytes.size()));
        rows = quest::data::saveform::unpackList<lib::orm::VPlayerUnit>(handle.get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::unique_ptr<UnitSingleton> UnitSingleton::instance_;

UnitSingleton* UnitSingleton::GetInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!instance_) instance_.reset(new UnitSingleton());
    return instance_.get();
}

void UnitSingleton::Destroy() { instance_.reset(); }

bool UnitSingleton::LoadFromGameDataManager() {
    // Frees every unit, so pointers handed out earlier by GetUserUnit or GetUnits must not be used
    // after a load.
    Clear();
    std::vector<lib::orm::VPlayerUnit> rows;
    for (lib::orm::BaseOrm* record : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(UNIT_TABLE)) {
        // The table is handed over as base records; the cast leaves out null entries and records
        // of another type.
        if (const auto* row = dynamic_cast<const lib::orm::VPlayerUnit*>(record)) rows.push_back(*row);
    }
    // While a battle is being prepared its save is not whole yet: the units it starts with belong in it.
    deck::SaveCache* cache = deck::SaveCache::Get();
    if (cache != nullptr && cache->IsBattleLoaded() && !cache->IsComplete())
        cache->SaveSlot(SAVE_SLOT, packUnits(rows));
    // The save was written before this join, so it holds plain rows without master pointers.
    // LoadFromSaveCache joins them again.
    return build(rows);
}

bool UnitSingleton::LoadFromSaveCache() {
    const deck::SaveCache* cache = deck::SaveCache::Get();
    // Tested before Clear, so a call without a loaded battle leaves the current units in place.
    // Failures after this point do not: a bad slot leaves the cache empty.
    if (cache == nullptr || !cache->IsBattleLoaded()) return false;
    Clear();
    // A slot that is missing, fails its digest or does not unpack gives no units: the battle would
    // otherwise build its players from nothing.
    std::string bytes;
    std::vector<lib::orm::VPlayerUnit> rows;
    if (!cache->LoadSlot(SAVE_SLOT, bytes) || !unpackUnits(bytes, rows)) return false;
    return build(rows);
}

bool UnitSingleton::build(const std::vector<lib::orm::VPlayerUnit>& rows) {
    for (const lib::orm::VPlayerUnit& row : rows) {
        auto unit = std::make_unique<UserUnit>(row);
        // Joined before it is stored, so no unit in the map lacks its master unit. The first
        // failure ends the build and later rows are not added.
        if (!join(*unit)) return false;
        // The map takes ownership. If an id comes twice the first row stays, because try_emplace
        // does nothing for a key that exists. Reading the id beside std::move is fine, as the
        // pointer is only moved inside the call.
        units_.try_emplace(unit->getTPlayerUnitId(), std::move(unit));
    }
    return true;
}

bool UnitSingleton::join(UserUnit& unit) {
    unit.setMasterUnit(reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(unit.getMUnitMainId()));
    if (!unit.getMasterUnit()) return false;
    // Id 0 means the unit has no such skill, and its pointer stays null. The same holds for the
    // skill and abilities below, and their lookups never fail the join: only the master unit is
    // required.
    if (unit.getMUnitLeaderskillId() != NONE)
        unit.setMasterLeaderSkill(
            reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(unit.getMUnitLeaderskillId()));
    if (unit.getMUnitSkillId() != NONE)
        unit.setMasterSkill(reversi::unit::SkillSingleton::GetInstance()->GetSkillById(unit.getMUnitSkillId()));
    reversi::unit::MasterAbilitySingleton* abilities = reversi::unit::MasterAbilitySingleton::GetInstance();
    if (unit.getMUnitAbilityId1() != NONE) unit.setMasterAbility1(abilities->Get(unit.getMUnitAbilityId1()));
    if (unit.getMUnitAbilityId2() != NONE) unit.setMasterAbility2(abilities->Get(unit.getMUnitAbilityId2()));
    return true;
}

const UserUnit* UnitSingleton::GetUserUnit(unsigned id) const {
    const auto found = units_.find(id);
    return found == units_.end() ? nullptr : found->second.get();
}

bool UnitSingleton::SetUserUnitFavorite(unsigned id, bool favorite) {
    const auto found = units_.find(id);
    if (found == units_.end()) return false;
    // Changes the cached flag only; nothing is posted. CheckUpdateFavorite compares this flag with
    // the rows of the last answer.
    found->second->setIsFavorite(favorite);
    return true;
}

std::vector<const UserUnit*> UnitSingleton::GetUnits() const {
    std::vector<const UserUnit*> units;
    units.reserve(units_.size());
    for (const auto& [id, unit] : units_) units.push_back(unit.get());
    return units;
}

UnitSingleton::E_Sort_Type UnitSingleton::GetSortType() {
    // The stored option wins over the member on each call, and the cast does not check its range.
    // An unknown value gives an empty label and leaves the list in id order.
    sortType_ = static_cast<E_Sort_Type>(option::ControllerSingleton::GetInstance()->graphic.GetUnitSortCondition());
    return sortType_;
}

// Sets the member and the option together, so the next GetSortType, which reads the option, does
// not undo the choice.
void UnitSingleton::SetSortType(E_Sort_Type type) {
    sortType_ = type;
    option::ControllerSingleton::GetInstance()->graphic.SetUnitSortCondition(static_cast<int>(type));
}

// Both directions of a key share one label. The reference is to a member that the next call
// overwrites, so copy the text to keep it.
const std::string& UnitSingleton::GetSortConditionString(E_Sort_Type type) {
    switch (type) {
    case E_Sort_Type::RarityDesc:
    case E_Sort_Type::RarityAsc: sortConditionLabel_ = "レア"; break;
    case E_Sort_Type::AttackDesc:
    case E_Sort_Type::AttackAsc: sortConditionLabel_ = "攻撃力"; break;
    case E_Sort_Type::RecoveryDesc:
    case E_Sort_Type::RecoveryAsc: sortConditionLabel_ = "回復力"; break;
    case E_Sort_Type::LevelDesc:
    case E_Sort_Type::LevelAsc: sortConditionLabel_ = "レベル"; break;
    case E_Sort_Type::CreatedAtDesc:
    case E_Sort_Type::CreatedAtAsc: sortConditionLabel_ = "入手順"; break;
    case E_Sort_Type::ElementDesc:
    case E_Sort_Type::ElementAsc: sortConditionLabel_ = "属性"; break;
    case E_Sort_Type::RaceDesc:
    case E_Sort_Type::RaceAsc: sortConditionLabel_ = "種族"; break;
    case E_Sort_Type::CostDesc:
    case E_Sort_Type::CostAsc: sortConditionLabel_ = "コスト"; break;
    case E_Sort_Type::HpDesc:
    case E_Sort_Type::HpAsc: sortConditionLabel_ = "HP"; break;
    case E_Sort_Type::PriceDesc:
    case E_Sort_Type::PriceAsc: sortConditionLabel_ = "価格"; break;
    case E_Sort_Type::FavoriteFirst:
    case E_Sort_Type::FavoriteLast: sortConditionLabel_ = "お気に入り"; break;
    default: sortConditionLabel_.clear(); break;
    }
    return sortConditionLabel_;
}

std::vector<unsigned> UnitSingleton::GetFavoriteUnitIds() const {
    std::vector<unsigned> ids;
    for (const auto& [id, unit] : units_) {
        if (unit->isFavorite()) ids.push_back(id);
    }
    return ids;
}

// Rows whose unit is not cached are passed over, so a newly gained unit alone does not count as a
// change. A row with the flag off against a cached unit with it on gives true.
bool UnitSingleton::CheckUpdateFavorite() const {
    for (lib::orm::BaseOrm* record : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(UNIT_TABLE)) {
        const auto* row = dynamic_cast<const lib::orm::VPlayerUnit*>(record);
        if (!row) continue;
        const UserUnit* cached = GetUserUnit(row->getTPlayerUnitId());
        if (cached && cached->isFavorite() != row->isFavorite()) return true;
    }
    return false;
}

unsigned UnitSingleton::GetSumUnitPrice(const std::vector<unsigned>& ids) const {
    unsigned sum = 0;
    for (unsigned id : ids) {
        // Ids that are not cached add nothing, while an id listed twice is priced twice.
        if (const UserUnit* unit = GetUserUnit(id)) sum += unit->getPrice();
    }
    return sum;
}

std::string UnitSingleton::GetUnitImageByMUnitMainId(unsigned mUnitMainId, const std::string& kind) const {
    return reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(mUnitMainId, kind);
}

std::string UnitSingleton::GetUnitImageByTPlayerUnitId(unsigned tPlayerUnitId, const std::string& kind) const {
    const UserUnit* unit = GetUserUnit(tPlayerUnitId);
    // An unknown id gives an empty path rather than a lookup with a made-up master id.
    return unit ? GetUnitImageByMUnitMainId(unit->getMUnitMainId(), kind) : "";
}

std::string UnitSingleton::GetUnitElementImageByElementType(unsigned element) {
    return reversi::unit::MasterUnitSingleton::GetUnitElementImageByElementType(element);
}

std::string UnitSingleton::GetUnitElementIconImageByElementType(unsigned element) {
    return reversi::unit::MasterUnitSingleton::GetUnitElementIconImageByElementType(element);
}

// A rank for comparing, not a level to show. A unit at level 50 of 50 gets INT_MAX and so ranks
// above one at level 70 of 99, which gets 70. Without a master unit the plain level is used. The
// unit must not be null.
int UnitSingleton::ConvertLevelMax(const UserUnit* unit) {
    const unsigned level = unit->getLevel();
    if (unit->getMasterUnit() && level == unit->getMasterUnit()->getLevelMax()) return LEVEL_MAX_RANK;
    return static_cast<int>(level);
}

} // namespace reversi::player::data::unit
