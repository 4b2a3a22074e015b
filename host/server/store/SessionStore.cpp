/*
 * Keeps the session keys of each player in one SQLite row, written at the start of a session and
 * read back by player id. The table must exist before the other two functions run, as preparing
 * their statements fails without it. Starting again overwrites the row, so a lookup finds just the
 * keys of the latest start.
 */
#include "server/store/SessionStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/RandomText.h"

namespace server::store {

namespace {
// The client reads the first 16 bytes of a key; twice that keeps room should it ever read more.
constexpr std::size_t SESSION_KEY_LENGTH = 32;
} // namespace

void createSessionTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS session ("
                  "player_id INTEGER PRIMARY KEY REFERENCES player(id), today TEXT NOT NULL, "
                  "tomorrow TEXT NOT NULL, night TEXT NOT NULL, created_at INTEGER NOT NULL, "
                  "updated_at INTEGER NOT NULL)");
}

Session startSession(SQLite::Database& database, std::int64_t playerId, std::time_t now) {
    Session session{
        playerId, randomText(SESSION_KEY_LENGTH), randomText(SESSION_KEY_LENGTH), randomText(SESSION_KEY_LENGTH), now,
        now};
    // player_id is the primary key, so REPLACE drops the player's old row: the former keys are
    // gone at once and created_at starts again too.
    SQLite::Statement replace(database, "INSERT OR REPLACE INTO session "
                                        "(player_id, today, tomorrow, night, created_at, updated_at) "
                                        "VALUES (?, ?, ?, ?, ?, ?)");
    SQLite::bind(replace, playerId, session.today, session.tomorrow, session.night, static_cast<std::int64_t>(now),
                 static_cast<std::int64_t>(now));
    replace.exec();
    return session;
}

std::optional<Session> findSession(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT today, tomorrow, night, created_at, updated_at FROM session "
                                      "WHERE player_id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    // Columns count from 0 in the order of the SELECT, while bind above counts from 1; a change to
    // the SELECT list must be mirrored here.
    return Session{playerId,
                   query.getColumn(0).getString(),
                   query.getColumn(1).getString(),
                   query.getColumn(2).getString(),
                   query.getColumn(3).getInt64(),
                   query.getColumn(4).getInt64()};
}

} // namespace server::store
