/*
 * Groups evolution ids by the unit they belong to and material ids by their group, then writes
 * each map to the answer as one row per key. Ids keep the order in which the store returned them,
 * and std::map makes the rows ascend by key.
 */
#include "server/api/EvolutionIndexes.h"

#include <map>
#include <vector>

#include "server/store/UnitMasters.h"

namespace server::api {

namespace {
constexpr const char* MAIN_INDEX = "v_unit_evolution_main_index";
constexpr const char* MATERIAL_INDEX = "v_unit_evolution_material_index";

void addIndex(Answer& answer, const char* table, const std::map<std::uint32_t, std::vector<std::uint32_t>>& index) {
    // Touched before the loop, since an empty index adds no row that could bring the table in.
    answer.touch(table);
    for (const auto& [key, ids] : index) answer.addRow(table, {u32(key), u32List(ids)});
}
} // namespace

void addEvolutionIndexes(CallContext& call) {
    std::map<std::uint32_t, std::vector<std::uint32_t>> byUnit;
    for (const store::EvolutionMaster& evolution : store::readEvolutionMasters(call.content))
        byUnit[evolution.unitId].push_back(evolution.id);
    std::map<std::uint32_t, std::vector<std::uint32_t>> byGroup;
    for (const store::EvolutionMaterial& material : store::readAllEvolutionMaterials(call.content))
        byGroup[material.groupId].push_back(material.id);
    addIndex(call.answer, MAIN_INDEX, byUnit);
    addIndex(call.answer, MATERIAL_INDEX, byGroup);
}

} // namespace server::api
