#include "lib/extension/http/HeaderParser.h"

#include <cstring>

namespace lib::extension::http {

namespace {
constexpr const char* SEPARATOR = ": ";
constexpr const char* LINE_ENDS = "\r\n";
} // namespace

HeaderParser::HeaderParser(const char* text) {
    if (!text) return;
    const std::string all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find_first_of(LINE_ENDS, start);
        const std::size_t stop = end == std::string::npos ? all.size() : end;
        if (stop > start) parseLine(all.substr(start, stop - start));
        start = stop + 1;
    }
}

void HeaderParser::parseLine(const std::string& line) {
    const std::size_t at = line.find(SEPARATOR);
    if (at == std::string::npos) return; // the status line, or a line of no header
    headers_[line.substr(0, at)] = line.substr(at + std::strlen(SEPARATOR));
}

std::string HeaderParser::getHeader(const char* name) const {
    const auto found = headers_.find(name ? name : "");
    return found == headers_.end() ? std::string() : found->second;
}

} // namespace lib::extension::http
