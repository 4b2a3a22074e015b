/*
 * Feeds hand-made bodies to the JSON and MessagePack readers and pins down how differently they
 * treat bad input. The JSON reader accepts a body that does not parse and then simply has no keys,
 * whereas the MessagePack reader throws from its constructor. Missing keys differ too: getObject
 * throws, while GetArray gives an empty array.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "lib/extension/http/JsonUtil.h"
#include "lib/extension/http/MessagePackUtil.h"

namespace {

using engine::network::HttpResponse;
using lib::extension::http::JsonUtil;
using lib::extension::http::MessagePackUtil;

class ResponseReadersTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().clear(); }
    static HttpResponse* responseWith(const std::string& body) {
        HttpResponse* response = HttpResponse::create(engine::network::HttpRequest::create());
        response->getResponseData()->assign(body.begin(), body.end());
        return response;
    }
    // Returns a copy sized by the buffer, because packed data may contain zero bytes and the
    // buffer dies with this call.
    static std::string packed(const std::function<void(msgpack::packer<msgpack::sbuffer>&)>& write) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        write(packer);
        return std::string(buffer.data(), buffer.size());
    }
};

TEST_F(ResponseReadersTest, JsonKeysObjectsAndArrays) {
    const JsonUtil json(responseWith(R"({"b":[1,2],"a":{}})"));
    // Keys come back sorted although the body lists b first; getKey below still answers b.
    EXPECT_EQ(json.getKeyArray(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(json.isArray("b"));
    EXPECT_FALSE(json.isArray("a"));
    EXPECT_EQ(json.getArray("b").size(), 2u);
    EXPECT_TRUE(json.getObject("a").empty());
    EXPECT_EQ(json.getKey(), "b");
    EXPECT_FALSE(json.existKey("z"));
    EXPECT_THROW(json.getObject("z"), std::out_of_range);
}

TEST_F(ResponseReadersTest, JsonThatDoesNotParseFindsNoKeys) {
    const JsonUtil json(responseWith("<html>maintenance</html>"));
    EXPECT_TRUE(json.getKeyArray().empty());
    EXPECT_FALSE(json.existKey("a"));
    EXPECT_EQ(json.getKey(), "");
}

TEST_F(ResponseReadersTest, MessagePackLookupsAddNilAndMissingArraysAreEmpty) {
    MessagePackUtil reader(responseWith(packed([](auto& p) {
        // Two key and value pairs must follow. The nil value makes "none" a key that is present in
        // the body but does not exist for ExistKey.
        p.pack_map(2);
        p.pack(std::string("rows"));
        p.pack(std::vector<int>{7, 8, 9});
        p.pack(std::string("none"));
        p.pack_nil();
    })));
    EXPECT_TRUE(reader.IsArray("rows"));
    EXPECT_EQ(reader.GetArray("rows").size, 3u);
    EXPECT_EQ(reader.GetArray("rows").ptr[2].as<int>(), 9);
    EXPECT_FALSE(reader.ExistKey("none"));
    EXPECT_EQ(reader.GetArray("missing").size, 0u) << "a missing key reads as an empty array";
    EXPECT_EQ(reader.GetArray("none").size, 0u) << "so does one that holds no array";
    // Order matters here: "missing" is listed only because the GetArray call above inserted it
    // with a nil value.
    EXPECT_EQ(reader.GetKeyArray(), (std::vector<std::string>{"missing", "none", "rows"}));
}

TEST_F(ResponseReadersTest, MessagePackBodiesThatAreCutMalformedOrNoMapThrow) {
    try {
        MessagePackUtil reader(responseWith(""));
        FAIL() << "an empty body unpacked";
    } catch (const msgpack::unpack_error& error) {
        EXPECT_STREQ(error.what(), "insufficient bytes");
    }
    // The byte 0xc1 is never used in MessagePack, so unpacking itself fails. The 42 below unpacks
    // well but is no map, hence the different exception type.
    EXPECT_THROW(MessagePackUtil(responseWith("\xc1")), msgpack::unpack_error);
    EXPECT_THROW(MessagePackUtil(responseWith(packed([](auto& p) { p.pack(42); }))), msgpack::type_error);
}

} // namespace
