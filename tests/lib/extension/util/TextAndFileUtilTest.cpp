/*
 * Exercises the text helpers on plain, Japanese and cut-off UTF-8 input, and the file check on a
 * real file with its digest beside it. The text tests call functions without shared state; the
 * file test rewrites one sidecar step by step in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lib/extension/MD5.h"
#include "lib/extension/util/FileCheck.h"
#include "lib/extension/util/TextUtil.h"

namespace {

using namespace lib::extension::util;
namespace fs = std::filesystem;

// The index is the byte offset of the character that takes the total over the width, or -1 if none
// does. Four ASCII letters make 3.0, so the fifth, at byte 4, exceeds 3; in あいう the third
// character starts at byte 6.
TEST(TextUtil, LineBreakIndexByDisplayWidth) {
    const struct {
        int width;
        std::string text;
        int index;
    } cases[] = {
        {3, "abcd", -1},                         // reaches 3.0 but never exceeds it
        {3, "abcde", 4},     {2, "あいう", 6},   // the third character makes 3.0
        {5, "", -1},         {0, "\xE3\x81", 0}, // a cut character still counts, and the walk stops at the end
        {1, "\xE3\x81", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(getDivideIndexByUtf8(c.width, c.text), c.index) << c.text;
}

TEST(TextUtil, CharacterCountsAndSubstrings) {
    EXPECT_EQ(getUTF8Length("aあb"), 3);
    EXPECT_EQ(getUTF8Length("\xE3"), 1) << "a lead byte at the end counts once";
    // 0xC1 cannot begin a valid sequence and counts as a single byte, while 0xFC leads the old
    // six-byte form.
    EXPECT_EQ(getUTF8Byte(0xC1), 1);
    EXPECT_EQ(getUTF8Byte(0xFC), 6);
    EXPECT_EQ(UTF8Strlen("aあb"), 3);
    EXPECT_EQ(UTF8Substr("aあb", 1, 1), "あ");
    EXPECT_EQ(UTF8Substr("aあb", 3, 2), "");
    EXPECT_EQ(UTF8Substr("aあ", 1, 5), "あ");
    EXPECT_EQ(UTF8Substr("a\xE3\x81", 1, 1), "\xE3\x81") << "never past the end";
}

TEST(TextUtil, SpacesLevelsAndExpressions) {
    // The bytes E3 80 80 are the full-width space U+3000, which is removed like the ASCII one.
    EXPECT_EQ(GetStringWithoutSpace(" \xE3\x80\x80 \xE3\x80\x80"), "");
    EXPECT_EQ(GetStringWithoutSpace("モ ル\xE3\x80\x80ヴ"), "モルヴ");
    EXPECT_EQ(GetExpToNextLevelStr(0), "-");
    EXPECT_EQ(GetExpToNextLevelStr(1234), "1234");
    EXPECT_EQ(GetExpToNextLevelStr(-5), "-5");
    EXPECT_TRUE(validRegex("^[0-9]{9}$", "123456789"));
    EXPECT_FALSE(validRegex("^[0-9]{9}$", "12345678"));
    EXPECT_TRUE(validRegex("[0-9]+", "abc123")) << "a match anywhere counts";
    EXPECT_FALSE(validRegex("([", "anything")) << "a pattern that does not compile fails";
}

TEST(FileCheck, OnlyAnExactLowercaseSidecarPasses) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("mq-md5-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "board.tmx").string();
    // The explicit length of 15 keeps the bytes after the zero; without it the string would end at
    // "map".
    const std::string content("map\0with a zero", 15);
    std::ofstream(file, std::ios::binary) << content;
    const std::string digest = lib::extension::md5(content);
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next check, and opening it again replaces the former content.
    const auto sidecar = [&](const std::string& text) { std::ofstream(file + ".key", std::ios::binary) << text; };

    EXPECT_FALSE(CheckFileMD5(file)) << "no sidecar";
    sidecar(digest);
    EXPECT_TRUE(CheckFileMD5(file));
    sidecar(digest + "\n");
    EXPECT_FALSE(CheckFileMD5(file)) << "a line end after the digest";
    std::string upper = digest;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    sidecar(upper);
    EXPECT_FALSE(CheckFileMD5(file)) << "upper-case hex";
    sidecar("");
    EXPECT_FALSE(CheckFileMD5(file)) << "an empty sidecar";
    EXPECT_FALSE(CheckFileMD5((folder / "absent.tmx").string()));
    fs::remove_all(folder);
}

} // namespace
