/*
 * Computes an MD5 digest from input given in one or more pieces. update gathers bytes in `buffer`
 * and hands every full 64-byte block to transform, which folds it into `state`. finalize sends the
 * padding and the message length through the same update, then stores the digest that hexdigest
 * prints. The bit count in `count` serves both as the length to append and as the measure of how
 * full the buffer is.
 */
#include "lib/extension/MD5.h"

#include <cstring>

namespace lib::extension {

namespace {

constexpr uint32_t START[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// Per-step shift amounts and the sine-derived constants of RFC 1321.
constexpr uint32_t SHIFTS[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                                 14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                                 4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
constexpr uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must be 1 to 31, as a shift by 32 is undefined; the values in SHIFTS run from 4 to 23.
constexpr uint32_t rotateLeft(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

// Writes the low byte first: 0x67452301 becomes 01 23 45 67.
void encodeLittleEndian(uint8_t* out, const uint32_t* in, unsigned words) {
    for (unsigned i = 0; i < words; ++i)
        for (unsigned b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<uint8_t>(in[i] >> (8 * b));
}

} // namespace

MD5::MD5() { std::memcpy(state, START, sizeof state); }

// Delegating to the default constructor sets the starting state before update uses it.
MD5::MD5(const std::string& text) : MD5() {
    update(text.data(), static_cast<unsigned>(text.size()));
    finalize();
}

void MD5::transform(const uint8_t block[64]) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    // Four rounds of 16 steps, each with its own mixing function and its own order of reading the
    // words: step 17 reads word (5 * 17 + 1) % 16 = 6.
    for (uint32_t step = 0; step < 64; ++step) {
        uint32_t f = 0, index = 0;
        switch (step / 16) {
        case 0: f = (b & c) | (~b & d), index = step; break;
        case 1: f = (d & b) | (~d & c), index = (5 * step + 1) % 16; break;
        case 2: f = b ^ c ^ d, index = (3 * step + 5) % 16; break;
        default: f = c ^ (b | ~d), index = (7 * step) % 16; break;
        }
        const uint32_t rotated = rotateLeft(a + f + SINES[step] + words[index], SHIFTS[step]);
        // The order matters: each variable takes its neighbour's old value before that neighbour
        // is overwritten.
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    // The result is added to the previous state, not stored over it, so every block depends on all
    // those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const unsigned char* bytes, unsigned length) {
    // The fill level of the buffer, so it must be read before the count is raised below.
    unsigned index = count[0] / 8 % 64;
    // Bit count, low word first, with the carry into the high word.
    if ((count[0] += length << 3) < (length << 3)) ++count[1];
    // Adds the three bits that length << 3 loses: 0x20000000 bytes are 2^32 bits, so the low word
    // gets 0 and the high word 1.
    count[1] += length >> 29;
    const unsigned firstPart = 64 - index;
    unsigned i = 0;
    // Completes the buffered block, then takes whole blocks straight from the input. With 60 bytes
    // buffered and 70 arriving, 4 fill the buffer, 64 are processed directly and 2 are kept.
    if (length >= firstPart) {
        std::memcpy(&buffer[index], bytes, firstPart);
        transform(buffer);
        for (i = firstPart; i + 63 < length; i += 64) transform(&bytes[i]);
        index = 0;
    }
    std::memcpy(&buffer[index], &bytes[i], length - i);
}

void MD5::update(const char* bytes, unsigned length) { update(reinterpret_cast<const unsigned char*>(bytes), length); }

MD5& MD5::finalize() {
    if (finalized) return *this;
    static const uint8_t padding[64] = {0x80};
    uint8_t bits[8];
    // The length must be captured before the padding goes in, because update counts padding bytes
    // as well.
    encodeLittleEndian(bits, count, 2);
    const unsigned index = count[0] / 8 % 64;
    // Padding stops at 56 modulo 64, leaving room for the 8 length bytes to complete a block. At
    // least one byte, the 0x80, is always added: index 55 needs 1, index 56 needs 64.
    const unsigned padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, padLength);
    update(bits, 8);
    // The 8 length bytes have just triggered the last transform, so the state is final only from
    // here on.
    encodeLittleEndian(digest, state, 4);
    std::memset(buffer, 0, sizeof buffer);
    count[0] = count[1] = 0;
    finalized = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized) return "";
    static const char hex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[static_cast<std::size_t>(i * 2)] = hex[digest[i] >> 4];
        text[static_cast<std::size_t>(i * 2 + 1)] = hex[digest[i] & 0x0f];
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, MD5 md5) { return out << md5.hexdigest(); }

std::string md5(std::string text) { return MD5(text).hexdigest(); }

} // namespace lib::extension
