// Reading a signed 200 answer, a MessagePack map from table name to rows, into the table store.
#include <msgpack.hpp>

#include <sstream>

#include "GameConstants.h"
#include "engine/core/Log.h"
#include "lib/extension/util/TimeRecorderSingleton.h"
#include "lib/extension/util/UnpackLimit.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VExceptionInfo.h"
#include "lib/orm/VPlayerGoogleMission.h"
#include "lib/orm/VPlayerToken.h"
#include "lib/orm/VPlayerUnit.h"
#include "platform/Information.h"
#include "platform/Report.h"
#include "platform/gpgs/NativeUtils.h"

namespace lib::orm {

namespace {

// The whole answer lives in one zone for the time of the ingestion; records copy what they keep.
constexpr std::size_t ZONE_CHUNK_SIZE = 8192;
constexpr const char* ERROR_TABLE = "v_exception_info";
constexpr const char* MISSION_TABLE = "v_player_mission";
constexpr const char* GOOGLE_MISSION_TABLE = "v_player_google_mission";
constexpr const char* TOKEN_TABLE = "v_player_token";

bool isText(const msgpack::v1::object& object) {
    return object.type == msgpack::type::STR || object.type == msgpack::type::BIN;
}

// Call only after isText: for another type this would read the wrong member of the union. The
// bytes carry no terminating zero, so the size must go along with the pointer.
std::string textOf(const msgpack::v1::object& object) {
    return object.type == msgpack::type::STR ? std::string(object.via.str.ptr, object.via.str.size)
                                             : std::string(object.via.bin.ptr, object.via.bin.size);
}

} // namespace

void GameDataManager::SetGameData(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    const std::vector<char>& body = response->responseData();
    std::string problem;
    try {
        // The root and everything it points to live in this zone, so no pointer into the answer
        // may be kept past this block.
        msgpack::zone zone(ZONE_CHUNK_SIZE);
        std::size_t offset = 0;
        bool referenced = false;
        const msgpack::object root = msgpack::unpack(zone, body.data(), body.size(), offset, referenced, nullptr,
                                                     nullptr, lib::extension::util::unpackLimit(body.size()));
        // A false return and an exception both end in `problem`, so each kind of unreadable answer
        // gets the same mark and log line below.
        if (!ingestTables(root)) problem = "not a map of tables with an error row";
    } catch (const std::exception& error) {
        // Truncated, not MessagePack, or a row of the wrong form: what was stored stays.
        problem = error.what();
    }
    if (problem.empty()) return;
    // validRequest compares this mark with the response it is given, so it concerns this one
    // answer and need not be cleared when a later one is read.
    unreadableAnswer_ = response;
    engine::log::warning("GameDataManager: the answer to {} could not be read ({})",
                         response->getHttpRequest() ? response->getHttpRequest()->getUrl() : std::string(), problem);
}

// False when the answer is not a map of tables with a readable error row, or a table is no array of rows.
bool GameDataManager::ingestTables(const msgpack::v1::object& root) {
    if (root.type != msgpack::type::MAP) return false;
    // Collected first so that the error row can be judged before any table is stored, wherever it
    // stands in the answer. The map also makes the loop below run in name order:
    // "m_service_setting" is stored before "v_player_main". Of two equal keys the later one wins.
    std::map<std::string, const msgpack::v1::object*> tables;
    for (const msgpack::v1::object_kv& entry : root.via.map) {
        if (!isText(entry.key)) return false;
        tables[textOf(entry.key)] = &entry.val;
    }
    const auto error = tables.find(ERROR_TABLE);
    if (error == tables.end() || error->second->type != msgpack::type::ARRAY || error->second->via.array.size == 0)
        return false;
    // Only the first error row counts. Without one the answer is refused here, with the store and
    // the last error code untouched.
    const std::unique_ptr<BaseOrm> errorRow = getParsedOrmDataMessagePack(ERROR_TABLE, error->second->via.array.ptr[0]);
    const auto* info = dynamic_cast<const VExceptionInfo*>(errorRow.get());
    // The cast gives null for a null record as well as for one of another type, so this check
    // covers both.
    if (!info) return false;
    // Written for 0 too: this is how a good answer clears the code of an earlier failure, such as
    // NOT_OK_ERROR_CODE.
    lastErrorCode_ = static_cast<int>(info->getErrorCode());
    // A server error stands alone: the other tables of such an answer mean nothing.
    if (lastErrorCode_ != 0) {
        lastErrorMessage_ = info->getMessage();
        return true;
    }
    for (const auto& [name, rows] : tables) {
        if (name == ERROR_TABLE) continue;
        // Stops at the first bad table; those before it in name order are already replaced, and
        // maintenance is not read again.
        if (!ingestTable(name, *rows, root)) return false;
    }
    // Has to follow the loop, as it reads the settings row from the store. An answer without that
    // table is judged by the row of an earlier one.
    readMaintenance();
    return true;
}

bool GameDataManager::ingestTable(const std::string& name, const msgpack::v1::object& rows,
                                  const msgpack::v1::object& answer) {
    // An empty array passes and replaces the table with no rows, which is how the server can clear
    // it.
    if (rows.type != msgpack::type::ARRAY) return false;
    Rows records;
    records.reserve(rows.via.array.size);
    const RecordTable* table = findTable(name);
    for (const msgpack::v1::object& row : rows.via.array) {
        if (!table) {
            // Unknown tables are reported once per row and skipped, as the server may be newer.
            std::ostringstream text;
            text << answer;
            platform::Report::log("Can't parse MsgPackData; Key: %s, MsgPackData: %s", name.c_str(),
                                  (", " + text.str()).c_str());
            continue;
        }
        // Throws on a row it refuses. The rows read so far are then dropped with `records` and the
        // old table stays, but their side effects have already happened.
        std::unique_ptr<BaseOrm> record = getParsedOrmDataMessagePack(name, row);
        applySideEffects(name, *record);
        records.push_back(std::move(record));
    }
    SetTempOrmData(name, std::move(records));
    if (name == MISSION_TABLE) lib::extension::util::TimeRecorderSingleton::GetInstance()->SetTime(MISSION_TIME_KEY);
    return true;
}

void GameDataManager::applySideEffects(const std::string& table, BaseOrm& record) const {
    // Chosen by record type, not table name, so it holds for any table whose rows are VPlayerUnit
    // records.
    if (const auto* unit = dynamic_cast<const VPlayerUnit*>(&record)) tellNewUnitMarks(*unit);
    if (table == GOOGLE_MISSION_TABLE) {
        const auto* mission = dynamic_cast<const VPlayerGoogleMission*>(&record);
        // Nothing remembers an earlier unlock: a cleared mission asks for it again with each
        // answer that carries its row while the player is signed in.
        if (mission && mission->getCleared() != 0 && platform::gpgs::NativeUtils::isSignedIn())
            platform::gpgs::NativeUtils::unlockAchievement(mission->getAchievementIdentifier());
    }
    if (table == TOKEN_TABLE) {
        if (const auto* token = dynamic_cast<const VPlayerToken*>(&record))
            platform::Information::setUUID(token->getPlayerTokenUuid());
    }
}

void GameDataManager::readMaintenance() {
    const MServiceSetting* setting = GetMServiceSetting();
    // No settings row counts as no maintenance. The description of the last maintenance is left in
    // place when the flag goes down.
    maintenance_ = setting && setting->getMaintenanceStatus() != 0;
    if (maintenance_) maintenanceDescription_ = setting->getMaintenanceDescription();
}

} // namespace lib::orm
