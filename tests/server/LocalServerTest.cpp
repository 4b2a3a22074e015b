/*
 * Runs the local server in a temporary harness and talks to it over HTTP as the game client would.
 * A player is registered with service/initialize, gets two session keys from service/start, and
 * then signs calls with one key while the answers are signed with the other. The tests follow that
 * order and check signatures, table layouts, refusals, resends, restarts, content downloads and
 * the seeded sample data. The server's control object injects faults and counts the calls carried
 * out, which is how a test tells a call that ran from one that was refused or answered from store.
 */
#include <Poco/Net/NetException.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <thread>

#include "ServerHarness.h"
#include "lib/extension/MD5.h"
#include "server/Signature.h"
#include "server/content/ContentFolder.h"
#include "server/store/ResultStore.h"

namespace {

using server_test::decodeAnswer;
using server_test::Identity;
using server_test::Reply;
using server_test::ServerHarness;
using server_test::Tables;

// Handed to the server at start, so tests can sign initialize and start calls with a known key.
// Session calls use the player's own keys instead.
constexpr const char* API_KEY = "0123456789ABCDEF";
// v_player_main columns.
constexpr std::size_t MAIN_PLAYER_ID = 0;
// Rows travel as plain arrays without column names, so cells are addressed by position, counted
// from 0.
constexpr std::size_t MAIN_IDENTIFIER = 3;
constexpr std::size_t MAIN_CREATED_AT = 27;
// m_service_setting columns.
constexpr std::size_t SETTING_MAINTENANCE = 2;
constexpr std::size_t SETTING_RUNNING_VERSION = 7;
constexpr std::size_t SETTING_CDN_VERSION = 8;

// The answer as bytes on the wire, for what a header parser would smooth over.
std::string rawExchange(int port, const std::string& category, const std::string& body, const std::string& crypt) {
    Poco::Net::StreamSocket socket(Poco::Net::SocketAddress("127.0.0.1", static_cast<Poco::UInt16>(port)));
    // "Connection: close" matters: the server then ends the connection after its answer, and the
    // reading loop below depends on that end.
    const std::string request = "POST /" + category + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                                "crypt:" + crypt + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                body;
    socket.sendBytes(request.data(), static_cast<int>(request.size()));
    std::string answer;
    char buffer[4096];
    // One receive may return only part of the answer, so pieces are collected until receiveBytes
    // gives 0, the closed connection.
    for (int got; (got = socket.receiveBytes(buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    return answer;
}

// Each test gets its own harness and a freshly started server, so players and injected faults do
// not carry over between tests.
class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start(API_KEY)); }
    ServerHarness harness;
};

TEST_F(LocalServerTest, InitializeStartAndASessionCallSwitchKeysBothWays) {
    // An empty identity, since a player has no identifier until this call has been answered.
    const Reply registered = harness.postRaw("service/initialize", harness.form(Identity{}), API_KEY);
    EXPECT_EQ(registered.status, 200);
    // Before a session exists the same fixed key signs both the request and the answer.
    EXPECT_EQ(registered.signature, server::signBytes(registered.body, API_KEY));
    const auto player = decodeAnswer(registered.body);
    ASSERT_TRUE(player);
    Identity who;
    who.uiid = player->text("v_player_main", MAIN_IDENTIFIER);
    EXPECT_GE(who.uiid.size(), 16u);
    EXPECT_TRUE(player->has("v_player_token"));

    // The header exactly as the client parses it: "signature", one blank, 32 lowercase hex characters.
    const std::string startBody = harness.form(who);
    // The crypt header is the signature of exactly the body bytes sent, so the body is built once
    // and used for both.
    const std::string wire =
        rawExchange(harness.server.port(), "service/start", startBody, server::signBytes(startBody, API_KEY));
    // The blank line that ends the headers is four bytes long; everything after it is the signed
    // body.
    const std::string answerBody = wire.substr(wire.find("\r\n\r\n") + 4);
    EXPECT_NE(wire.find("\r\nsignature: " + server::signBytes(answerBody, API_KEY) + "\r\n"), std::string::npos)
        << wire.substr(0, wire.find("\r\n\r\n"));

    // Puts the new session's two keys into the identity, which the calls below sign and check
    // with.
    harness.startSession(who);
    EXPECT_GE(who.today.size(), 16u);
    EXPECT_GE(who.tomorrow.size(), 16u);
    EXPECT_NE(who.today, who.tomorrow);

    // The request is signed with today's key and the answer with tomorrow's.
    const auto contents = harness.call(who, "service/contents", {{"cdn", "0"}, {"situation_type", "-1"}});
    ASSERT_TRUE(contents) << "signed with tomorrow";
    EXPECT_EQ(contents->errorCode(), 0);
    EXPECT_TRUE(contents->has("v_contents_download"));

    // After the session exists the fixed key no longer signs the player's calls.
    const Reply withFixedKey =
        harness.postRaw("service/contents", harness.form(who, {{"cdn", "0"}, {"situation_type", "-1"}}), API_KEY);
    ASSERT_TRUE(decodeAnswer(withFixedKey.body));
    // The refusal is still a readable answer; only its error code tells that the call failed.
    EXPECT_NE(decodeAnswer(withFixedKey.body)->errorCode(), 0);

    // Every start makes fresh keys; the old ones stop working.
    Identity before = who;
    // The copy above keeps the old pair of keys while this start overwrites those in the identity,
    // so both can be tried side by side.
    harness.startSession(who);
    EXPECT_NE(who.today, before.today);
    EXPECT_NE(who.tomorrow, before.tomorrow);
    EXPECT_FALSE(harness.call(before, "service/token", {{"token", "abc"}}));
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "abc"}}));
}

