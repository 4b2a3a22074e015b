/*
 * Builds a PNG in memory, without a compression library, and writes it out in one go. The pixels
 * become rows with a filter byte in front, the rows go into a zlib stream with its checksum, and
 * that stream is wrapped in a chunk between the header and the closing IEND. Bytes are appended in
 * file order, so the order of the calls is the layout of the file.
 */
#pragma once
// Writes small RGBA pictures as PNG files (stored, uncompressed), for fixtures made inside tests.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing_text {

inline uint32_t crc32(const std::vector<uint8_t>& bytes, std::size_t from) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The subtraction gives an all-ones mask when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's CRC covers its type and data but not
    // its length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out, start));
}

// `rgba` holds width * height pixels, rows from the top. Small pictures only (one stored block).
inline void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> raw;
    for (int row = 0; row < height; ++row) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), rgba.begin() + row * width * 4, rgba.begin() + (row + 1) * width * 4);
    }
    std::vector<uint8_t> zlib{0x78, 0x01, 0x01};
    // A stored block counts its bytes in 16 bits, so height * (1 + width * 4) may be at most
    // 65535: 127 x 127 gives 64643, 128 x 128 already 65664.
    const auto length = static_cast<uint16_t>(raw.size());
    // Low byte first, then the complement: a 2 x 2 picture has 18 raw bytes and gives 12 00 ED FF.
    zlib.insert(zlib.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(~length), static_cast<uint8_t>(~length >> 8)});
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(zlib, (b << 16) | a);
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlib);
    putChunk(png, "IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace engine::testing_text
