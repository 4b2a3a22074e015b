#pragma once
// The new player's units as the sample data gives them: "server/new_player.json" of the content folder names
// master unit ids and decks; each unit's level-1 values come from its master record below "master_data/".
#include <filesystem>
#include <optional>

#include "server/store/UnitStore.h"

namespace server::content {

// Nothing when the folder holds no starting units, or one of their records is missing, damaged or does not
// match its digest (then one log line says which).
std::optional<store::StartingUnits> readStartingUnits(const std::filesystem::path& root);

} // namespace server::content