// MessagePack gives integers one of two types depending on sign, so both have to be accepted.
bool isInteger(const msgpack::object& cell) {
    return cell.type == msgpack::type::POSITIVE_INTEGER || cell.type == msgpack::type::NEGATIVE_INTEGER;
}

// An index table's list of ids: an array of integers.
bool isIdList(const std::string& table, const msgpack::object& cell) {
    const std::string suffix = "_index";
    // The length is compared first because the subtraction is unsigned: for a name shorter than
    // "_index" it would wrap round to a huge offset and compare would throw.
    if (table.size() < suffix.size() || table.compare(table.size() - suffix.size(), suffix.size(), suffix) != 0 ||
        cell.type != msgpack::type::ARRAY)
        return false;
    for (const msgpack::object& id : cell.via.array)
        if (!isInteger(id)) return false;
    // An empty list also gets here and counts as a list of ids.
    return true;
}

// Every cell is an integer or text, or in an index table a list of ids; nothing is nil, no flag is a boolean,
// no number is a float.
void expectOnlyIntegersAndText(const Tables& tables) {
    // Uses expectations that do not stop the test, so one run reports every bad cell along with
    // its table's name.
    for (const auto& [name, rows] : tables.rows)
        for (const auto& row : rows)
            for (const msgpack::object& cell : row)
                EXPECT_TRUE(isInteger(cell) || cell.type == msgpack::type::STR || isIdList(name, cell))
                    << name << " holds a cell of type " << static_cast<int>(cell.type);
}

