/*
 * Keeps partnerships, mail and the welcome mark in SQLite through statements prepared anew in each
 * call, so the database is the only state shared between calls. A partnership is a mirrored pair
 * of rows: linking writes both, ending it deletes both in one statement, and lookups therefore
 * need to search one side only. Mail goes in through putMail and comes back through readMail,
 * which relies on one shared column list. The tables must be created before the other functions
 * run, and SQLite errors leave as SQLiteCpp exceptions, since nothing here catches them.
 */
#include "server/store/PartnerStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server::store {

namespace {

// The order is a contract with readMail, which reads by position: a column added or moved here has
// to be added or moved there too.
constexpr const char* MAIL_COLUMNS = "id, player_id, mailbox_type, status, title, description, from_player_id, "
                                     "sender_name, object_type, object_id, object_num, created_at";

// Expects a row already fetched by executeStep from a query that selects MAIL_COLUMNS. The counter
// moves on with each read, so the order of these assignments decides which column lands in which
// field.
Mail readMail(SQLite::Statement& row) {
    Mail mail;
    int column = 0;
    mail.id = row.getColumn(column++).getInt64();
    mail.playerId = row.getColumn(column++).getInt64();
    mail.type = static_cast<E_MailType>(row.getColumn(column++).getInt64());
    mail.status = static_cast<E_MailStatus>(row.getColumn(column++).getInt64());
    mail.title = row.getColumn(column++).getString();
    mail.description = row.getColumn(column++).getString();
    mail.fromPlayerId = row.getColumn(column++).getInt64();
    mail.senderName = row.getColumn(column++).getString();
    mail.objectType = u32At(row, column++);
    mail.objectId = u32At(row, column++);
    mail.objectNum = u32At(row, column++);
    mail.createdAt = row.getColumn(column++).getInt64();
    return mail;
}

// Writes the row that `playerId` lists. The pair is the table's primary key, so a repeated link is
// ignored and the first created_at stays. The values carry no column names and depend on the order
// in createPartnerTables.
void linkOneSide(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId, std::time_t now) {
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO partner VALUES (?, ?, ?)");
    SQLite::bind(insert, playerId, otherId, static_cast<std::int64_t>(now));
    insert.exec();
}

// Deletes the rows of `table` that pair the two players, whichever stands in `first`; the names are this
// file's own. How many went.
int deleteEitherWay(SQLite::Database& database, const std::string& table, const char* first, const char* second,
                    std::int64_t playerId, std::int64_t otherId) {
    // The same condition is used twice with the players swapped: for players 7 and 9 it matches
    // (7, 9) or (9, 7). Table and column names cannot be bound as parameters, so they are joined
    // into the text, while the ids are bound.
    const std::string pair = std::string("(") + first + " = ? AND " + second + " = ?)";
    SQLite::Statement remove(database, "DELETE FROM " + table + " WHERE " + pair + " OR " + pair);
    SQLite::bind(remove, playerId, otherId, otherId, playerId);
    return remove.exec();
}

} // namespace

// Can run at each start, because existing tables are left as they are. For the same reason, a
// changed column list here does not alter a table that already exists.
void createPartnerTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS partner (player_id INTEGER NOT NULL REFERENCES player(id), "
                  "partner_id INTEGER NOT NULL REFERENCES player(id), created_at INTEGER NOT NULL, "
                  "PRIMARY KEY (player_id, partner_id))");
    // AUTOINCREMENT keeps the id of a deleted mail from being given to a later one, so an old id
    // held by a client cannot come to mean another mail.
    database.exec("CREATE TABLE IF NOT EXISTS mailbox (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "player_id INTEGER NOT NULL REFERENCES player(id), mailbox_type INTEGER NOT NULL, "
                  "status INTEGER NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL, "
                  "from_player_id INTEGER NOT NULL, sender_name TEXT NOT NULL, object_type INTEGER NOT NULL, "
                  "object_id INTEGER NOT NULL, object_num INTEGER NOT NULL, created_at INTEGER NOT NULL)");
    // Stands apart from the mailbox so that deleting the welcome mail does not make the player
    // look new again: the row's presence is the whole record.
    database.exec("CREATE TABLE IF NOT EXISTS mailbox_welcome (player_id INTEGER PRIMARY KEY REFERENCES player(id))");
}

// Partnerships made in the same second are ordered by partner id, which keeps the list stable
// between calls.
std::vector<Partnership> listPartners(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database,
                            "SELECT partner_id, created_at FROM partner WHERE player_id = ? ORDER BY created_at, "
                            "partner_id");
    query.bind(1, playerId);
    std::vector<Partnership> partners;
    while (query.executeStep()) partners.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getInt64()});
    return partners;
}

std::size_t countPartners(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT COUNT(*) FROM partner WHERE player_id = ?");
    query.bind(1, playerId);
    // COUNT yields one row even when nothing matches, so the result of the step needs no check and
    // a player without partners gets 0.
    query.executeStep();
    return static_cast<std::size_t>(query.getColumn(0).getInt64());
}

// One direction is enough to ask for, because linkPartners writes both and unlinkPartners removes
// both.
bool arePartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId) {
    SQLite::Statement query(database, "SELECT 1 FROM partner WHERE player_id = ? AND partner_id = ?");
    SQLite::bind(query, playerId, otherId);
    return query.executeStep();
}

void linkPartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId, std::time_t now) {
    linkOneSide(database, playerId, otherId, now);
    linkOneSide(database, otherId, playerId, now);
}

// A full partnership counts as two deleted rows; any count above zero means there was something to
// end.
bool unlinkPartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId) {
    return deleteEitherWay(database, "partner", "player_id", "partner_id", playerId, otherId) > 0;
}

// The count is dropped here, so having no request to forget looks the same to the caller as having
// removed some.
void dropPartnerRequests(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId) {
    deleteEitherWay(database, "partner_request", "from_player_id", "to_player_id", playerId, otherId);
}

// Takes the mail by value and returns that copy completed, so the caller's own object keeps its
// old id and time. Whatever id or createdAt came in is not used.
Mail putMail(SQLite::Database& database, Mail mail, std::time_t now) {
    SQLite::Statement insert(database, "INSERT INTO mailbox (player_id, mailbox_type, status, title, description, "
                                       "from_player_id, sender_name, object_type, object_id, object_num, "
                                       "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Parameters count from 1 in SQLite, unlike result columns, which count from 0. The binds
    // follow the column order of the statement above.
    int index = 1;
    insert.bind(index++, mail.playerId);
    insert.bind(index++, static_cast<std::int64_t>(mail.type));
    insert.bind(index++, static_cast<std::int64_t>(mail.status));
    insert.bind(index++, mail.title);
    insert.bind(index++, mail.description);
    insert.bind(index++, mail.fromPlayerId);
    insert.bind(index++, mail.senderName);
    insert.bind(index++, static_cast<std::int64_t>(mail.objectType));
    insert.bind(index++, static_cast<std::int64_t>(mail.objectId));
    insert.bind(index++, static_cast<std::int64_t>(mail.objectNum));
    insert.bind(index++, static_cast<std::int64_t>(now));
    insert.exec();
    // Has to be read before another insert on this connection, which would replace the value.
    mail.id = database.getLastInsertRowid();
    mail.createdAt = now;
    return mail;
}

// Times are whole seconds, so the id breaks ties: of two mails put in the same second, the later
// one comes first.
std::vector<Mail> listMail(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, std::string("SELECT ") + MAIL_COLUMNS +
                                          " FROM mailbox WHERE player_id = ? ORDER BY created_at DESC, id DESC");
    query.bind(1, playerId);
    std::vector<Mail> mail;
    while (query.executeStep()) mail.push_back(readMail(query));
    return mail;
}

// The player is part of the condition, which makes this the ownership check for the functions
// below that take a mail id alone.
std::optional<Mail> findMail(SQLite::Database& database, std::int64_t playerId, std::int64_t mailId) {
    SQLite::Statement query(database,
                            std::string("SELECT ") + MAIL_COLUMNS + " FROM mailbox WHERE player_id = ? AND id = ?");
    SQLite::bind(query, playerId, mailId);
    if (!query.executeStep()) return std::nullopt;
    return readMail(query);
}

// The status is not part of the search, so an application that was already read is still found
// until its row is deleted. Should several match, the first row SQLite yields is taken.
std::optional<Mail> findApplication(SQLite::Database& database, std::int64_t playerId, std::int64_t fromPlayerId) {
    SQLite::Statement query(database, std::string("SELECT ") + MAIL_COLUMNS +
                                          " FROM mailbox WHERE player_id = ? AND from_player_id = ? AND "
                                          "mailbox_type = ?");
    SQLite::bind(query, playerId, fromPlayerId, static_cast<std::int64_t>(E_MailType::Application));
    if (!query.executeStep()) return std::nullopt;
    return readMail(query);
}

bool markMailRead(SQLite::Database& database, std::int64_t mailId) {
    // The status test sits inside the update, so checking and marking are one step. The first call
    // changes one row and returns true; a second changes none and returns false, as does an id
    // that does not exist.
    SQLite::Statement update(database, "UPDATE mailbox SET status = ? WHERE id = ? AND status != ?");
    SQLite::bind(update, static_cast<std::int64_t>(E_MailStatus::Read), mailId,
                 static_cast<std::int64_t>(E_MailStatus::Read));
    return update.exec() > 0;
}

// Deletes by id alone, read or unread, and an id without a row is no error. Whose mail it is must
// be settled before the call.
void deleteMail(SQLite::Database& database, std::int64_t mailId) {
    SQLite::Statement remove(database, "DELETE FROM mailbox WHERE id = ?");
    remove.bind(1, mailId);
    remove.exec();
}

// Goes by status only: read mail of any type is deleted, and unread mail stays.
void deleteReadMail(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement remove(database, "DELETE FROM mailbox WHERE player_id = ? AND status = ?");
    SQLite::bind(remove, playerId, static_cast<std::int64_t>(E_MailStatus::Read));
    remove.exec();
}

// The insert is both the question and the record. The first call adds the row, exec gives 1 and
// the result is false, meaning the welcome is still to be sent; later inserts are ignored, exec
// gives 0 and the result is true.
bool takeWelcome(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO mailbox_welcome VALUES (?)");
    insert.bind(1, playerId);
    return insert.exec() == 0;
}

} // namespace server::store
