#pragma once
// Partnerships and mail. A partnership is kept once per side, so that either player lists it and either can
// end it; a partner request from one player to another arrives as an application mail in the other's box.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace server::store {

// The kinds and states of mail, as the client shows them.
enum class E_MailType : std::uint32_t { Announcement = 1, Present = 2, Application = 3 };
enum class E_MailStatus : std::uint32_t { Unread = 1, Read = 2 };

struct Mail {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    E_MailType type = E_MailType::Announcement;
    E_MailStatus status = E_MailStatus::Unread;
    std::string title;
    std::string description;
    // The sending player, 0 for the game's own mail.
    std::int64_t fromPlayerId = 0;
    std::string senderName;
    // A present: what it gives, as reward objects are named everywhere (1 unit, 3 gold, 4 jewels, 5 partner
    // points).
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
    std::time_t createdAt = 0;
};

struct Partnership {
    std::int64_t partnerId = 0;
    std::time_t createdAt = 0;
};

void createPartnerTables(SQLite::Database& database);

// The player's partners, the oldest partnership first.
std::vector<Partnership> listPartners(SQLite::Database& database, std::int64_t playerId);
std::size_t countPartners(SQLite::Database& database, std::int64_t playerId);
bool arePartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId);
// Makes the two players partners of each other; nothing when they already are.
void linkPartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId, std::time_t now);
// Ends the partnership on both sides; false when there was none.
bool unlinkPartners(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId);
// Forgets the requests between the two players, either way.
void dropPartnerRequests(SQLite::Database& database, std::int64_t playerId, std::int64_t otherId);

// Puts the mail in its player's box; its id and time are given here.
Mail putMail(SQLite::Database& database, Mail mail, std::time_t now);
// The player's mail, the newest first.
std::vector<Mail> listMail(SQLite::Database& database, std::int64_t playerId);
// The player's mail of that id; another player's mail is not found.
std::optional<Mail> findMail(SQLite::Database& database, std::int64_t playerId, std::int64_t mailId);
// The unanswered application from `fromPlayerId` in the player's box.
std::optional<Mail> findApplication(SQLite::Database& database, std::int64_t playerId, std::int64_t fromPlayerId);
// Marks the mail read; false when it already was (a present is then granted no second time).
bool markMailRead(SQLite::Database& database, std::int64_t mailId);
void deleteMail(SQLite::Database& database, std::int64_t mailId);
void deleteReadMail(SQLite::Database& database, std::int64_t playerId);
// Whether the player's box has been given the welcome mail; the first call says no and remembers it.
bool takeWelcome(SQLite::Database& database, std::int64_t playerId);

} // namespace server::store