TEST_F(LocalServerTest, AnswersAreMapsOfRowArraysWithTheOutcomeAndServiceStateAlways) {
    const Identity who = harness.newPlayer();
    // 0x80000001 is 2147483649, too big for a signed 32-bit number. Less 2^32 it becomes
    // -2147483647, the value the answers have to carry.
    harness.server.control().setCdnVersion(0x80000001u);
    // Accepted and refused calls go through the same checks, because a client reads the outcome
    // and the service state from either. Entries 0, 2 and 3 are looked at again by index further
    // down.
    const Reply answers[] = {
        harness.postRaw("service/start", harness.form(who), API_KEY),
        harness.postRaw("service/contents", harness.form(who), who.today),
        harness.postRaw("service/start", harness.form(Identity{"nobody", 0, "", ""}), API_KEY),
        harness.postRaw("no/such/call", harness.form(who), who.today),
    };
    for (const Reply& reply : answers) {
        const auto tables = decodeAnswer(reply.body);
        ASSERT_TRUE(tables) << "a map of table name to an array of row arrays";
        expectOnlyIntegersAndText(*tables);
        ASSERT_TRUE(tables->has("v_exception_info"));
        ASSERT_TRUE(tables->has("m_service_setting"));
        EXPECT_EQ(tables->rows.at("m_service_setting").at(0).size(), 16u);
        EXPECT_EQ(tables->number("m_service_setting", SETTING_CDN_VERSION), -2147483647) << "2^31 + 1 sent negative";
    }
    const auto started = decodeAnswer(answers[0].body);
    // Success is reported by a row too: code 0, a second number of 0 and two empty texts, rather
    // than by leaving the table out.
    ASSERT_EQ(started->rows.at("v_exception_info").size(), 1u);
    EXPECT_EQ(started->rows.at("v_exception_info")[0].size(), 4u);
    EXPECT_EQ(started->errorCode(), 0);
    EXPECT_EQ(started->number("v_exception_info", 1), 0);
    EXPECT_EQ(started->text("v_exception_info", 2), "");
    EXPECT_EQ(started->text("v_exception_info", 3), "");
    EXPECT_EQ(started->rows.at("v_player_main").at(0).size(), 28u);
    EXPECT_EQ(started->rows.at("t_player_session").at(0).size(), 6u);

    // Times are Japan-time text: nine hours ahead of UTC.
    const std::string created = started->text("v_player_main", MAIN_CREATED_AT);
    std::tm parts{};
    ASSERT_NE(strptime(created.c_str(), "%Y-%m-%d %H:%M:%S", &parts), nullptr) << created;
    // timegm reads the fields as if they were UTC, which is nine hours too late for Japan time. A
    // text of 09:00 becomes 09:00 UTC, and taking off 32400 seconds gives the true 00:00 UTC.
    const std::time_t asUtc = timegm(&parts) - 9 * 3600;
    // The minute of slack covers the time between registering the player and this check.
    EXPECT_LE(std::abs(asUtc - std::time(nullptr)), 60) << created;

    EXPECT_NE(decodeAnswer(answers[2].body)->errorCode(), 0);
    EXPECT_NE(decodeAnswer(answers[3].body)->errorCode(), 0);
}

// Whatever the reason for a refusal, the answer has one shape: status 200, a signature, a nonzero
// code with a text, and no session. The stored data must be the same before and after.
TEST_F(LocalServerTest, RefusalsGiveAClearErrorAndChangeNothing) {
    Identity who = harness.newPlayer();
    const Identity other = harness.newPlayer();
    Identity stranger = who;
    stranger.uiid = "no-such-player-identifier";
    Identity posingAsOther = who; // my keys, the other player's identifier
    posingAsOther.uiid = other.uiid;
    const std::string registered = harness.postRaw("service/initialize", harness.form(Identity{}), API_KEY).body;
    Identity withoutSession;
    // Registered but not started, so the server knows this player while no session keys exist.
    withoutSession.uiid = decodeAnswer(registered)->text("v_player_main", MAIN_IDENTIFIER);

    struct Case {
        const char* what;
        std::string category;
        std::string body;
        std::string key;
    };
    // Each case names the key its body is signed with, so that cases about the body or the player
    // are not refused merely for a wrong signature. Tomorrow's key is wrong for a request because
    // it signs answers. The "not a form" body lacks its closing ampersand, and the oversized one
    // carries 70 * 1024 = 71680 bytes of padding.
    const Case cases[] = {
        {"wrong signature", "service/start", harness.form(who), "fedcba9876543210"},
        {"wrong signature of a session call", "service/token", harness.form(who, {{"token", "t"}}), who.tomorrow},
        {"unknown player", "service/start", harness.form(stranger), API_KEY},
        {"unknown player in a session", "service/token", harness.form(stranger, {{"token", "t"}}), who.today},
        {"another player's id", "service/token", harness.form(posingAsOther, {{"token", "t"}}), who.today},
        {"no session yet", "service/token", harness.form(withoutSession, {{"token", "t"}}), API_KEY},
        {"no uiid first", "service/start", "thankyou=1&uiid=" + who.uiid + "&", API_KEY},
        {"not a form", "service/start", "uiid=" + who.uiid, API_KEY},
        {"an escape the client never writes", "service/start", "uiid=" + who.uiid + "&a=%41&", API_KEY},
        {"oversized", "service/start", harness.form(who, {{"pad", std::string(70 * 1024, 'x')}}), API_KEY},
        {"unknown call", "service/destroy", harness.form(who), API_KEY},
        {"bad parameter", "service/contents", harness.form(who, {{"cdn", "one"}}), who.today},
    };
    // Taken after the registrations above, since those do write to the store; from here on nothing
    // may change.
    const std::string before = harness.snapshot();
    const int carriedOut = harness.server.control().callsCarriedOut();
    for (const Case& test : cases) {
        const Reply reply = harness.postRaw(test.category, test.body, test.key);
        EXPECT_EQ(reply.status, 200) << test.what;
        EXPECT_TRUE(reply.hasSignature) << test.what;
        const auto tables = decodeAnswer(reply.body);
        ASSERT_TRUE(tables) << test.what;
        EXPECT_NE(tables->errorCode(), 0) << test.what;
        // Column 2 of the outcome holds the text that goes with the error code.
        EXPECT_FALSE(tables->text("v_exception_info", 2).empty()) << test.what;
        EXPECT_FALSE(tables->has("t_player_session")) << test.what;
    }
    EXPECT_EQ(harness.snapshot(), before);
    EXPECT_EQ(harness.server.control().callsCarriedOut(), carriedOut);
    // Several cases were refused start calls. Had one been carried out, it would have made fresh
    // keys and this call would fail.
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "t"}})) << "the keys still work";
}

