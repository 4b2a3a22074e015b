/*
 * Checks how a request is built and signed and how the answer to it is verified, without sending
 * anything. The outgoing body is signed with one key and the answer is checked against another.
 * Expected digests come from the server's own signing code, so both ends must agree byte for byte.
 * The fixture starts every test with a temporary writable folder and reset stored settings,
 * because the uiid and the switch for the answer check are looked up locally.
 */
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameConstants.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "lib/extension/MD5.h"
#include "lib/extension/http/HeaderParser.h"
#include "lib/extension/http/HttpRequest.h"
#include "server/Signature.h"
#include "support/TempFolder.h"

namespace {

using lib::extension::http::HeaderParser;
using lib::extension::http::HttpRequest;
namespace fs = std::filesystem;

constexpr const char* KEY = "0123456789ABCDEF";
constexpr const char* ANSWER_KEY = "fedcba9876543210FEDCBA";

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set first, so that whatever is loaded or stored from here on uses this test's folder,
        // the same one writeSwitchRow fills.
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        engine::UserDefault::reset();
        ConfigureProductionHosts("http://127.0.0.1:1/", "http://127.0.0.1:1/contents/");
    }
    void TearDown() override {
        engine::UserDefault::reset();
        engine::FileUtils::reset();
        engine::AutoreleasePool::current().clear();
    }

    // A finished answer to a fresh request, with the given header text and body.
    static engine::network::HttpResponse* answer(const std::string& header, const std::string& body) {
        // The raw pointers made here are not deleted by the tests; TearDown clears the autorelease
        // pool, so a response must not be used beyond its test.
        auto* response = engine::network::HttpResponse::create(HttpRequest::create("quest/area/list", KEY, ANSWER_KEY));
        response->getResponseHeader()->assign(header.begin(), header.end());
        response->getResponseData()->assign(body.begin(), body.end());
        response->setResponseCode(200);
        return response;
    }

    // Writes the local constant that may switch the answer check off.
    void writeSwitchRow(int value) const {
        const fs::path dir = fs::path(folder_.path()) / "master_data" / "m_const_main";
        fs::create_directories(dir);
        msgpack::sbuffer row;
        msgpack::packer<msgpack::sbuffer> packer(row);
        // The count must equal the number of values packed below, because the packer does not
        // check it; a wrong count makes the row unreadable as one array.
        packer.pack_array(7);
        packer.pack(44);
        packer.pack(std::string("answer check"));
        packer.pack(std::string("verify_signature"));
        packer.pack(value);
        packer.pack(std::string(""));
        packer.pack(std::string("2015-01-01 00:00:00"));
        packer.pack(std::string("2015-01-01 00:00:00"));
        const std::string bytes(row.data(), row.size());
        // Each temporary stream closes at the end of its statement, so both files are complete on
        // return. Opening truncates, which lets a second call replace the row. Binary mode keeps
        // the bytes equal to those hashed for the .key file.
        std::ofstream(dir / "44.dat", std::ios::binary) << bytes;
        std::ofstream(dir / "44.dat.key", std::ios::binary) << lib::extension::md5(bytes);
    }

    testing_support::TempFolder folder_;
};

TEST_F(HttpRequestTest, TheBodyStartsWithTheUiidPairAndEscapesOnlyWhatWouldCutTheForm) {
    engine::UserDefault::getInstance().setStringForKey(HttpRequest::KEY_UIID, "52");
    HttpRequest* first = HttpRequest::create(HttpRequest::INITIALIZE_CATEGORY, KEY, KEY);
    EXPECT_EQ(first->body(), "uiid=0&") << "the first call has no player, whatever is stored";
    EXPECT_EQ(first->getUrl(), "http://127.0.0.1:1/service/initialize");
    EXPECT_EQ(first->getRequestType(), engine::network::HttpRequest::E_Type::Post);

    HttpRequest* later = HttpRequest::create("quest/area/list", KEY, ANSWER_KEY);
    later->appendRequestData("a", "1");
    later->appendRequestData({"b", "2"});
    later->appendRequestData("name", "a&level=9+100%=ü");
    // In the last value & becomes %26, + becomes %2B and % becomes %25, while = and the non-ASCII
    // ü pass through unchanged. Pairs keep the order in which they were appended, each closed by
    // its own &.
    EXPECT_EQ(later->body(), "uiid=52&a=1&b=2&name=a%26level=9%2B100%25=ü&");

    engine::UserDefault::reset();
    // Moving to a folder where nothing was written, together with the reset, puts the 52 stored
    // above out of reach.
    engine::FileUtils::getInstance().setWritablePath(folder_.path() + "empty/");
    EXPECT_EQ(HttpRequest::create("quest/area/list", KEY, KEY)->body(), "uiid=0&") << "nothing stored reads as 0";
}

