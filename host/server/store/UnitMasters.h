#pragma once
// The master records the unit and quest calls need, read from the content folder's "master_data/": the
// same record files (one MessagePack row per id) that the content packages carry to the client.
#include <cstdint>
#include <optional>
#include <vector>

#include "server/content/ContentFolder.h"

namespace server::store {

struct UnitMaster {
    std::uint32_t id = 0;
    std::uint32_t rarity = 0;
    std::uint32_t element = 0;
    std::uint32_t cost = 0;
    std::uint32_t race = 0;
    std::uint32_t levelMax = 0;
    std::uint32_t levelFactor = 0;
    std::uint32_t growthFactor = 0;
    std::uint32_t hp = 0, hpMax = 0, plusHpMax = 0;
    std::uint32_t attack = 0, attackMax = 0, plusAttackMax = 0;
    std::uint32_t defense = 0, defenseMax = 0, plusDefenseMax = 0;
    std::uint32_t recovery = 0, recoveryMax = 0, plusRecoveryMax = 0;
    std::uint32_t enhancementExp = 0;
    std::uint32_t price = 0;
    std::uint32_t skillId = 0;
    std::uint32_t leaderSkillId = 0;
    std::uint32_t abilityId1 = 0;
    std::uint32_t abilityId2 = 0;
};

struct EvolutionMaster {
    std::uint32_t id = 0;
    std::uint32_t evolutionType = 0;
    std::uint32_t unitId = 0;
    std::uint32_t evolvedUnitId = 0;
    std::uint32_t gold = 0;
    std::uint32_t materialGroupId = 0;
};

struct EvolutionMaterial {
    std::uint32_t id = 0;
    std::uint32_t groupId = 0;
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
};

// Nothing when the record is missing or not a row of its table.
std::optional<UnitMaster> readUnitMaster(const content::ContentFolder& content, std::uint32_t id);
std::optional<EvolutionMaster> readEvolutionMaster(const content::ContentFolder& content, std::uint32_t id);
// Every material of the evolution's group, by ascending id.
std::vector<EvolutionMaterial> readEvolutionMaterials(const content::ContentFolder& content,
                                                      const EvolutionMaster& evolution);
// Every evolution and every evolution material the content holds, by ascending id.
std::vector<EvolutionMaster> readEvolutionMasters(const content::ContentFolder& content);
std::vector<EvolutionMaterial> readAllEvolutionMaterials(const content::ContentFolder& content);
// The integer value of a constant record (m_const_main); nothing when it is missing.
std::optional<std::int32_t> readConstInt(const content::ContentFolder& content, std::uint32_t id);

// What the quest flow needs of an area record (m_area_main): its kind and the area that opens it.
struct AreaMaster {
    std::uint32_t id = 0;
    std::uint32_t areaType = 0;
    std::uint32_t preClearedAreaId = 0;
};
std::optional<AreaMaster> readAreaMaster(const content::ContentFolder& content, std::uint32_t id);

} // namespace server::store
