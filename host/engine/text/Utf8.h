#pragma once
// Walking UTF-8 text by characters. Malformed bytes count as one character each, so that broken text
// from outside never stalls or overruns a loop.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Bytes in the sequence that starts with `lead`.
inline std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The character starting at `offset`, never past the end of `text`.
inline std::string_view characterAt(std::string_view text, std::size_t offset) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[offset]));
    return text.substr(offset, length < text.size() - offset ? length : text.size() - offset);
}

// The code point of one character as given by characterAt; a malformed one gives U+FFFD.
char32_t decode(std::string_view character);

std::vector<char32_t> decodeAll(std::string_view text);

} // namespace engine::utf8
