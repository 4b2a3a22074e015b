/*
 * Encrypts and decrypts 16-byte AES blocks, singly or chained through an iv. The S-box and its
 * inverse are computed at compile time. A caller first expands the key: aes_setks_encrypt makes
 * the schedule for the encrypt functions, aes_setks_decrypt the one for the decrypt functions, and
 * the two are not interchangeable. Both directions then run through cipherBlock, and the CBC
 * functions add the chaining around the single-block calls.
 */
#include "lib/extension/Aes.h"

#include <array>
#include <cstring>

namespace {

constexpr int BLOCK = 16;

// Doubles b in GF(2^8). When the top bit is shifted out, XOR with 0x1b reduces the result by the
// AES polynomial: 0x57 gives 0xae, 0x80 gives 0x1b.
constexpr uint8_t xtime(uint8_t b) { return static_cast<uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1b : 0)); }

// Shift-and-add multiplication with XOR as the addition: a is doubled for each bit of b and added
// where that bit is set, so mul(a, 3) is xtime(a) ^ a.
constexpr uint8_t mul(uint8_t a, uint8_t b) {
    uint8_t result = 0;
    while (b) {
        if (b & 1) result ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return result;
}

// The S-box from its definition: the multiplicative inverse in GF(2^8) (through the powers of the
// generator 3) followed by the affine map.
constexpr std::array<uint8_t, 256> makeSbox() {
    std::array<uint8_t, 256> power{}, logarithm{};
    uint8_t value = 1;
    // The powers of 3 pass through all 255 non-zero bytes before repeating. Zero has no logarithm,
    // so logarithm[0] is never consulted.
    for (int i = 0; i < 255; ++i) {
        power[static_cast<std::size_t>(i)] = value;
        logarithm[value] = static_cast<uint8_t>(i);
        // Multiplies by 3, as value * 2 + value.
        value = static_cast<uint8_t>(value ^ xtime(value));
    }
    std::array<uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        // The inverse of 3^n is 3^(255 - n). The % 255 matters for x = 1, whose logarithm is 0:
        // index 255 was never filled, while index 0 holds the right answer, 1. Zero is mapped to
        // itself.
        const uint8_t inverse =
            x ? power[static_cast<std::size_t>((255 - logarithm[static_cast<std::size_t>(x)]) % 255)] : 0;
        uint8_t s = inverse;
        uint8_t result = 0x63;
        // XORs the inverse with its four left rotations and 0x63. For x = 1 that is 0x01 ^ 0x02 ^
        // 0x04 ^ 0x08 ^ 0x10 ^ 0x63 = 0x7c.
        for (int i = 0; i < 5; ++i) {
            result ^= s;
            s = static_cast<uint8_t>((s << 1) | (s >> 7));
        }
        box[static_cast<std::size_t>(x)] = result;
    }
    return box;
}

// Relies on `box` being a permutation: each value occurs once, so every entry gets filled.
constexpr std::array<uint8_t, 256> makeInverse(const std::array<uint8_t, 256>& box) {
    std::array<uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[static_cast<std::size_t>(i)]] = static_cast<uint8_t>(i);
    return inverse;
}

constexpr std::array<uint8_t, 256> SBOX = makeSbox();
constexpr std::array<uint8_t, 256> INV_SBOX = makeInverse(SBOX);
static_assert(SBOX[0] == 0x63 && SBOX[1] == 0x7c && SBOX[0x53] == 0xed);

uint32_t subWord(uint32_t w) {
    return static_cast<uint32_t>(SBOX[w >> 24]) << 24 | static_cast<uint32_t>(SBOX[(w >> 16) & 0xff]) << 16 |
           static_cast<uint32_t>(SBOX[(w >> 8) & 0xff]) << 8 | SBOX[w & 0xff];
}

// The top byte moves to the bottom: 0x01020304 becomes 0x02030401.
uint32_t rotWord(uint32_t w) { return (w << 8) | (w >> 24); }

