#pragma once
// The players' mail: announcements, presents and partner applications, as "v_player_mailbox" lists them.
// Other calls leave mail here (a device-change code, a present); the mailbox calls read and answer it.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace server::store {

enum E_MailType : std::uint32_t { MAIL_ANNOUNCEMENT = 1, MAIL_PRESENT = 2, MAIL_PARTNER_APPLICATION = 3 };
enum E_MailStatus : std::uint32_t { MAIL_UNREAD = 1, MAIL_READ = 2 };

struct Mail {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    // 0 for mail from the game itself.
    std::int64_t fromPlayerId = 0;
    std::uint32_t type = MAIL_ANNOUNCEMENT;
    std::uint32_t status = MAIL_UNREAD;
    std::string title;
    std::string description;
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
    std::time_t createdAt = 0;
};

void createMailTables(SQLite::Database& database);

// Stores `mail` for its player, unread; its id is returned.
std::int64_t sendMail(SQLite::Database& database, const Mail& mail);
// The player's mail, newest first.
std::vector<Mail> listMail(SQLite::Database& database, std::int64_t playerId);

} // namespace server::store
