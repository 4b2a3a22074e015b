/*
 * Converts between bytes and Base64 text, packing three bytes into a 24-bit group that is written
 * as four 6-bit characters. valueOf mirrors the order of ALPHABET, so the two must change
 * together.
 */
#include "lib/extension/Base64.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for anything outside the alphabet, including "=", which is what ends decoding.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string base64_encode(const unsigned char* bytes, unsigned length) {
    const char* alphabet = ALPHABET;
    std::string text;
    // Rounds up to whole groups, which is the exact final length: 4 bytes give 8 characters.
    text.reserve((length + 2) / 3 * 4);
    unsigned i = 0;
    for (; i + 2 < length; i += 3) {
        const unsigned group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += alphabet[group >> 18];
        text += alphabet[(group >> 12) & 63];
        text += alphabet[(group >> 6) & 63];
        text += alphabet[group & 63];
    }
    // One byte left over gives two characters and "==", two bytes give three characters and "=".
    if (const unsigned rest = length - i; rest > 0) {
        const unsigned group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += alphabet[group >> 18];
        text += alphabet[(group >> 12) & 63];
        text += rest == 2 ? alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned group = 0;
    int filled = 0;
    for (char c : text) {
        const int value = valueOf(c);
        if (value < 0) break;
        group = group << 6 | static_cast<unsigned>(value);
        if (++filled == 4) {
            bytes += static_cast<char>(group >> 16);
            bytes += static_cast<char>((group >> 8) & 0xff);
            bytes += static_cast<char>(group & 0xff);
            group = 0;
            filled = 0;
        }
    }
    // Two characters left over hold 12 bits, of which the top 8 are a byte: "TQ" is 19 and 16, so
    // 1232 >> 4 = 77, "M". Three hold 18 bits, two bytes. A single one has too few bits and is
    // dropped.
    if (filled == 2) bytes += static_cast<char>(group >> 4);
    if (filled == 3) {
        bytes += static_cast<char>(group >> 10);
        bytes += static_cast<char>((group >> 2) & 0xff);
    }
    return bytes;
}
