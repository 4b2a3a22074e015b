#pragma once
// Decoding of the packed text that maps and particle files embed: base64, optionally zlib- or
// gzip-compressed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::packed {

// The bytes of base64 `text`; whitespace is skipped. Empty optional on any other stray character or a
// truncated final group.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

// Inflates a zlib or gzip stream (detected from its header). Refuses streams that are truncated,
// corrupt or that would grow past `maxSize` bytes, so a small hostile file cannot exhaust memory.
std::optional<std::vector<uint8_t>> inflate(const std::vector<uint8_t>& compressed, std::size_t maxSize);

} // namespace engine::packed
