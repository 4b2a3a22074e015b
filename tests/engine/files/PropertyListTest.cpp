/*
 * Checks that property list text turns into the right Value tree, that a written tree reads back
 * equal, and that bad input ends in a null Value with a log line naming its source. Most tests
 * parse text held in memory, with wrap() adding the XML header and the plist element around a
 * body. The last one goes through FileUtils and a temporary folder, and resets the singleton
 * before and after so its search path stays its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// A depth of 2 gives two opening and two closing array tags, one array inside the other. The text
// is well formed at whatever depth, so a refusal is due to the depth alone.
std::string nested(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += "<array>";
    for (int level = 0; level < depth; ++level) text += "</array>";
    return wrap(text);
}

TEST(PropertyListTest, ReadsEveryKindOfValue) {
    const Value top = plist::parse(wrap(R"(<dict>
        <key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
        <key>count</key><integer>12</integer>
        <key>scale</key><real>0.5</real>
        <key>rotated</key><false/>
        <key>list</key><array><true/><string>x</string></array>
    </dict>)"),
                                   "sheet.plist");
    ASSERT_EQ(top.getType(), Value::E_Type::Map);
    // Geometry stays plain text at this level; the parser does not split the braces into numbers.
    EXPECT_EQ(top["frames"]["a.png"]["frame"].asString(), "{{0,0},{8,8}}");
    EXPECT_EQ(top["count"].asInt(), 12);
    EXPECT_FLOAT_EQ(top["scale"].asFloat(), 0.5f);
    EXPECT_FALSE(top["rotated"].asBool());
    ASSERT_EQ(top["list"].asValueVector().size(), 2u);
    EXPECT_TRUE(top["list"].asValueVector()[0].asBool());
    // Asking a map for an absent key gives a null Value, so chained lookups can be tested at their
    // end.
    EXPECT_TRUE(top["absent"].isNull());
}

TEST(PropertyListTest, WritingAndReadingGiveTheSameValue) {
    ValueMap map;
    // The ampersand and the angle bracket have meaning in XML, so the writer must escape them or
    // the text would not parse back.
    map["text"] = Value("日本語 & <tags>");
    map["int"] = Value(-42);
    map["real"] = Value(0.1);
    map["flag"] = Value(true);
    map["list"] = Value(ValueVector{Value(1), Value("two")});
    const Value original(map);
    EXPECT_EQ(plist::parse(plist::write(original), "round trip"), original);
}

TEST(PropertyListTest, BadTextGivesNullAndOneLogLine) {
    // In the truncated case the 60 characters kept are the 38 of the XML declaration, its line
    // feed and the 21 of the opening plist tag, so the text ends with that element still open.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not XML", "this is not a property list"},
        {"empty", ""},
        {"truncated", wrap("<dict><key>a</key><integer>1</integer>").substr(0, 60)},
        {"no plist element", "<dict><key>a</key><string>b</string></dict>"},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"value without key", wrap("<dict><string>b</string></dict>")},
        {"unknown element", wrap("<dict><key>a</key><colour>red</colour></dict>")},
        {"empty plist", wrap("")},
        {"too deep", nested(1000)},
    };
    for (const auto& bad : cases) {
        // A new capture for each case, so the count of one applies to that text and not to the
        // whole table.
        testing_support::LogCapture log;
        EXPECT_TRUE(plist::parse(bad.text, "bad.plist").isNull()) << bad.what;
        EXPECT_EQ(log.problems(), 1u) << bad.what;
        EXPECT_TRUE(log.contains("bad.plist")) << bad.what;
    }
    // Nesting that real files use is fine.
    EXPECT_FALSE(plist::parse(nested(32), "deep enough").isNull());
}

TEST(PropertyListTest, NumbersOutOfRangeReadSafely) {
    const Value top = plist::parse(wrap("<array><real>1e300</real><real>-1e300</real><real>nan</real></array>"), "big");
    const ValueVector& list = top.asValueVector();
    ASSERT_EQ(list.size(), 3u);
    // Casting a double that does not fit is undefined in C++, so the conversion has to clamp:
    // 1e300 is far above the largest 64-bit value of about 9.2e18. NaN, which has no nearest
    // integer, reads as 0.
    EXPECT_EQ(list[0].asInt64(), std::numeric_limits<long long>::max());
    EXPECT_EQ(list[1].asInt64(), std::numeric_limits<long long>::min());
    EXPECT_EQ(list[2].asInt64(), 0);
    EXPECT_DOUBLE_EQ(list[0].asDouble(), 1e300);
}

TEST(PropertyListTest, AMissingFileIsLoggedAsMissingByName) {
    testing_support::TempFolder folder;
    FileUtils::reset();
    FileUtils::getInstance().setSearchPaths({folder.path()});
    std::ofstream(folder.path() + "there.plist") << wrap("<dict><key>k</key><integer>3</integer></dict>");
    EXPECT_EQ(plist::readFile("there.plist")["k"].asInt(), 3);
    testing_support::LogCapture log;
    // A name before :: is looked up without regard to variables, so this reaches the log namespace
    // although a local named log is in scope. The count keeps running across tests, hence the
    // comparison with its earlier value.
    const int before = log::missingCount();
    EXPECT_TRUE(plist::readFile("nowhere.plist").isNull());
    EXPECT_EQ(log::missingCount(), before + 1);
    EXPECT_TRUE(log.contains("nowhere.plist"));
    FileUtils::reset();
}

} // namespace
} // namespace engine