// The casts come before the shifts because a byte would otherwise be promoted to signed int, and
// 0x80 or more shifted by 24 would reach the sign bit.
uint32_t loadBigEndian(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

// The state as 16 bytes in column order, as FIPS-197 lays it out.
using State = std::array<uint8_t, BLOCK>;

// Row 0 takes the top byte of each word, matching loadBigEndian. XOR undoes itself, so no inverse
// variant is needed.
void addRoundKey(State& s, const uint32_t* words) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            s[static_cast<std::size_t>(c * 4 + r)] ^= static_cast<uint8_t>(words[c] >> (24 - 8 * r));
}

void subBytes(State& s, const std::array<uint8_t, 256>& box) {
    for (uint8_t& b : s) b = box[b];
}

// Row r moves r columns to the left, or to the right for the inverse; row 0 stays.
void shiftRows(State& s, bool inverse) {
    // Reads come from a copy, since the loop overwrites columns that later steps still need.
    State t = s;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            // The + 4 keeps the index from going negative: c = 0, r = 3 reads column 1.
            const int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
            s[static_cast<std::size_t>(c * 4 + r)] = t[static_cast<std::size_t>(from * 4 + r)];
        }
}

void mixColumn(uint8_t* col, bool inverse) {
    // All four inputs are saved first, because each output byte depends on every one of them.
    const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    if (!inverse) {
        col[0] = static_cast<uint8_t>(mul(a0, 2) ^ mul(a1, 3) ^ a2 ^ a3);
        col[1] = static_cast<uint8_t>(a0 ^ mul(a1, 2) ^ mul(a2, 3) ^ a3);
        col[2] = static_cast<uint8_t>(a0 ^ a1 ^ mul(a2, 2) ^ mul(a3, 3));
        col[3] = static_cast<uint8_t>(mul(a0, 3) ^ a1 ^ a2 ^ mul(a3, 2));
    } else {
        col[0] = static_cast<uint8_t>(mul(a0, 14) ^ mul(a1, 11) ^ mul(a2, 13) ^ mul(a3, 9));
        col[1] = static_cast<uint8_t>(mul(a0, 9) ^ mul(a1, 14) ^ mul(a2, 11) ^ mul(a3, 13));
        col[2] = static_cast<uint8_t>(mul(a0, 13) ^ mul(a1, 9) ^ mul(a2, 14) ^ mul(a3, 11));
        col[3] = static_cast<uint8_t>(mul(a0, 11) ^ mul(a1, 13) ^ mul(a2, 9) ^ mul(a3, 14));
    }
}

void mixColumns(State& s, bool inverse) {
    for (int c = 0; c < 4; ++c) mixColumn(&s[static_cast<std::size_t>(c * 4)], inverse);
}

uint32_t invMixWord(uint32_t w) {
    uint8_t col[4] = {static_cast<uint8_t>(w >> 24), static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8),
                      static_cast<uint8_t>(w)};
    mixColumn(col, true);
    return static_cast<uint32_t>(col[0]) << 24 | static_cast<uint32_t>(col[1]) << 16 |
           static_cast<uint32_t>(col[2]) << 8 | col[3];
}

} // namespace

int aes_setks_encrypt(const unsigned char* key, int bits, aes_ks_t* ks) {
    if (!key || !ks) return -1;
    if (bits != 128 && bits != 192 && bits != 256) return -2;
    const int nk = bits / 32;
    ks->rounds = nk + 6;
    // 128 bits give nk = 4, 10 rounds and 44 words; 256 bits give nk = 8, 14 rounds and 60 words,
    // which exactly fills rk.
    const int total = 4 * (ks->rounds + 1);
    for (int i = 0; i < nk; ++i) ks->rk[i] = loadBigEndian(key + 4 * i);
    uint32_t rcon = 0x01;
    for (int i = nk; i < total; ++i) {
        uint32_t temp = ks->rk[i - 1];
        // The first word of each group of nk gets the rotation, the substitution and the round
        // constant. A 128-bit key uses ten constants, and the step after 0x80 wraps to 0x1b
        // through xtime.
        if (i % nk == 0) {
            temp = subWord(rotWord(temp)) ^ (rcon << 24);
            rcon = xtime(static_cast<uint8_t>(rcon));
        } else if (nk > 6 && i % nk == 4) {
            // Reached for 256-bit keys only, where nk is 8: an extra substitution halfway through
            // each group.
            temp = subWord(temp);
        }
        ks->rk[i] = ks->rk[i - nk] ^ temp;
    }
    return 0;
}

