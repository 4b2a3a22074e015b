/*
 * Turns the pieces of text cut out by characterAt into code points, with U+FFFD standing in where
 * the bytes do not fit the length their lead byte announces.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr unsigned char CONTINUATION_MASK = 0x3F;
constexpr unsigned char CONTINUATION_TAG = 0x80;
constexpr int CONTINUATION_BITS = 6;
// The payload bits of a lead byte, by sequence length.
constexpr unsigned char LEAD_MASKS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
} // namespace

char32_t decode(std::string_view character) {
    if (character.empty()) return REPLACEMENT;
    const auto lead = static_cast<unsigned char>(character[0]);
    const std::size_t length = sequenceLength(lead);
    // A sequence cut short by the end of the text is smaller than its lead byte promises, and a
    // lone byte from 0x80 up is not ASCII.
    if (length != character.size() || (length == 1 && lead >= CONTINUATION_TAG)) return REPLACEMENT;
    char32_t code = lead & LEAD_MASKS[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(character[i]);
        if ((next & ~CONTINUATION_MASK) != CONTINUATION_TAG) return REPLACEMENT;
        // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        code = (code << CONTINUATION_BITS) | (next & CONTINUATION_MASK);
    }
    return code;
}

std::vector<char32_t> decodeAll(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = characterAt(text, i);
        codes.push_back(decode(character));
        // At least one byte long here, so the loop always advances.
        i += character.size();
    }
    return codes;
}

} // namespace engine::utf8
