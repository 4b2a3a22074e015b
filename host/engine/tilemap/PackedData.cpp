/*
 * Unpacks embedded data in two independent steps: base64 text to bytes, then zlib or gzip bytes to
 * their contents. Both build their result in a local buffer and hand it over only when the whole
 * input proved well formed, so a caller gets an empty optional rather than partial data.
 */
#include "engine/tilemap/PackedData.h"

#include <array>
#include <zlib.h>

namespace engine::packed {

namespace {

constexpr int INVALID_SYMBOL = -1;
constexpr int PADDING_SYMBOL = -2;
constexpr int SKIPPED_SYMBOL = -3;
constexpr int BITS_PER_SYMBOL = 6;
constexpr int BITS_PER_BYTE = 8;
constexpr unsigned BYTE_MASK = 0xff;
// Window bits 15 plus 32: let zlib detect either a zlib or a gzip header.
constexpr int AUTO_HEADER_WINDOW_BITS = 15 + 32;
constexpr std::size_t INFLATE_CHUNK = 16 * 1024;

// Built at compile time with an entry for each of the 256 byte values, so a lookup by unsigned
// char needs no range check.
constexpr std::array<int, 256> makeSymbolTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = INVALID_SYMBOL;
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    table['='] = PADDING_SYMBOL;
    for (char space : std::string_view(" \t\r\n")) table[static_cast<unsigned char>(space)] = SKIPPED_SYMBOL;
    return table;
}

constexpr std::array<int, 256> SYMBOLS = makeSymbolTable();

} // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    unsigned accumulator = 0;
    int bits = 0;
    int symbolsInGroup = 0;
    bool padded = false;
    for (char c : text) {
        const int symbol = SYMBOLS[static_cast<unsigned char>(c)];
        if (symbol == SKIPPED_SYMBOL) continue;
        if (symbol == INVALID_SYMBOL) return std::nullopt;
        if (symbol == PADDING_SYMBOL) {
            padded = true;
            ++symbolsInGroup;
            continue;
        }
        if (padded) return std::nullopt; // data after padding
        // Bits already written out stay above the low `bits` and are masked off or shifted away
        // later. For "TW", 19 << 6 | 22 is 1238; of its 12 bits the upper 8 give 77, "M", and 4
        // wait for the next symbol.
        accumulator = (accumulator << BITS_PER_SYMBOL) | static_cast<unsigned>(symbol);
        bits += BITS_PER_SYMBOL;
        ++symbolsInGroup;
        if (bits >= BITS_PER_BYTE) {
            bits -= BITS_PER_BYTE;
            out.push_back(static_cast<uint8_t>((accumulator >> bits) & BYTE_MASK));
        }
    }
    // Padding counts towards the group, so "TQ==" passes and a bare "TQ" is refused.
    if (symbolsInGroup % 4 != 0) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> inflate(const std::vector<uint8_t>& compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, AUTO_HEADER_WINDOW_BITS) != Z_OK) return std::nullopt;
    // zlib's field is not const by default, but inflating does not write to the input.
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::vector<uint8_t> out;
    int status = Z_OK;
    // Any status but Z_OK ends the loop: the end of the stream, or a truncated or corrupt one.
    while (status == Z_OK) {
        const std::size_t used = out.size();
        // The buffer may grow one byte past the limit, which tells a stream of exactly `maxSize`
        // bytes from a longer one: with a limit of 16, a 17th byte makes the final check fail.
        if (used >= maxSize + 1) break;
        out.resize(std::min(used + INFLATE_CHUNK, maxSize + 1));
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(out.size() - used);
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Drops the part of the chunk that zlib left unfilled, so size() counts real output.
        out.resize(out.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || out.size() > maxSize) return std::nullopt;
    return out;
}

} // namespace engine::packed
