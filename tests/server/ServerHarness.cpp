/*
 * Runs a LocalServer on throwaway folders and plays the client to it over loopback HTTP. A call
 * passes through form, which builds the body, postRaw, which signs it, and exchange, which sends
 * it and gathers status, body and signature header into a Reply; decodeAnswer then turns the body
 * into Tables. start has to come before a request, since the port is read from the server.
 * newPlayer has to come before call, which signs with the identity's today key and checks the
 * answer against its tomorrow key. snapshot goes round HTTP and reads the database file itself.
 */
#include "ServerHarness.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/StreamCopier.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <fstream>
#include <unistd.h>

#include "server/Signature.h"

namespace server_test {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

// The process id keeps test processes running side by side apart, and the counter keeps harnesses
// within one process apart: in process 812 the first two get names ending in 812-0 and 812-1.
std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("mq-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An aborted run whose process id has come round again may have left this folder behind;
    // clearing it keeps its database out of the new test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

Reply exchange(int port, Poco::Net::HTTPRequest& request, const std::string& body) {
    Poco::Net::HTTPClientSession session(LOOPBACK, static_cast<Poco::UInt16>(port));
    // The length has to be set before sendRequest, which writes the headers. A GET passes an empty
    // body and so gets length 0.
    request.setContentLength(static_cast<std::streamsize>(body.size()));
    session.sendRequest(request) << body;
    Poco::Net::HTTPResponse response;
    std::istream& stream = session.receiveResponse(response);
    Reply reply;
    reply.status = response.getStatus();
    Poco::StreamCopier::copyToString(stream, reply.body);
    // An absent header and an empty one both leave signature empty; this flag tells them apart.
    reply.hasSignature = response.has("signature");
    reply.signature = response.get("signature", "");
    return reply;
}

} // namespace

// Takes the row before the column, while text and number take the column first so that the row can
// default to 0. A missing table, row or column throws std::out_of_range from at().
const msgpack::object& Tables::cell(const std::string& table, std::size_t row, std::size_t column) const {
    return rows.at(table).at(row).at(column);
}

std::string Tables::text(const std::string& table, std::size_t column, std::size_t row) const {
    return cell(table, row, column).as<std::string>();
}

std::int64_t Tables::number(const std::string& table, std::size_t column, std::size_t row) const {
    return cell(table, row, column).as<std::int64_t>();
}

void writeMasterRecord(const std::filesystem::path& content, const std::string& table, unsigned id,
                       const std::vector<std::int64_t>& cells) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(static_cast<std::uint32_t>(cells.size()));
    for (std::int64_t cell : cells) packer.pack(cell);
    const auto dir = content / "master_data" / table;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (std::to_string(id) + ".dat"), std::ios::binary)
        .write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

std::optional<Tables> decodeAnswer(const std::string& body) {
    Tables tables;
    try {
        // The objects stored in rows point into memory this handle owns, so both stay together in
        // one Tables and leave the function together.
        tables.handle = msgpack::unpack(body.data(), body.size());
        const msgpack::object& root = tables.handle.get();
        if (root.type != msgpack::type::MAP) return std::nullopt;
        for (const auto& entry : root.via.map) {
            if (entry.key.type != msgpack::type::STR || entry.val.type != msgpack::type::ARRAY) return std::nullopt;
            // The entry is made even when the array holds no rows, so has() is true for an empty
            // table and at() finds it.
            auto& table = tables.rows[entry.key.as<std::string>()];
            for (const msgpack::object& row : entry.val.via.array) {
                if (row.type != msgpack::type::ARRAY) return std::nullopt;
                table.emplace_back(row.via.array.ptr, row.via.array.ptr + row.via.array.size);
            }
        }
    } catch (const std::exception&) {
        // Bytes that are not msgpack, or that stop too early, make unpack throw; the caller sees
        // the same nullopt as for a wrong shape.
        return std::nullopt;
    }
    return tables;
}

// root is declared before the two folders built from it, so it is ready when they are initialised.
// secret.txt lies beside the content folder, one level above what the server is told to serve, so
// a path leading out of that folder has a real file to hit.
ServerHarness::ServerHarness() : root(freshFolder()), dataDir(root / "data"), contentDir(root / "assets") {
    std::filesystem::create_directories(contentDir / "download");
    std::ofstream(contentDir / "download" / "quest_1.zip", std::ios::binary) << "PK\3\4 not really a zip";
    std::ofstream(root / "secret.txt") << "outside the content folder";
}

