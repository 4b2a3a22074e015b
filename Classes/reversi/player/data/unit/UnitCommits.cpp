// The unit commits: fusion, evolution, sale and box expansion. Each asks for the player's units back.
#include <string>

#include "reversi/material/Material.h"
#include "reversi/player/data/unit/UnitSingleton.h"

namespace reversi::player::data::unit {

namespace {

using RequestData = lib::orm::GameDataManager::RequestData;

constexpr const char* COMPOSITE_CATEGORY = "unit/composite/commit";
constexpr const char* EVOLUTION_CATEGORY = "unit/evolution/commit";
constexpr const char* SELL_CATEGORY = "unit/sell/commit";
constexpr const char* EXTENSION_CATEGORY = "unit/extension/commit";
const RequestData WANT_UNITS{"want_t_player_unit", "1"};

// Writes a list element as an indexed key: the name "sell_t_player_unit_id_list" with index 2
// gives "sell_t_player_unit_id_list[2]".
std::string listKey(const char* name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// The shared last step of the four commits. The callback is moved on to the request, and the
// result is whatever AsyncOrmData returns, unchanged.
bool post(const char* category, UnitSingleton::Handler callback, const std::vector<RequestData>& parameters) {
    return lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, std::move(callback), parameters);
}

} // namespace

bool UnitSingleton::PostComposition(Handler callback, unsigned baseId,
                                    const std::vector<const material::Material*>& materials) {
    std::vector<RequestData> parameters = {{"base_t_player_unit_id", std::to_string(baseId)}};
    // The index counts every position of the list, so a position that is not a unit leaves a gap.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const material::Material* material = materials[i];
        // The null test must come first, and GetUserUnit is read only once the type is known to be
        // a unit. For a list of unit, null, unit the keys sent carry the indexes 0 and 2.
        if (material && material->GetType() == material::Material::E_Type::Unit)
            parameters.push_back({listKey("material_t_player_unit_id_list", i),
                                  std::to_string(material->GetUserUnit().getTPlayerUnitId())});
    }
    parameters.push_back(WANT_UNITS);
    return post(COMPOSITE_CATEGORY, std::move(callback), parameters);
}

// Neither level, gold nor materials are checked here; CanEvolve is the test for those. The request
// names only the base unit and the evolution, not the material units to be used.
bool UnitSingleton::PostEvolution(Handler callback, unsigned baseId, unsigned evolutionId) {
    return post(EVOLUTION_CATEGORY, std::move(callback),
                {{"base_t_player_unit_id", std::to_string(baseId)},
                 {"m_unit_evolution_main_id", std::to_string(evolutionId)},
                 WANT_UNITS});
}

// The ids go out in the order given, with duplicates kept. An empty list is still posted, carrying
// only WANT_UNITS.
bool UnitSingleton::PostSaleUnit(Handler callback, const std::vector<unsigned>& ids) {
    std::vector<RequestData> parameters;
    for (std::size_t i = 0; i < ids.size(); ++i)
        parameters.push_back({listKey("sell_t_player_unit_id_list", i), std::to_string(ids[i])});
    parameters.push_back(WANT_UNITS);
    return post(SELL_CATEGORY, std::move(callback), parameters);
}

// Sends no parameters, so unlike the other three commits it does not include WANT_UNITS.
bool UnitSingleton::PostUnitCapacityExpansion(Handler callback) {
    return post(EXTENSION_CATEGORY, std::move(callback), {});
}

} // namespace reversi::player::data::unit
