/*
 * Checks server::signBytes against a digest worked out by shell commands, so that the two sides
 * share no code. digestByCommands pads the body into a temporary file, turns the key to hex with
 * hexOf and reads the pipeline's result through run, so openssl, base64 and md5sum have to be on
 * the path. The later tests pin down how much of the key counts and how strictly a digest is
 * compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "server/Signature.h"

namespace {

std::string hexOf(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // High half first, so byte 0x3a gives "3a". The loop variable is unsigned because a negative
    // char would index before the digits.
    for (unsigned char byte : bytes) (hex += digits[byte >> 4]) += digits[byte & 15];
    return hex;
}

std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    // If the shell cannot be started the digest comes out empty, and the comparison in the test
    // fails.
    if (!pipe) return output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    ::pclose(pipe);
    return output;
}

// The digest made by the openssl and coreutils commands alone: zero-pad to 16, AES-128-ECB without its own
// padding, base64 on one line, MD5 hex.
std::string digestByCommands(const std::string& body, const std::string& key) {
    const auto file = std::filesystem::temp_directory_path() / ("mq-signature-" + std::to_string(::getpid()));
    std::string padded = body;
    // Rounds up to whole blocks: 0 stays 0, 7 becomes 16, 16 stays 16 and 17 becomes 32. With
    // -nopad openssl accepts whole blocks only.
    padded.resize((body.size() + 15) / 16 * 16, '\0');
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // openssl opens the file.
    std::ofstream(file, std::ios::binary) << padded;
    std::string keyBytes = key.substr(0, 16);
    keyBytes.resize(16, '\0');
    const std::string digest = run("openssl enc -aes-128-ecb -nopad -K " + hexOf(keyBytes) + " -in " + file.string() +
                                   " | base64 -w0 | md5sum | cut -c1-32");
    std::filesystem::remove(file);
    return digest.substr(0, 32);
}

TEST(Signature, MatchesTheOpensslCommandOnEveryPaddingCase) {
    const std::string key = "0123456789abcdef";
    // Empty, short, one block exactly (no extra block), one byte over, two blocks, and a long form.
    const std::string bodies[] = {"",
                                  "uiid=0&",
                                  "uiid=0&abcdefgh&",
                                  "uiid=0&abcdefghi&",
                                  std::string(32, 'x'),
                                  "uiid=52&token_uuid=&thankyou=1700000000&cdn=0&situation_type=-1&"};
    for (const std::string& body : bodies) EXPECT_EQ(server::signBytes(body, key), digestByCommands(body, key)) << body;
}

TEST(Signature, ReadsOnlyTheFirst16KeyBytesAndZeroPadsAShortKey) {
    const std::string body = "uiid=0&thankyou=1&";
    EXPECT_EQ(server::signBytes(body, "0123456789abcdefLONGER"), server::signBytes(body, "0123456789abcdef"));
    EXPECT_EQ(server::signBytes(body, "short"), digestByCommands(body, "short"));
    // The keys differ only in their 16th character, f against F, which shows that the last byte
    // read still counts.
    EXPECT_NE(server::signBytes(body, "0123456789abcdeF"), server::signBytes(body, "0123456789abcdef"));
}

TEST(Signature, MatchesOnlyTheExactLowercaseDigest) {
    const std::string body = "uiid=0&";
    const std::string digest = server::signBytes(body, "0123456789abcdef");
    ASSERT_EQ(digest.size(), 32u);
    std::string upper = digest;
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    ASSERT_NE(upper, digest) << "a digest holding no hex letter cannot show the case rule";
    EXPECT_TRUE(server::signatureMatches(body, "0123456789abcdef", digest));
    EXPECT_FALSE(server::signatureMatches(body, "0123456789abcdef", upper));
    EXPECT_FALSE(server::signatureMatches(body, "0123456789abcdef", ""));
    EXPECT_FALSE(server::signatureMatches(body + "x=1&", "0123456789abcdef", digest));
}

} // namespace
