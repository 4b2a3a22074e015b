/*
 * Holds the AES, MD5 and Base64 functions to published vectors and to their behaviour on odd
 * input: refused keys, repeated finalizing, missing padding. The AES vectors are kept as hex text,
 * which fromHex and toHex turn into bytes and back, so a failed comparison prints readable values.
 * AES needs a key schedule set up for the direction in use before a block is processed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lib/extension/Aes.h"
#include "lib/extension/Base64.h"
#include "lib/extension/MD5.h"

namespace {

// Takes two digits per byte, so "2b7e" gives 0x2b and 0x7e, and an odd last digit is dropped.
// Writing i + 1 < size() instead of subtracting from the size keeps an empty string from wrapping
// around.
std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string toHex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The first append returns the string itself, so the low digit lands after the high one: 0x3a
    // gives "3a".
    for (std::size_t i = 0; i < size; ++i) (text += digits[bytes[i] >> 4]) += digits[bytes[i] & 15];
    return text;
}

// Everything is lower-case hex, since the results are compared as text. The key's length picks the
// variant: 32, 48 or 64 digits for 128, 192 or 256 bits.
struct AesVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendices B and C.
const AesVector AES_VECTORS[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
};

TEST(Aes, PublishedVectorsEncryptAndDecryptInPlace) {
    for (const AesVector& vector : AES_VECTORS) {
        const auto key = fromHex(vector.key);
        auto block = fromHex(vector.plain);
        aes_ks_t schedule{};
        // The size is given in bits, so a 16-byte key passes 128.
        ASSERT_EQ(aes_setks_encrypt(key.data(), static_cast<int>(key.size() * 8), &schedule), 0);
        // Input and output are the same buffer, so the cipher has to read a block fully before
        // overwriting it.
        aes_ecb_encrypt(block.data(), block.data(), &schedule);
        EXPECT_EQ(toHex(block.data(), 16), vector.cipher) << vector.key;
        // The same structure is filled again for the other direction; decrypting with the
        // encryption schedule would not give the plain text back.
        ASSERT_EQ(aes_setks_decrypt(key.data(), static_cast<int>(key.size() * 8), &schedule), 0);
        aes_ecb_decrypt(block.data(), block.data(), &schedule);
        EXPECT_EQ(toHex(block.data(), 16), vector.plain) << vector.key;
    }
}

TEST(Aes, RefusesBadKeysAndLeavesTheScheduleUntouched) {
    const unsigned char key[32] = {};
    aes_ks_t schedule{};
    // A marker that AES key setup doesn't produce, as its round counts are 10, 12 and 14. If it
    // survives the refused calls, they wrote nothing to this field.
    schedule.rounds = 77;
    EXPECT_EQ(aes_setks_encrypt(key, 127, &schedule), -2);
    EXPECT_EQ(aes_setks_encrypt(key, 512, &schedule), -2);
    EXPECT_EQ(aes_setks_decrypt(key, 64, &schedule), -2);
    EXPECT_EQ(schedule.rounds, 77);
    // Null pointers are told apart from bad lengths: -1 here, -2 above.
    EXPECT_EQ(aes_setks_encrypt(nullptr, 128, &schedule), -1);
    EXPECT_EQ(aes_setks_encrypt(key, 128, nullptr), -1);
}

TEST(Aes, CbcChainsThroughTheIvAndMatchesEcbForOneBlockWithZeroIv) {
    const auto key = fromHex(AES_VECTORS[1].key);
    const auto plain = fromHex(std::string(AES_VECTORS[1].plain) + "000102030405060708090a0b0c0d0e0f");
    aes_ks_t encrypt{}, decrypt{};
    aes_setks_encrypt(key.data(), 128, &encrypt);
    aes_setks_decrypt(key.data(), 128, &decrypt);
    std::array<unsigned char, 16> iv{};
    std::vector<unsigned char> cipher(32);
    // The length counts blocks, not bytes: 2 stands for the 32 bytes of plain. XOR with a zero
    // block changes nothing, so the first cipher block can be compared with the ECB vector.
    aes_cbc_encrypt(plain.data(), cipher.data(), iv.data(), 2, &encrypt);
    EXPECT_EQ(toHex(cipher.data(), 16), AES_VECTORS[1].cipher);
    // The call leaves the last cipher block in the IV, so a following call could carry on the
    // chain.
    EXPECT_EQ(toHex(iv.data(), 16), toHex(cipher.data() + 16, 16));
    // Encryption has changed the IV; without going back to the starting value the first block
    // would decrypt wrongly.
    iv.fill(0);
    std::vector<unsigned char> back(32);
    aes_cbc_decrypt(cipher.data(), back.data(), iv.data(), 2, &decrypt);
    EXPECT_EQ(back, plain);
    EXPECT_EQ(toHex(iv.data(), 16), toHex(cipher.data() + 16, 16));
}

TEST(MD5, Rfc1321SuiteAndFinalizeRules) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(lib::extension::md5(text), digest) << text;

    lib::extension::MD5 streamed;
    // Before finalize there is no digest to give, only an empty text.
    EXPECT_EQ(streamed.hexdigest(), "");
    const std::string text = suite[5].first;
    // The 80 bytes go in as eleven pieces of 7 and one of 3. They cross MD5's 64-byte block limit
    // in the middle of a piece, so the buffered rest has to survive between updates.
    for (std::size_t i = 0; i < text.size(); i += 7)
        streamed.update(text.data() + i, static_cast<unsigned>(std::min<std::size_t>(7, text.size() - i)));
    streamed.finalize();
    const std::string first = streamed.hexdigest();
    // A second finalize must not pad and hash again, or the digest would change.
    streamed.finalize();
    EXPECT_EQ(first, suite[5].second);
    EXPECT_EQ(streamed.hexdigest(), first);
}

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(
            base64_encode(reinterpret_cast<const unsigned char*>(plain.data()), static_cast<unsigned>(plain.size())),
            encoded);
        EXPECT_EQ(base64_decode(encoded), plain);
    }
    // 100 bytes encode to 136 characters, longer than the 76-column lines of MIME, and still no
    // line break is put in.
    std::string long_(100, 'x');
    EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(long_.data()), 100).find('\n'), std::string::npos);
}

// The space ends decoding, so just "Zm9v" counts and no error is reported. Without padding, two
// last characters carry 12 bits, enough for one byte; three carry 18, enough for two; a single one
// carries 6, too few for any.
TEST(Base64, DecodingStopsQuietlyAtTheFirstForeignCharacter) {
    EXPECT_EQ(base64_decode("Zm9v YmFy"), "foo");
    EXPECT_EQ(base64_decode("Zm9vYg"), "foob") << "a final pair gives one byte";
    EXPECT_EQ(base64_decode("Zm9vYmE"), "fooba") << "a final triple gives two";
    EXPECT_EQ(base64_decode("Zm9vY"), "foo") << "a final single character gives nothing";
}

} // namespace