TEST_F(LocalServerTest, AResendGetsTheStoredAnswerAndIsNotCarriedOutAgain) {
    Identity who = harness.newPlayer();
    const std::string body = harness.form(who);
    // Only the answer is lost; the call itself runs and its result is stored.
    harness.server.control().dropNextAnswer();
    EXPECT_THROW(harness.postRaw("service/start", body, API_KEY), Poco::Exception) << "the answer is lost";
    // Read after the lost call, so that call is already counted and an unchanged number means
    // neither resend ran.
    const int carriedOut = harness.server.control().callsCarriedOut();

    // The client's retry sends the same bytes: the session made by the lost answer comes back, twice alike.
    const Reply first = harness.postRaw("service/start", body, API_KEY);
    const Reply second = harness.postRaw("service/start", body, API_KEY);
    EXPECT_EQ(harness.server.control().callsCarriedOut(), carriedOut);
    EXPECT_EQ(first.body, second.body);
    EXPECT_EQ(first.signature, server::signBytes(first.body, API_KEY));
    const auto tables = decodeAnswer(first.body);
    ASSERT_TRUE(tables);
    // postRaw leaves the identity alone, so the keys are taken from the row by hand: column 1
    // signs requests, column 2 answers.
    who.today = tables->text("t_player_session", 1);
    who.tomorrow = tables->text("t_player_session", 2);
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "t"}})) << "the resent keys are the live ones";

    // Other bytes (a later "thankyou") are a new call.
    const int afterToken = harness.server.control().callsCarriedOut();
    // One more field changes the bytes, and with them the signature, so this is no resend although
    // the player and the call are the same.
    harness.postRaw("service/start", body + "again=1&", API_KEY);
    EXPECT_EQ(harness.server.control().callsCarriedOut(), afterToken + 1);
}

// New players have no identifier yet, so two of them can send identical bytes. Treating the second
// as a resend would hand both the same account.
TEST_F(LocalServerTest, InitializeIsNeverTakenForAResend) {
    const std::string body = harness.form(Identity{});
    const auto first = decodeAnswer(harness.postRaw("service/initialize", body, API_KEY).body);
    const auto second = decodeAnswer(harness.postRaw("service/initialize", body, API_KEY).body);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->text("v_player_main", MAIN_IDENTIFIER), second->text("v_player_main", MAIN_IDENTIFIER));
    EXPECT_NE(first->number("v_player_main", MAIN_PLAYER_ID), second->number("v_player_main", MAIN_PLAYER_ID));
}

TEST_F(LocalServerTest, ARestartOnTheSameDataFolderKeepsPlayersAndTheKey) {
    harness.stop();
    // The folder is the one the fixture already used, but no key is passed, so the server takes
    // the one kept with its data.
    ASSERT_TRUE(harness.start()); // the local key this time
    const std::string localKey = harness.server.apiKey();
    Identity who = harness.newPlayer();
    const auto before = decodeAnswer(harness.postRaw("service/start", harness.form(who), localKey).body);
    ASSERT_TRUE(before && before->has("v_player_main"));
    // This start replaced the session newPlayer had made, so its keys are the ones that have to
    // outlive the restart.
    who.today = before->text("t_player_session", 1);
    who.tomorrow = before->text("t_player_session", 2);

    harness.stop();
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(harness.server.apiKey(), localKey);
    // Has to come before the next start, which would make new keys and retire these.
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "t"}})) << "the session survives";
    const auto after = decodeAnswer(harness.postRaw("service/start", harness.form(who), localKey).body);
    ASSERT_TRUE(after && after->has("v_player_main"));
    EXPECT_EQ(after->number("v_player_main", MAIN_PLAYER_ID), before->number("v_player_main", MAIN_PLAYER_ID));
    EXPECT_EQ(after->text("v_player_main", MAIN_IDENTIFIER), who.uiid);
}

