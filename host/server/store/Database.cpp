#include "server/store/Database.h"

#include <SQLiteCpp/Transaction.h>

#include "server/store/DeckStore.h"
#include "server/store/LastCallStore.h"
#include "server/store/LifePointClock.h"
#include "server/store/MissionStore.h"
#include "server/store/PartnerStore.h"
#include "server/store/PlayerStore.h"
#include "server/store/PurchaseStore.h"
#include "server/store/PlayerTransferStore.h"
#include "server/store/QuestFlowLoginBonus.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/QuestStore.h"
#include "server/store/ResultStore.h"
#include "server/store/SessionStore.h"
#include "server/store/UnitStore.h"

namespace server::store {

namespace {
constexpr const char* DATABASE_FILE = "server.sqlite3";
constexpr int BUSY_TIMEOUT_MS = 5000;
} // namespace

std::unique_ptr<SQLite::Database> openDatabase(const std::filesystem::path& dataDir) {
    auto database = std::make_unique<SQLite::Database>((dataDir / DATABASE_FILE).string(),
                                                       SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Session keys are kept here: readable by the owner only, like the folder.
    std::filesystem::permissions(dataDir / DATABASE_FILE,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    database->setBusyTimeout(BUSY_TIMEOUT_MS);
    database->exec("PRAGMA foreign_keys = ON");
    // One transaction for the whole schema: a first start writes its tables in one go instead of one journal
    // and one sync of the disk for each.
    SQLite::Transaction schema(*database);
    createPlayerTables(*database);
    createPlayerTransferTables(*database);
    createSessionTables(*database);
    createLifePointTables(*database);
    createLastCallTables(*database);
    createUnitTables(*database);
    createQuestTables(*database);
    createDeckTables(*database);
    createQuestFlowTables(*database);
    createLoginBonusTables(*database);
    createResultTables(*database);
    createPurchaseTables(*database);
    createMissionTables(*database);
    createPartnerTables(*database);
    schema.commit();
    return database;
}

} // namespace server::store
