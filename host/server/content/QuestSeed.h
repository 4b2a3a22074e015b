#pragma once
// The quest masters of the sample game data: "server/quests.json" of the content folder gives, for each stage,
// the rows its start answers (floors, enemies, treasures, floor gimmicks, enemy routines). The server seeds
// its quest store from it when it starts, replacing what an earlier start put there for those stages.
#include <SQLiteCpp/Database.h>

#include "server/content/ContentFolder.h"

namespace server::content {

// The number of stages seeded: 0 when the folder holds no quest list; a list that cannot be read seeds
// nothing and says so in one log line.
int seedQuests(SQLite::Database& database, const ContentFolder& content);

} // namespace server::content