// Does not use the fixture, because that passes a key at start and so no local key would be made.
TEST(LocalServerKey, TheLocalKeyIsMadeOnceAndReadableByTheOwnerOnly) {
    ServerHarness harness;
    ASSERT_TRUE(harness.start());
    const std::string key = harness.server.apiKey();
    EXPECT_EQ(key.size(), 16u);
    struct stat info {};
    ASSERT_EQ(::stat((harness.dataDir / "api.key").c_str(), &info), 0);
    // All nine permission bits are compared: the owner may read and write, and nobody else has any
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((harness.dataDir / "server.sqlite3").c_str(), &info), 0);
    // Here only the bits for group and others are looked at; what the owner may do is left open.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the session keys are no one else's to read";
    harness.stop();

    // A second harness brings its own data folder, so its server has to make a key of its own.
    ServerHarness another;
    ASSERT_TRUE(another.start());
    EXPECT_NE(another.server.apiKey(), key) << "each data folder has its own key";

    ServerHarness given;
    ASSERT_TRUE(given.start(API_KEY));
    EXPECT_EQ(given.server.apiKey(), API_KEY);
    EXPECT_FALSE(std::filesystem::exists(given.dataDir / "api.key")) << "a given key is not stored";
}

TEST_F(LocalServerTest, TheContentListNamesEachPackageWithItsDigestAndSize) {
    const Identity who = harness.newPlayer();
    const auto list = harness.call(who, "service/contents", {{"cdn", "0"}, {"situation_type", "-1"}});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.at("v_contents_download").size(), 1u);
    // Read in binary mode so that the size and digest are worked out from the exact bytes that are
    // served.
    std::ifstream file(harness.contentDir / "download/quest_1.zip", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(list->number("v_contents_download", 0), 1);
    // Column 1 is the folder the package is unpacked into, column 2 the path to fetch it from
    // below /contents/.
    EXPECT_EQ(list->text("v_contents_download", 1), "tilemap/quest/");
    EXPECT_EQ(list->text("v_contents_download", 2), "download/quest_1.zip");
    EXPECT_EQ(list->number("v_contents_download", 3), static_cast<std::int64_t>(bytes.size()));
    // The digest covers the whole zip as downloaded, not the files inside it.
    EXPECT_EQ(list->text("v_contents_download", 4), lib::extension::md5(bytes));
    EXPECT_EQ(list->number("v_contents_download", 5), 1) << "a zip to unpack";

    const Reply download = harness.get("/contents/download/quest_1.zip");
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, bytes);

    // A spoilt copy goes out once; the next is whole again.
    harness.server.control().corruptNextContentFile();
    const Reply spoilt = harness.get("/contents/download/quest_1.zip");
    // The spoilt copy keeps its length, so a client that compared only sizes would accept it; the
    // digest is what gives it away.
    EXPECT_EQ(spoilt.body.size(), bytes.size());
    EXPECT_NE(lib::extension::md5(spoilt.body), lib::extension::md5(bytes));
    EXPECT_EQ(harness.get("/contents/download/quest_1.zip").body, bytes);
}

TEST_F(LocalServerTest, ContentPathsOutsideTheContentFolderAreRefused) {
    // The link's own path lies inside the content folder, so looking for ".." in the request is
    // not enough: the target it leads to has to be checked as well.
    std::filesystem::create_symlink(harness.root / "secret.txt", harness.contentDir / "link.txt");
    // "%2e%2e" is ".." once unescaped, and the double slash leaves "/etc/passwd", which would
    // replace the base folder if joined as an absolute path. The last two name folders, which are
    // not files to send.
    for (const char* path :
         {"/contents/../secret.txt", "/contents/%2e%2e/secret.txt", "/contents/download/../../secret.txt",
          "/contents//etc/passwd", "/contents/link.txt", "/contents/download", "/contents/"}) {
        const Reply reply = harness.get(path);
        EXPECT_EQ(reply.status, 404) << path;
        // The status alone would not show whether file contents went out with the error, so the
        // body is searched too.
        EXPECT_EQ(reply.body.find("outside"), std::string::npos) << path;
    }
}