ServerHarness::~ServerHarness() {
    // Stopped before the folder goes, because the server works on files inside it; the member's
    // own destructor would run only after remove_all.
    server.stop();
    std::filesystem::remove_all(root);
}

bool ServerHarness::start(const std::string& apiKey) {
    server::Settings settings;
    settings.dataDir = dataDir;
    settings.contentDir = contentDir;
    settings.apiKey = apiKey;
    return server.start(settings);
}

Reply ServerHarness::postRaw(const std::string& category, const std::string& body, const std::string& key) const {
    return postWithCrypt(category, body, server::signBytes(body, key));
}

Reply ServerHarness::postWithCrypt(const std::string& category, const std::string& body,
                                   const std::string& crypt) const {
    Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_POST, "/" + category, Poco::Net::HTTPMessage::HTTP_1_1);
    request.set("User-Agent", "morvenquil-test");
    request.set("crypt", crypt);
    return exchange(server.port(), request, body);
}

std::string ServerHarness::form(const Identity& who,
                                const std::vector<std::pair<std::string, std::string>>& params) const {
    // Each form a later "thankyou", so that two calls made within one second are never taken for a resend.
    static std::atomic<std::time_t> sequence{0};
    // The counter is shared by all harnesses in the process. With it at 0, two forms built in
    // second 1700000000 carry 1700000000 and 1700000001.
    const std::time_t thankyou = std::time(nullptr) + sequence++;
    // Every pair ends in "&", the last one too, and nothing is percent-encoded, so the signature
    // covers exactly these bytes.
    std::string body = "uiid=" + who.uiid + "&token_uuid=&thankyou=" + std::to_string(thankyou) + "&";
    for (const auto& [key, value] : params) body += key + "=" + value + "&";
    return body;
}

Reply ServerHarness::get(const std::string& path) const {
    Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, path, Poco::Net::HTTPMessage::HTTP_1_1);
    return exchange(server.port(), request, "");
}

Identity ServerHarness::newPlayer() const {
    // No session keys exist yet, so this call and "service/start" are both signed with the
    // server's API key, and the default uiid "0" is sent.
    const Reply reply = postRaw("service/initialize", form(Identity{}), server.apiKey());
    const auto tables = decodeAnswer(reply.body);
    EXPECT_TRUE(tables && tables->errorCode() == 0);
    Identity who;
    // EXPECT_TRUE records a failure but does not leave the function, so an empty optional has to
    // be caught before it is read below.
    if (!tables) return who;
    who.uiid = tables->text("v_player_main", 3);
    who.playerId = tables->number("v_player_main", 0);
    // A failed ASSERT in startSession returns from that method only; newPlayer would still hand
    // back the identity, with empty keys.
    startSession(who);
    return who;
}

void ServerHarness::startSession(Identity& who) const {
    const Reply reply = postRaw("service/start", form(who), server.apiKey());
    EXPECT_EQ(reply.signature, server::signBytes(reply.body, server.apiKey()));
    const auto tables = decodeAnswer(reply.body);
    ASSERT_TRUE(tables && tables->errorCode() == 0 && tables->has("t_player_session"));
    who.today = tables->text("t_player_session", 1);
    who.tomorrow = tables->text("t_player_session", 2);
}

std::optional<Tables> ServerHarness::call(const Identity& who, const std::string& category,
                                          const std::vector<std::pair<std::string, std::string>>& params) const {
    const Reply reply = postRaw(category, form(who, params), who.today);
    // nullopt means the exchange itself failed: wrong status, wrong signature or an undecodable
    // body. A call refused by the server's rules still returns Tables, with an errorCode other
    // than 0, so callers check both.
    if (reply.status != 200 || reply.signature != server::signBytes(reply.body, who.tomorrow)) return std::nullopt;
    return decodeAnswer(reply.body);
}

std::string ServerHarness::snapshot() const {
    SQLite::Database database((dataDir / "server.sqlite3").string(), SQLite::OPEN_READONLY);
    std::string text;
    // Sorting tables by name and rows by rowid gives equal databases equal text, which makes a
    // plain string comparison enough.
    SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        text += "[" + name + "]\n";
        SQLite::Statement rows(database, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
        while (rows.executeStep()) {
            for (int column = 0; column < rows.getColumnCount(); ++column)
                text += rows.getColumn(column).getString() + "|";
            text += "\n";
        }
    }
    return text;
}

} // namespace server_test
