/*
 * Splits a request body into key and value pairs and undoes the escapes in each half, giving up on
 * the whole body at the first bad pair. The pairs keep their order and their duplicates: find
 * stops at the first match, while the deck commit walks the full list.
 */
#include "server/FormBody.h"

namespace server {

namespace {

constexpr char SEPARATOR = '&';
constexpr char ASSIGN = '=';
constexpr std::size_t ESCAPE_LENGTH = 3;

// The byte that an escape stands for (hex digits in either case), or 0 for any other escape.
char escaped(std::string_view escape) {
    // An escape cut short by the end of the text fails the length test. The 0 is free to mean
    // failure because no accepted escape decodes to it.
    if (escape.size() != ESCAPE_LENGTH || escape[1] != '2') return 0;
    switch (escape[2]) {
    case '5': return '%';
    case '6': return '&';
    case 'B':
    case 'b': return '+';
    default: return 0;
    }
}

// Undoes the client's three escapes; nothing for any other "%".
std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at];
            continue;
        }
        const char byte = escaped(text.substr(at, ESCAPE_LENGTH));
        if (byte == 0) return std::nullopt;
        plain += byte;
        // Passes two characters, and the loop's own step passes the third, so "a%26b" becomes
        // "a&b".
        at += ESCAPE_LENGTH - 1;
    }
    return plain;
}

} // namespace

std::optional<FormBody> FormBody::decode(std::string_view body) {
    if (body.empty() || body.back() != SEPARATOR) return std::nullopt;
    FormBody form;
    std::size_t start = 0;
    while (start < body.size()) {
        // Never npos, because the body is known to end in the separator.
        const std::size_t end = body.find(SEPARATOR, start);
        const std::string_view pair = body.substr(start, end - start);
        // Only the first "=" splits the pair: "a=b=c&" gives the key "a" and the value "b=c".
        const std::size_t assign = pair.find(ASSIGN);
        if (assign == std::string_view::npos || assign == 0) return std::nullopt;
        // Unescaping comes after the split, so an escaped "&" stays inside its value.
        auto key = unescape(pair.substr(0, assign));
        auto value = unescape(pair.substr(assign + 1));
        if (!key || !value) return std::nullopt;
        form.pairs_.emplace_back(std::move(*key), std::move(*value));
        start = end + 1;
    }
    return form;
}

// The pointer leads into pairs_, so it is valid only while this form lives and is not assigned to.
const std::string* FormBody::find(std::string_view key) const {
    for (const auto& [name, value] : pairs_)
        if (name == key) return &value;
    return nullptr;
}

std::string FormBody::value(std::string_view key, std::string_view fallback) const {
    const std::string* found = find(key);
    return found ? *found : std::string(fallback);
}

} // namespace server