TEST_F(LocalServerTest, TestsCanSpoilAnswersAndSwitchTheService) {
    Identity who = harness.newPlayer();

    harness.server.control().corruptNextAnswer();
    const Reply corrupted = harness.postRaw("service/token", harness.form(who, {{"token", "t"}}), who.today);
    // The signature no longer fits the bytes received, which is how a client notices the damage.
    EXPECT_NE(corrupted.signature, server::signBytes(corrupted.body, who.tomorrow));

    // Applies to one answer only. The next call sends another token value, so the log check below
    // can tell it from the one before.
    harness.server.control().delayNextAnswer(std::chrono::milliseconds(300));
    // A steady clock, because a change of the system time must not alter the measured delay.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "u"}}));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));

    // What was carried out is kept with its fields, in order; refusals and resends are not.
    const std::vector<server::CarriedOutCall> log = harness.server.control().carriedOut();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().category, "service/token");
    EXPECT_EQ(log.back().field("token"), "u");
    // A field the call did not send gives the fallback passed in.
    EXPECT_EQ(log.back().field("absent", "none"), "none");

    harness.server.control().setRunningVersion("9.0.0");
    harness.server.control().setMaintenance(true, "closed for a while");
    const Identity before = who;
    // Read just before the start call below, so an equal number afterwards shows that maintenance
    // stopped it.
    const int carriedOut = harness.server.control().callsCarriedOut();
    const auto closed = decodeAnswer(harness.postRaw("service/start", harness.form(who), API_KEY).body);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->number("m_service_setting", SETTING_MAINTENANCE), 1);
    // The notice is in column 3, right after the maintenance flag.
    EXPECT_EQ(closed->text("m_service_setting", 3), "closed for a while");
    EXPECT_EQ(closed->text("m_service_setting", SETTING_RUNNING_VERSION), "9.0.0");
    EXPECT_FALSE(closed->has("t_player_session")) << "nothing is carried out during maintenance";
    EXPECT_EQ(harness.server.control().callsCarriedOut(), carriedOut);

    harness.server.control().setMaintenance(false);
    // The start sent during maintenance was not carried out, so it made no new keys and the old
    // ones have to work.
    const auto open = harness.call(before, "service/token", {{"token", "v"}});
    ASSERT_TRUE(open) << "the session made before maintenance still holds";
    EXPECT_EQ(open->number("m_service_setting", SETTING_MAINTENANCE), 0);
}

} // namespace

namespace {

using server_test::Identity;
using server_test::ServerHarness;

class LocalServerContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start(API_KEY)); }
    // Counts the packages listed for one situation. A failed call is recorded as a test failure
    // and yields 0, and so does an answer without the table, so callers can compare the number
    // without checking further.
    std::size_t listed(const Identity& who, const std::string& situation) {
        const auto list = harness.call(who, "service/contents", {{"cdn", "0"}, {"situation_type", situation}});
        EXPECT_TRUE(list && list->errorCode() == 0) << situation;
        return list && list->has("v_contents_download") ? list->rows.at("v_contents_download").size() : 0;
    }
    // The identity is not updated: the session keys in this answer stay in the returned tables. A
    // test that goes on with session calls has to copy them over first.
    std::optional<server_test::Tables> startAnswer(const Identity& who) const {
        return server_test::decodeAnswer(harness.postRaw("service/start", harness.form(who), API_KEY).body);
    }
    ServerHarness harness;
};

