/*
 * Computes the keyed digest of a body by encrypting a padded copy, encoding it as base64 and
 * hashing that text. Checking a digest computes it afresh and compares the two strings.
 */
#include "server/Signature.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/extension/Aes.h"
#include "lib/extension/Base64.h"
#include "lib/extension/MD5.h"

namespace server {

namespace {

constexpr std::size_t BLOCK_BYTES = 16;
constexpr int KEY_BITS = 128;

// Rounds up by integer division: 17 gives 32 / 16 * 16 = 32, and 16 gives 31 / 16 * 16 = 16.
std::size_t paddedLength(std::size_t length) { return (length + BLOCK_BYTES - 1) / BLOCK_BYTES * BLOCK_BYTES; }

} // namespace

std::string signBytes(std::string_view bytes, std::string_view key) {
    std::array<unsigned char, BLOCK_BYTES> keyBytes{};
    std::copy_n(key.begin(), std::min(key.size(), BLOCK_BYTES), keyBytes.begin());
    aes_ks_t schedule{};
    aes_setks_encrypt(keyBytes.data(), KEY_BITS, &schedule);

    std::vector<unsigned char> padded(paddedLength(bytes.size()), 0);
    std::copy(bytes.begin(), bytes.end(), padded.begin());
    // Encrypts in place, each block by itself; the last block is whole because the padded length
    // is a multiple of 16.
    for (std::size_t at = 0; at < padded.size(); at += BLOCK_BYTES)
        aes_ecb_encrypt(padded.data() + at, padded.data() + at, &schedule);
    return lib::extension::md5(base64_encode(padded.data(), static_cast<unsigned>(padded.size())));
}

bool signatureMatches(std::string_view bytes, std::string_view key, std::string_view digest) {
    return signBytes(bytes, key) == digest;
}

} // namespace server