int aes_setks_decrypt(const unsigned char* key, int bits, aes_ks_t* ks) {
    const int result = aes_setks_encrypt(key, bits, ks);
    if (result != 0) return result;
    // Round keys in reverse order, InvMixColumns on all but the first and the last.
    const int rounds = ks->rounds;
    // The round count is even, so the middle round key stays where it is: with 10 rounds, key 5.
    for (int i = 0, j = rounds; i < j; ++i, --j)
        for (int w = 0; w < 4; ++w) std::swap(ks->rk[4 * i + w], ks->rk[4 * j + w]);
    // cipherBlock mixes columns before it adds the round key, in both directions. InvMixColumns is
    // linear, so the keys must pass through it too for decryption to cancel encryption. The outer
    // two keys are added without a mix before them.
    for (int round = 1; round < rounds; ++round)
        for (int w = 0; w < 4; ++w) ks->rk[4 * round + w] = invMixWord(ks->rk[4 * round + w]);
    return 0;
}

namespace {

// Both directions share one round structure; decryption runs the equivalent inverse cipher, whose
// schedule aes_setks_decrypt prepared.
void cipherBlock(const unsigned char* in, unsigned char* out, const aes_ks_t* ks, bool inverse) {
    State s;
    // Working on a local copy lets `in` and `out` be the same buffer.
    std::memcpy(s.data(), in, BLOCK);
    addRoundKey(s, ks->rk);
    for (int round = 1; round <= ks->rounds; ++round) {
        subBytes(s, inverse ? INV_SBOX : SBOX);
        shiftRows(s, inverse);
        // The last round has no column mixing, which is also why the last round key is left
        // untransformed in the decryption schedule.
        if (round != ks->rounds) mixColumns(s, inverse);
        addRoundKey(s, ks->rk + 4 * round);
    }
    std::memcpy(out, s.data(), BLOCK);
}

} // namespace

void aes_ecb_encrypt(const unsigned char* in, unsigned char* out, const aes_ks_t* ks) {
    cipherBlock(in, out, ks, false);
}

void aes_ecb_decrypt(const unsigned char* in, unsigned char* out, const aes_ks_t* ks) {
    cipherBlock(in, out, ks, true);
}

void aes_cbc_encrypt(const unsigned char* in, unsigned char* out, unsigned char* iv, unsigned blocks,
                     const aes_ks_t* ks) {
    for (unsigned b = 0; b < blocks; ++b) {
        unsigned char mixed[BLOCK];
        // Each plain block is mixed with the previous cipher block, or with the caller's iv for
        // the first one.
        for (int i = 0; i < BLOCK; ++i) mixed[i] = static_cast<unsigned char>(in[b * BLOCK + i] ^ iv[i]);
        aes_ecb_encrypt(mixed, out + b * BLOCK, ks);
        // Writing back to `iv` lets a later call continue the same chain.
        std::memcpy(iv, out + b * BLOCK, BLOCK);
    }
}

void aes_cbc_decrypt(const unsigned char* in, unsigned char* out, unsigned char* iv, unsigned blocks,
                     const aes_ks_t* ks) {
    for (unsigned b = 0; b < blocks; ++b) {
        unsigned char cipher[BLOCK];
        // The cipher block is saved first: decrypting in place would overwrite it, and it is
        // needed as the next iv.
        std::memcpy(cipher, in + b * BLOCK, BLOCK);
        aes_ecb_decrypt(cipher, out + b * BLOCK, ks);
        for (int i = 0; i < BLOCK; ++i) out[b * BLOCK + i] = static_cast<unsigned char>(out[b * BLOCK + i] ^ iv[i]);
        std::memcpy(iv, cipher, BLOCK);
    }
}