TEST_F(LocalServerContentTest, TheTutorialsPackagesAreListedApartFromTheRest) {
    std::filesystem::create_directories(harness.contentDir / "download/tutorial");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is listed. It is added while the server runs and still has to show up.
    std::ofstream(harness.contentDir / "download/tutorial/masters.zip", std::ios::binary) << "PK\3\4 tutorial";
    const Identity who = harness.newPlayer();
    // Situation 1 lists the tutorial's packages, 0 the others, here the harness's quest_1.zip, and
    // -1 both, hence 1 + 1 = 2.
    EXPECT_EQ(listed(who, "1"), 1u);
    EXPECT_EQ(listed(who, "0"), 1u);
    EXPECT_EQ(listed(who, "-1"), 2u);
    const auto tutorial = harness.call(who, "service/contents", {{"cdn", "0"}, {"situation_type", "1"}});
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->text("v_contents_download", 2), "download/tutorial/masters.zip");
    EXPECT_EQ(tutorial->text("v_contents_download", 1), "") << "unpacked at the top of the writable folder";
    const auto unknown = harness.call(who, "service/contents", {{"cdn", "0"}, {"situation_type", "2"}});
    ASSERT_TRUE(unknown);
    // An unknown situation is refused with an error, not answered with an empty list.
    EXPECT_NE(unknown->errorCode(), 0);
}

TEST_F(LocalServerContentTest, ANewPlayerGetsTheSampleStartersInFiveDecks) {
    // The sample content is built separately, so without it the test is skipped instead of
    // failing.
    const std::filesystem::path assets = MQ_ASSETS_DIR;
    if (!std::filesystem::exists(assets / "server/new_player.json")) GTEST_SKIP() << "the content has not been built";
    for (const char* part : {"server", "master_data/m_unit_main"}) {
        std::filesystem::create_directories(harness.contentDir / part);
        // The server works on a copy, which lets the test damage a record further down without
        // touching the built assets. The copy has to be there before the player is registered.
        std::filesystem::copy(assets / part, harness.contentDir / part,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    const Identity who = harness.newPlayer();
    const auto start = startAnswer(who);
    ASSERT_TRUE(start);
    ASSERT_TRUE(start->has("v_player_unit"));
    const auto& units = start->rows.at("v_player_unit");
    ASSERT_EQ(units.size(), 5u);
    constexpr std::size_t MASTER_ID = 2, LEVEL = 8, HP = 10;
    // The last argument is the row, so this reads the first unit.
    EXPECT_EQ(start->number("v_player_unit", MASTER_ID, 0), 1);
    EXPECT_EQ(start->number("v_player_unit", LEVEL, 0), 1);
    EXPECT_EQ(start->number("v_player_unit", HP, 0), 300) << "the master's level-1 hit points";
    const auto& decks = start->rows.at("t_player_deck");
    ASSERT_EQ(decks.size(), 5u);
    constexpr std::size_t DECK_ID = 2, FIRST_SLOT = 3;
    // Slots are neighbouring columns: 3, 4 and 5 for the three places of the deck. A 0 would mean
    // that no unit stands there.
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_NE(start->number("t_player_deck", FIRST_SLOT + slot, 0), 0) << "deck 1 is full, slot " << slot;
    // Deck numbers start at 1, so the row with index 4 is deck 5.
    EXPECT_EQ(start->number("t_player_deck", DECK_ID, 4), 5);
    constexpr std::size_t CURRENT_DECK = 22;
    EXPECT_EQ(start->number("v_player_main", CURRENT_DECK), 1);

    // A damaged record gives no starters rather than wrong ones.
    std::ofstream(harness.contentDir / "master_data/m_unit_main/3.dat", std::ios::app) << "x";
    // Needs a new player, because the first one already has the starters.
    const Identity later = harness.newPlayer();
    const auto empty = startAnswer(later);
    ASSERT_TRUE(empty);
    // The table has to be present without rows; has() is asked first because at() throws for a
    // missing name.
    EXPECT_TRUE(empty->has("v_player_unit") && empty->rows.at("v_player_unit").empty());
}

// The first level-up shows what level 2 adds to level 1's stamina and cost: a new player must start with
// exactly level 1's, or the gain shown is not the gain given.
TEST_F(LocalServerContentTest, ANewPlayerStartsWithLevelOnesStaminaAndCost) {
    const std::filesystem::path assets = MQ_ASSETS_DIR;
    if (!std::filesystem::exists(assets / "master_data/m_player_level"))
        GTEST_SKIP() << "the content has not been built";
    // The expected numbers come from the level master itself, so the test follows when the sample
    // values are changed.
    const auto levelOne = server::store::readPlayerLevelMaster(server::content::ContentFolder(assets), 1);
    ASSERT_TRUE(levelOne);
    const auto start = startAnswer(harness.newPlayer());
    ASSERT_TRUE(start);
    constexpr std::size_t COST_CAPACITY = 10, LIFE_POINT = 12, LIFE_POINT_MAX = 13;
    EXPECT_EQ(start->number("v_player_main", LIFE_POINT_MAX), levelOne->baseLifePoint);
    EXPECT_EQ(start->number("v_player_main", LIFE_POINT), levelOne->baseLifePoint) << "a new player starts full";
    EXPECT_EQ(start->number("v_player_main", COST_CAPACITY), levelOne->baseCostCapacity);
}

} // namespace

namespace {

TEST_F(LocalServerContentTest, TheSampleStagesAreSeededAtStartAndAnswerTheTutorialsStart) {
    const std::filesystem::path assets = MQ_ASSETS_DIR;
    if (!std::filesystem::exists(assets / "server/quests.json")) GTEST_SKIP() << "the content has not been built";
    std::filesystem::create_directories(harness.contentDir / "server");
    // The server is already running at this point. The file takes effect through the restarts
    // below, since the stages are read in at start.
    std::filesystem::copy_file(assets / "server/quests.json", harness.contentDir / "server/quests.json");
    // Twice: a second start replaces the rows rather than adding them again.
    for (int start = 0; start < 2; ++start) {
        harness.stop();
        ASSERT_TRUE(harness.start(API_KEY));
    }
    const Identity who = harness.newPlayer();
    // The call's parameters travel as text, numbers and flags included.
    const auto stage = harness.call(who, "quest/stage/start",
                                    {{"m_stage_main_id", "100000"},
                                     {"current_deck_id", "1"},
                                     {"assistor_t_player_main_id", "0"},
                                     {"quest_play_mode", "1"},
                                     {"multi_play_type", "0"},
                                     {"multi_flag", "0"}});
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->errorCode(), 0);
    // Also catches double seeding: rows added by both starts would make 14 floors.
    ASSERT_EQ(stage->rows.at("v_floor").size(), 7u);
    const auto& enemies = stage->rows.at("v_stage_player_enemy");
    ASSERT_EQ(enemies.size(), 7u) << "one enemy deck a floor";
    constexpr std::size_t DECK = 0, FLOOR = 1, SEQUENCE = 2;
    for (std::size_t floor = 0; floor < enemies.size(); ++floor) {
        // Floors count from 1 while rows count from 0, so row 0 is floor 1; this also fixes the
        // order of the rows.
        EXPECT_EQ(stage->number("v_stage_player_enemy", FLOOR, floor), static_cast<std::int64_t>(floor + 1));
        EXPECT_EQ(stage->number("v_stage_player_enemy", SEQUENCE, floor), 1);
    }
    // Row 6 is the seventh floor, whose deck number is 100000 + 7.
    EXPECT_EQ(stage->number("v_stage_player_enemy", DECK, 6), 100007);
    EXPECT_EQ(stage->rows.at("v_treasure").size(), 1u);
}

} // namespace

