/*
 * Checks how a request body is decoded into name and value pairs: order is kept, repeated names
 * stay, and a body that breaks the form's rules gives no result at all rather than the pairs read
 * so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "server/FormBody.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(FormBody, DecodesPairsInOrderUndoingOnlyTheClientsThreeEscapes) {
    struct Case {
        const char* body;
        // Left empty when the body has to be refused as a whole.
        Pairs pairs;
    };
    // Pairs are split before escapes are undone: in "name=a%26level=9&" the escaped ampersand does
    // not end the pair, and the second equals sign belongs to the value, giving "a&level=9".
    const Case cases[] = {
        {"uiid=0&", {{"uiid", "0"}}},
        {"uiid=52&a=1&b=2&", {{"uiid", "52"}, {"a", "1"}, {"b", "2"}}},
        {"uiid=1&name=a%26level%3D9&", {}}, // "%3D" is not one of the client's escapes
        {"uiid=1&name=a%26level=9&", {{"uiid", "1"}, {"name", "a&level=9"}}},
        {"uiid=1&receipt=x%2By+z%2b&", {{"uiid", "1"}, {"receipt", "x+y+z+"}}},
        {"uiid=1&p=100%25&empty=&", {{"uiid", "1"}, {"p", "100%"}, {"empty", ""}}},
        {"uiid=1&jp=\xe3\x81\x82 b&", {{"uiid", "1"}, {"jp", "\xe3\x81\x82 b"}}},
    };
    for (const Case& test : cases) {
        const auto form = server::FormBody::decode(test.body);
        if (test.pairs.empty()) {
            EXPECT_FALSE(form) << test.body;
            continue;
        }
        ASSERT_TRUE(form) << test.body;
        EXPECT_EQ(form->pairs(), test.pairs) << test.body;
    }
}

TEST(FormBody, RefusesBodiesThatAreNoForm) {
    // "uiid=0" lacks the closing ampersand that each pair needs.
    for (const char* body : {"", "uiid=0", "uiid=0&&", "uiid&", "=1&", "uiid=0&a=%2&", "uiid=0&a=%&", "uiid=0&a=%41&"})
        EXPECT_FALSE(server::FormBody::decode(body)) << body;
}

TEST(FormBody, FindsTheFirstPairOfAName) {
    const auto form = server::FormBody::decode("uiid=7&a=1&a=2&");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->value("a"), "1");
    EXPECT_EQ(form->value("missing", "none"), "none");
    EXPECT_EQ(form->find("missing"), nullptr);
}

} // namespace