TEST_F(HttpRequestTest, TheDigestMatchesTheServersOwnOnEveryPaddingCase) {
    // Below, on and past a block boundary, and empty: no block is added on a boundary.
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 32u, 33u}) {
        // With blocks of 16 bytes, 15 is filled up to 16 and 17 to 32, while 16 and 32 stay as
        // they are.
        const std::string bytes(length, 'x');
        EXPECT_EQ(HttpRequest::digest(bytes.data(), bytes.size(), KEY), server::signBytes(bytes, KEY))
            << "length " << length;
    }
    // The explicit length keeps the zero byte and the b after it; built from the literal alone,
    // the string would end after the a.
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(HttpRequest::digest(withZero.data(), withZero.size(), KEY), server::signBytes(withZero, KEY));
    EXPECT_EQ(HttpRequest::digest("", 0, KEY), lib::extension::md5("")) << "an empty body signs the empty text";
}

TEST_F(HttpRequestTest, TheHeadersAreTheUserAgentThenTheDigestOfTheBodySent) {
    HttpRequest* request = HttpRequest::create("quest/area/list", KEY, ANSWER_KEY);
    request->appendRequestData("name", "x&y");
    const std::vector<std::string> headers = request->generateHeaders();
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].rfind("User-Agent:", 0), 0u);
    EXPECT_NE(headers[0].substr(11, 1), " ") << "no blank after the colon";
    // The uiid is 0 here because SetUp reset the defaults, so the signed text is
    // uiid=0&name=x%26y& and not the raw x&y.
    EXPECT_EQ(headers[1], "crypt:" + server::signBytes(request->body(), KEY)) << "the escaped bytes are signed";
}

TEST_F(HttpRequestTest, HeaderLinesSplitAtTheFirstColonBlankAndTheLastOfANameWins) {
    const HeaderParser parser(
        "HTTP/1.1 200 OK\r\nsignature: first\r\nContent-Type: a: b \r\n\r\nsignature: last\nNoBlank:x\r\n");
    // A bare newline ends a line just as CR LF does, otherwise this value would run on into the
    // NoBlank line.
    EXPECT_EQ(parser.getHeader("signature"), "last");
    EXPECT_EQ(parser.getHeader("Content-Type"), "a: b ");
    EXPECT_EQ(parser.getHeader("Signature"), "") << "names are matched case-sensitively";
    EXPECT_EQ(parser.getHeader("NoBlank"), "");
    // Only signature and Content-Type count: the status line and NoBlank:x lack a colon followed
    // by a blank. The failed lookups above have not added entries either.
    EXPECT_EQ(parser.getParsedHeader().size(), 2u);
    EXPECT_TRUE(HeaderParser(nullptr).getParsedHeader().empty());
}

TEST_F(HttpRequestTest, TheAnswerCheckWantsTheExactLowercaseDigestOfTheBody) {
    // The length of 4 keeps the trailing zero byte in the body, so the check must sign by size and
    // not stop at a terminator.
    const std::string body("\x81\xa1k\x00", 4);
    const std::string good = server::signBytes(body, ANSWER_KEY);
    std::string upper = good;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string header;
        bool valid;
    };
    // The digest with an extra 0 rules out a comparison of the prefix only, and the doubled header
    // shows that the last signature decides even when an earlier one is wrong.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nsignature: " + good + "\r\n", true},
        {"HTTP/1.1 200 OK\r\nsignature: " + upper + "\r\n", false},
        {"HTTP/1.1 200 OK\r\nsignature: " + good + "0\r\n", false},
        {"HTTP/1.1 200 OK\r\nsignature: nonsense\r\nsignature: " + good + "\r\n", true},
        {"HTTP/1.1 200 OK\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpRequest::checkServerSignature(answer(c.header, body), ANSWER_KEY), c.valid) << c.header;
    EXPECT_FALSE(HttpRequest::checkServerSignature(answer(cases[0].header, body), KEY)) << "under the wrong key";
}

TEST_F(HttpRequestTest, OnlyALocalSwitchRowOfZeroTurnsTheAnswerCheckOff) {
    // Neither answer carries a signature, so only the row can make the check pass. The second row
    // is written without a reset in between, so a value remembered from the first check would fail
    // the test.
    writeSwitchRow(1);
    EXPECT_FALSE(HttpRequest::checkServerSignature(answer("HTTP/1.1 200 OK\r\n", "x"), ANSWER_KEY));
    writeSwitchRow(0);
    EXPECT_TRUE(HttpRequest::checkServerSignature(answer("HTTP/1.1 200 OK\r\n", "x"), ANSWER_KEY));
}

} // namespace
