/*
 * Writes mail to the mailbox table and reads a player's mail back as Mail values. Sending and
 * listing each spell out their columns, and values are matched to them by position, so a new
 * column has to be added to the table, both statements and their indices.
 */
#include "server/store/MailStore.h"

#include <SQLiteCpp/Statement.h>

namespace server::store {

void createMailTables(SQLite::Database& database) {
    // from_player_id has no foreign key, since mail from the game itself carries 0, which need not
    // be a player.
    database.exec("CREATE TABLE IF NOT EXISTS mailbox (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "player_id INTEGER NOT NULL REFERENCES player(id), from_player_id INTEGER NOT NULL, "
                  "mailbox_type INTEGER NOT NULL, status INTEGER NOT NULL, title TEXT NOT NULL, "
                  "description TEXT NOT NULL, object_type INTEGER NOT NULL, object_id INTEGER NOT NULL, "
                  "object_num INTEGER NOT NULL, created_at INTEGER NOT NULL)");
}

std::int64_t sendMail(SQLite::Database& database, const Mail& mail) {
    SQLite::Statement insert(database, "INSERT INTO mailbox (player_id, from_player_id, mailbox_type, status, title, "
                                       "description, object_type, object_id, object_num, created_at) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, mail.playerId);
    insert.bind(2, mail.fromPlayerId);
    insert.bind(3, static_cast<std::int64_t>(mail.type));
    // The status in the given mail is passed over, as is its id, which SQLite assigns.
    insert.bind(4, static_cast<std::int64_t>(MAIL_UNREAD));
    insert.bind(5, mail.title);
    insert.bind(6, mail.description);
    insert.bind(7, static_cast<std::int64_t>(mail.objectType));
    insert.bind(8, static_cast<std::int64_t>(mail.objectId));
    insert.bind(9, static_cast<std::int64_t>(mail.objectNum));
    insert.bind(10, static_cast<std::int64_t>(mail.createdAt));
    insert.exec();
    // This is the last insert on this connection, so no other insert may come between it and the
    // exec above.
    return database.getLastInsertRowid();
}

std::vector<Mail> listMail(SQLite::Database& database, std::int64_t playerId) {
    // Times are whole seconds, so the id settles the order of mail sent within the same second,
    // the later one first.
    SQLite::Statement query(database, "SELECT id, player_id, from_player_id, mailbox_type, status, title, "
                                      "description, object_type, object_id, object_num, created_at FROM mailbox "
                                      "WHERE player_id = ? ORDER BY created_at DESC, id DESC");
    query.bind(1, playerId);
    std::vector<Mail> mail;
    // A player without mail gets an empty list.
    while (query.executeStep()) {
        Mail row;
        // The indices follow the SELECT list, which starts with id, unlike the INSERT, whose
        // parameters count from 1 and leave it out.
        row.id = query.getColumn(0).getInt64();
        row.playerId = query.getColumn(1).getInt64();
        row.fromPlayerId = query.getColumn(2).getInt64();
        row.type = static_cast<std::uint32_t>(query.getColumn(3).getInt64());
        row.status = static_cast<std::uint32_t>(query.getColumn(4).getInt64());
        row.title = query.getColumn(5).getString();
        row.description = query.getColumn(6).getString();
        row.objectType = static_cast<std::uint32_t>(query.getColumn(7).getInt64());
        row.objectId = static_cast<std::uint32_t>(query.getColumn(8).getInt64());
        row.objectNum = static_cast<std::uint32_t>(query.getColumn(9).getInt64());
        row.createdAt = static_cast<std::time_t>(query.getColumn(10).getInt64());
        mail.push_back(row);
    }
    return mail;
}

} // namespace server::store
