#pragma once
// The server's SQLite file in the data folder. Each family of tables creates its own tables here, so a later
// family adds a file, not a column to someone else's table.
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>

namespace server::store {

// Opens (creating when needed) the database below `dataDir` and makes every table of the base calls.
std::unique_ptr<SQLite::Database> openDatabase(const std::filesystem::path& dataDir);

} // namespace server::store
