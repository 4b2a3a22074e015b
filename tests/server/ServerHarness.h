#pragma once
// A local server on loopback with a temporary data folder and content folder, and a client that speaks to
// it as the game does: form bodies signed in "crypt", answers checked by "signature" and unpacked.
#include <msgpack.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/LocalServer.h"

namespace server_test {

// A decoded answer: tables by name, each an array of row arrays. Owns the unpacked memory.
struct Tables {
    msgpack::object_handle handle;
    std::map<std::string, std::vector<std::vector<msgpack::object>>> rows;

    bool has(const std::string& table) const { return rows.count(table) != 0; }
    const msgpack::object& cell(const std::string& table, std::size_t row, std::size_t column) const;
    std::string text(const std::string& table, std::size_t column, std::size_t row = 0) const;
    std::int64_t number(const std::string& table, std::size_t column, std::size_t row = 0) const;
    // error_code of "v_exception_info" row 0.
    std::int64_t errorCode() const { return number("v_exception_info", 0); }
};

struct Reply {
    int status = 0;
    std::string body;
    std::string signature;
    bool hasSignature = false;
};

// Unpacks an answer body strictly: a map of string keys to arrays of arrays; nothing when it is not one.
std::optional<Tables> decodeAnswer(const std::string& body);

// Writes a master record of integer cells as `content`/master_data/`table`/`id`.dat, as the content builder
// leaves rows for the server.
void writeMasterRecord(const std::filesystem::path& content, const std::string& table, unsigned id,
                       const std::vector<std::int64_t>& cells);

// The keys of the player the client acts for.
struct Identity {
    std::string uiid = "0";
    std::int64_t playerId = 0;
    std::string today;
    std::string tomorrow;
};

class ServerHarness {
public:
    ServerHarness();
    ~ServerHarness();

    bool start(const std::string& apiKey = "");
    void stop() { server.stop(); }

    // Posts `body` as it is to "/" + `category` with "crypt" = the signature under `key`.
    Reply postRaw(const std::string& category, const std::string& body, const std::string& key) const;
    Reply postWithCrypt(const std::string& category, const std::string& body, const std::string& crypt) const;
    // The form the game sends: "uiid=" + the identity's uiid, the standard parameters, then `params`.
    std::string form(const Identity& who, const std::vector<std::pair<std::string, std::string>>& params = {}) const;
    Reply get(const std::string& path) const;

    // "service/initialize" then "service/start"; the identity of the new player with its session keys.
    Identity newPlayer() const;
    // "service/start" for `who`; refreshes its keys from the answer.
    void startSession(Identity& who) const;
    // The answer to a session call, checked against `who`'s answer key and unpacked.
    std::optional<Tables> call(const Identity& who, const std::string& category,
                               const std::vector<std::pair<std::string, std::string>>& params = {}) const;

    // Every row of every table of the database, as text: equal before and after means nothing changed.
    std::string snapshot() const;

    std::filesystem::path root;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    server::LocalServer server;
};

} // namespace server_test
