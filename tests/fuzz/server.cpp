// The server's requests: any bytes on its port, any category, form body and signature, and any text on the
// multiplayer socket, are answered or refused, never a crash. The first byte picks the road: raw bytes for
// the running server's port; "category\nbody" for an API call; one socket message a line.
// Signed calls carry the signature of their body, and session calls come from a player made at start, so
// that the calls themselves are reached.
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <SQLiteCpp/Database.h>
#include <msgpack.hpp>

#include <algorithm>
#include <optional>

#include "FuzzSupport.h"
#include "server/ApiEndpoint.h"
#include "server/Control.h"
#include "server/FormBody.h"
#include "server/LocalServer.h"
#include "server/Signature.h"
#include "server/content/ContentFolder.h"
#include "server/content/QuestSeed.h"
#include "server/rooms/BattleState.h"
#include "server/rooms/RoomRegistry.h"
#include "server/rooms/SocketEndpoint.h"
#include "server/store/Database.h"

namespace {

constexpr const char* API_KEY = "fuzzing-pre-session-key";
// Columns of the answers the player is made from.
constexpr std::size_t PLAYER_ID_COLUMN = 0;
constexpr std::size_t UIID_COLUMN = 3;
constexpr std::size_t TODAY_COLUMN = 1;

enum class E_Road : unsigned { PreSession, Session, Unsigned, Socket, SocketAsPlayer, Form, Http, Count };

constexpr int HTTP_WAIT_MICROSECONDS = 2000000;
constexpr std::size_t REPLY_BLOCK = 4096;

struct Server {
    std::unique_ptr<SQLite::Database> database;
    std::unique_ptr<server::content::ContentFolder> content;
    server::Control control;
    std::unique_ptr<server::ApiEndpoint> api;
    std::unique_ptr<server::rooms::SocketEndpoint> socket;
    std::unique_ptr<server::rooms::RoomRegistry> rooms;
    std::string uiid = "0";
    std::int64_t playerId = 0;
    std::string today;
    long long thankyou = 0;
    // The same calls behind their HTTP port, for the raw bytes.
    server::LocalServer http;
};

Server& theServer() {
    static Server server;
    return server;
}

// Cell `column` of row 0 of `table` in an answer; nothing when the answer has no such cell.
std::optional<msgpack::object> cell(const msgpack::object_handle& answer, const std::string& table,
                                    std::size_t column) {
    const msgpack::object& root = answer.get();
    if (root.type != msgpack::type::MAP) return std::nullopt;
    for (const msgpack::object_kv& entry : root.via.map) {
        if (entry.key.type != msgpack::type::STR || entry.key.as<std::string>() != table) continue;
        if (entry.val.type != msgpack::type::ARRAY || entry.val.via.array.size == 0) return std::nullopt;
        const msgpack::object& row = entry.val.via.array.ptr[0];
        if (row.type != msgpack::type::ARRAY || row.via.array.size <= column) return std::nullopt;
        return row.via.array.ptr[column];
    }
    return std::nullopt;
}

std::string form(const Server& server, const std::string& rest) {
    return "uiid=" + server.uiid + "&token_uuid=&thankyou=" + std::to_string(server.thankyou) + "&" + rest;
}

msgpack::object_handle call(Server& server, const std::string& category, const std::string& key) {
    const std::string body = form(server, "");
    ++server.thankyou;
    const server::ApiReply reply = server.api->handle(category, body, server::signBytes(body, key));
    return msgpack::unpack(reply.body.data(), reply.body.size());
}

void makePlayer(Server& server) {
    const msgpack::object_handle made = call(server, "service/initialize", API_KEY);
    const auto uiid = cell(made, "v_player_main", UIID_COLUMN);
    const auto id = cell(made, "v_player_main", PLAYER_ID_COLUMN);
    if (!uiid || !id) return;
    server.uiid = uiid->as<std::string>();
    server.playerId = id->as<std::int64_t>();
    const msgpack::object_handle started = call(server, "service/start", API_KEY);
    if (const auto today = cell(started, "t_player_session", TODAY_COLUMN)) server.today = today->as<std::string>();
}

void post(Server& server, E_Road road, const std::string& rest) {
    const std::size_t end = rest.find('\n');
    const std::string category = rest.substr(0, end);
    std::string body = end == std::string::npos ? std::string() : rest.substr(end + 1);
    if (road == E_Road::Session) body = form(server, body);
    ++server.thankyou;
    const std::string key = road == E_Road::Session ? server.today : API_KEY;
    server.api->handle(category, body, road == E_Road::Unsigned ? std::string() : server::signBytes(body, key));
}

// Sends the bytes as they are to the running server's port and reads its reply to the end.
void sendRaw(Server& server, const std::string& bytes) {
    Poco::Net::StreamSocket socket(
        Poco::Net::SocketAddress("127.0.0.1", static_cast<Poco::UInt16>(server.http.port())));
    socket.setReceiveTimeout(Poco::Timespan(HTTP_WAIT_MICROSECONDS));
    socket.sendBytes(bytes.data(), static_cast<int>(bytes.size()));
    socket.shutdownSend();
    char reply[REPLY_BLOCK];
    while (socket.receiveBytes(reply, sizeof reply) > 0) {
    }
}

// The text with the player's identity put in, when it is a JSON object.
std::string asPlayer(const Server& server, const std::string& text) {
    picojson::value root;
    if (!picojson::parse(root, text).empty() || !root.is<picojson::object>()) return text;
    picojson::object& fields = root.get<picojson::object>();
    fields["uiid"] = picojson::value(server.uiid);
    fields["t_player_main_id"] = picojson::value(static_cast<double>(server.playerId));
    return root.serialize();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    Server& server = theServer();
    const std::filesystem::path root = fuzz::folder();
    std::filesystem::create_directories(root / "assets" / "download");
    std::filesystem::create_directories(root / "data");
    server.database = server::store::openDatabase(root / "data");
    server.content = std::make_unique<server::content::ContentFolder>(root / "assets");
    server::content::seedQuests(*server.database, *server.content);
    server.api = std::make_unique<server::ApiEndpoint>(*server.database, *server.content, server.control, API_KEY);
    server::ApiEndpoint& api = *server.api;
    server.socket = std::make_unique<server::rooms::SocketEndpoint>(
        [&api](const std::string& uiid, std::int64_t playerId) { return api.identifies(uiid, playerId); });
    server.rooms = std::make_unique<server::rooms::RoomRegistry>();
    server::rooms::registerRoomHandlers(*server.socket, *server.rooms);
    server::rooms::registerBattleHandlers(*server.socket, *server.rooms);
    api.setRooms(server.rooms.get());
    server.rooms->setAddress("127.0.0.1:1");
    makePlayer(server);
    server::Settings settings;
    settings.dataDir = root / "http-data";
    settings.contentDir = root / "assets";
    settings.apiKey = API_KEY;
    if (!server.http.start(settings)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Server& server = theServer();
    const fuzz::Picked input = fuzz::pick(data, size);
    const auto road = static_cast<E_Road>(input.choice % static_cast<unsigned>(E_Road::Count));
    switch (road) {
    case E_Road::PreSession:
    case E_Road::Session:
    case E_Road::Unsigned: post(server, road, input.rest); break;
    case E_Road::Socket:
    case E_Road::SocketAsPlayer: {
        // One connection for the input's lines, which go out one message each; it then ends as a closed one
        // does, leaving its room.
        auto peer = std::make_shared<server::rooms::SocketPeer>(server.socket->nextPeerNumber(),
                                                                [](const std::string&, int) {});
        std::size_t start = 0;
        while (start <= input.rest.size()) {
            const std::size_t end = std::min(input.rest.find('\n', start), input.rest.size());
            const std::string line = input.rest.substr(start, end - start);
            server.socket->receive(road == E_Road::Socket ? line : asPlayer(server, line), peer);
            start = end + 1;
        }
        peer->end();
        server.socket->depart(*peer);
        break;
    }
    case E_Road::Http: try { sendRaw(server, input.rest);
        } catch (const Poco::Exception&) {
            // The server may cut a connection whose request it refuses.
        }
        break;
    case E_Road::Form:
    case E_Road::Count: server::FormBody::decode(input.rest); break;
    }
    return 0;
}
