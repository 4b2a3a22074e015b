#pragma once
// The game-wide text constants. Server addresses, outside-service identifiers and keys are deployment
// settings: the build gives their defaults, and the program may replace the production addresses during
// start-up, before the application is launched. Nothing changes them afterwards.
#include <array>
#include <string>

inline const std::string MONEY_NAME = "マニー";
inline const std::string JEWEL_NAME = "ジュエル";
inline const std::string FRIEND_POINT_NAME = "フレンドpt";
inline const std::string MONEY_KEY = "Gold";
inline const std::string JEWEL_KEY = "Jewel";
inline const std::string FRIEND_POINT_KEY = "FriendPoint";
inline const std::string ZERO_DATETIME = "2000-01-01 00:00:00";
inline const std::array<std::string, 20> CATEGORY_NAMES = {
    "cheat",         "tutorial",       "composite",         "evolution",    "evolution_material",
    "sell",          "unit_extension", "lifepoint_recover", "quest_stage",  "quest_start",
    "quest_finish",  "quest_assist",   "quest_respawn",     "lottery_main", "lottery_cost",
    "lottery_count", "purchase",       "merchandise",       "mailbox",      "mission"};
inline const std::string TERM_30_DAYS = "-30day";
inline const std::string TERM_60_DAYS = "-60day";
inline const std::string OPERATOR_NAME = "運営";

// The deployment environments of the address tables, in order.
enum class E_Environment {
    LocalMachine,
    DevelopmentDatabase,
    Development,
    Staging,
    Review,
    Presentation,
    Production,
    LocalMachineAgain
};
inline constexpr std::size_t ENVIRONMENT_COUNT = 8;
inline constexpr std::size_t PRODUCTION = static_cast<std::size_t>(E_Environment::Production);

// Base addresses, each with its trailing "/".
extern std::array<std::string, ENVIRONMENT_COUNT> API_HOSTS;
extern std::array<std::string, ENVIRONMENT_COUNT> CONTENTS_HOSTS;
inline const std::string MASTER_DATA_DIR = "master_data/";
// Candidate socket endpoints; the address in use comes from the server's records.
extern const std::array<std::string, 10> SOCKET_HOSTS;
inline const std::string TILEMAP_QUEST_DIR = "tilemap/quest/";
inline const std::string TILEMAP_CRAZYBEAT_DIR = "tilemap/crazybeat/";
extern const std::array<std::string, 2> PUSH_SENDER_IDS;
extern const std::array<std::string, 2> GOOGLE_API_KEYS;
extern const std::array<std::string, 4> ANALYTICS_APP_IDS;
extern const std::string RECORDING_SDK_KEY;
extern const std::string RECORDING_SDK_SECRET;
inline const std::string PRODUCT_NAME_JP = "ウェンドルフロスト";
extern const std::string PRODUCT_SITE_URL;
// The key of the calls made before a session exists, until start-up sets the server's: the local server's
// own, or the one the player names for another server (the same value by default).
extern const std::string DEFAULT_PRE_SESSION_KEY;
inline const std::string MISSION_TIME_KEY = "get_mission_time";

// Replaces the production addresses of the API and content servers. Start-up only.
void ConfigureProductionHosts(const std::string& apiHost, const std::string& contentsHost);
