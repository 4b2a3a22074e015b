/*
 * Holds the values of the deployment settings that a build can override, and the one function that
 * changes some of them at run time. Each macro supplies a default only when the build has not
 * defined it, and the tables below take the macros in as ordinary strings. The two host tables are
 * writable for the sake of ConfigureProductionHosts; the other values are const.
 */
#include "GameConstants.h"

// Build defaults of the settings; a build may define them otherwise.
#ifndef MQ_API_HOST
#define MQ_API_HOST "http://127.0.0.1:8640/"
#endif
#ifndef MQ_CONTENTS_HOST
// CONTENTS_HOSTS takes this text as it is, without withSlash, so a build that defines its own
// value must include the trailing "/".
#define MQ_CONTENTS_HOST "http://127.0.0.1:8640/contents/"
#endif
#ifndef MQ_SITE_URL
#define MQ_SITE_URL "https://morvenquil.example/"
#endif
#ifndef MQ_PUSH_SENDER_ID
#define MQ_PUSH_SENDER_ID "000000000000"
#endif
#ifndef MQ_ANALYTICS_APP_ID
#define MQ_ANALYTICS_APP_ID "morvenquil-desktop"
#endif

// The position is the E_Environment value: the build's MQ_API_HOST stands seventh, at index 6,
// which is PRODUCTION. Inserting an environment means moving the entries here and in
// CONTENTS_HOSTS alike, and a missing entry would compile as an empty string.
std::array<std::string, ENVIRONMENT_COUNT> API_HOSTS = {"http://127.0.0.1:8640/",
                                                        "http://127.0.0.1:8641/",
                                                        "http://127.0.0.1:8642/",
                                                        "http://127.0.0.1:8643/",
                                                        "http://127.0.0.1:8644/",
                                                        "http://127.0.0.1:8645/",
                                                        MQ_API_HOST,
                                                        "http://127.0.0.1:8640/"};
std::array<std::string, ENVIRONMENT_COUNT> CONTENTS_HOSTS = {"http://127.0.0.1:8640/contents/",
                                                             "http://127.0.0.1:8641/contents/",
                                                             "http://127.0.0.1:8642/contents/",
                                                             "http://127.0.0.1:8643/contents/",
                                                             "http://127.0.0.1:8644/contents/",
                                                             "http://127.0.0.1:8645/contents/",
                                                             MQ_CONTENTS_HOST,
                                                             "http://127.0.0.1:8640/contents/"};
const std::array<std::string, 10> SOCKET_HOSTS = {
    "127.0.0.1:3000", "127.0.0.1:3000", "127.0.0.1:3000", "127.0.0.1:3001", "127.0.0.1:3003",
    "127.0.0.1:3000", "127.0.0.1:3000", "127.0.0.1:3001", "127.0.0.1:3000", "127.0.0.1:3000"};
const std::array<std::string, 2> PUSH_SENDER_IDS = {MQ_PUSH_SENDER_ID, MQ_PUSH_SENDER_ID};
// Keys of outside services that nothing on the desktop reads: empty unless a build supplies them.
const std::array<std::string, 2> GOOGLE_API_KEYS = {"", ""};
const std::array<std::string, 4> ANALYTICS_APP_IDS = {MQ_ANALYTICS_APP_ID, MQ_ANALYTICS_APP_ID, MQ_ANALYTICS_APP_ID,
                                                      MQ_ANALYTICS_APP_ID};
const std::string RECORDING_SDK_KEY;
const std::string RECORDING_SDK_SECRET;
const std::string PRODUCT_SITE_URL = MQ_SITE_URL;
const std::string DEFAULT_PRE_SESSION_KEY = "0123456789ABCDEF";

namespace {
std::string withSlash(std::string address) {
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}
} // namespace

void ConfigureProductionHosts(const std::string& apiHost, const std::string& contentsHost) {
    // Both production entries are overwritten on each call, and no lock guards the tables, so this
    // must happen before other threads read them.
    API_HOSTS[PRODUCTION] = withSlash(apiHost);
    CONTENTS_HOSTS[PRODUCTION] = withSlash(contentsHost);
}
