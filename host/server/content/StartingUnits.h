#pragma once
// The new player's units as the sample data gives them: "server/new_player.json" of the content folder names
// master unit ids and five decks of them; each unit's level-1 values come from its master record below
// "master_data/".
#include <optional>
#include <vector>

#include "server/content/ContentFolder.h"
#include "server/store/UnitMasters.h"

namespace server::content {

struct StartingUnits {
    std::vector<store::UnitMaster> units;
    // Per deck, the places (1-based) in `units` of its slots.
    std::vector<std::vector<int>> decks;
};

// Nothing when the folder holds no starting units, or one of their records is missing, damaged or does not
// match its digest (then one log line says which).
std::optional<StartingUnits> readStartingUnits(const ContentFolder& content);

} // namespace server::content