namespace {

// Stopping waits for the calls still being carried out: they use the database and the endpoints, which are
// closed right after.
TEST(LocalServerStopTest, StoppingWaitsForTheCallsInProgress) {
    ServerHarness harness;
    ASSERT_TRUE(harness.start(API_KEY));
    const auto delay = std::chrono::milliseconds(400);
    // Set before the thread starts, so the delay is in place when its call arrives.
    harness.server.control().delayNextAnswer(delay);
    std::thread caller([&] {
        try {
            // Initialize needs no player or session beforehand, so it is the first call this
            // server carries out.
            harness.postRaw("service/initialize", harness.form(Identity{}), API_KEY);
        } catch (const Poco::Exception&) {
            // The connection is cut by the stop; what matters is when the stop returns.
        }
    });
    while (harness.server.control().callsCarriedOut() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The loop above ends once the call is counted as carried out, while its answer is still being
    // held back. Stopping earlier could find no call in progress and prove nothing.
    const auto stopping = std::chrono::steady_clock::now();
    harness.stop();
    // Part of the 400 ms may have passed before the clock was read, so only half of it is
    // required.
    EXPECT_GE(std::chrono::steady_clock::now() - stopping, delay / 2) << "stop returned while a call was running";
    // The thread uses the harness and must end before it; destroying a thread that was not joined
    // would also end the program.
    caller.join();
}

} // namespace
