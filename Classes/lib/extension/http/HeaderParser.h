#pragma once
// The header lines of an answer as a map from name to value. A line counts when it holds ": "; the
// name is what stands before the first one, the value everything after it. Names are matched exactly,
// case included, and a later line of the same name wins.
#include <map>
#include <string>

namespace lib::extension::http {

class HeaderParser {
public:
    // Reads `text` (NUL-terminated; not kept). Lines end at every CR and LF.
    explicit HeaderParser(const char* text);

    // The value of `name`, or "" when no line has that exact name.
    std::string getHeader(const char* name) const;
    std::map<std::string, std::string> getParsedHeader() const { return headers_; }

private:
    void parseLine(const std::string& line);

    std::map<std::string, std::string> headers_;
};

} // namespace lib::extension::http
