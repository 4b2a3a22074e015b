#include "lib/orm/Util.h"

#include <sys/stat.h>

#include <cstdio>

namespace lib::orm {

namespace {

constexpr long long SECONDS_PER_DAY = 86400;
constexpr long long SECONDS_PER_HOUR = 3600;
constexpr long long SECONDS_PER_MINUTE = 60;
// Japan Standard Time is UTC+9 all year round.
constexpr long long JAPAN_OFFSET_SECONDS = 9 * SECONDS_PER_HOUR;
constexpr int TM_YEAR_BASE = 1900;

// The broken-down fields that the pattern fills, each zero until parsed (tm's conventions).
struct Fields {
    int year = 0;  // since 1900
    int month = 0; // 0-11
    int day = 0;   // day of month; 0 is the day before the 1st
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    // A number of 1 to `width` digits after optional blanks, within [low, high].
    bool number(int low, int high, int width, int& out) {
        skipBlanks();
        if (!digitAhead()) return false;
        int value = 0;
        do {
            value = value * 10 + (text_[at_++] - '0');
        } while (--width > 0 && value * 10 <= high && digitAhead());
        if (value < low || value > high) return false;
        out = value;
        return true;
    }
    bool literal(char expected) { return at_ < text_.size() && text_[at_++] == expected; }
    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || (text_[at_] >= '\t' && text_[at_] <= '\r'))) ++at_;
    }

private:
    bool digitAhead() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

// "%Y-%m-%d %H:%M:%S": each field is stored once it parsed and passed its range.
Fields parseFields(std::string_view text) {
    Fields fields;
    Scanner scan(text);
    int value = 0;
    if (!scan.number(0, 9999, 4, value)) return fields;
    fields.year = value - TM_YEAR_BASE;
    if (!scan.literal('-') || !scan.number(1, 12, 2, value)) return fields;
    fields.month = value - 1;
    if (!scan.literal('-') || !scan.number(1, 31, 2, value)) return fields;
    fields.day = value;
    scan.skipBlanks();
    if (!scan.number(0, 23, 2, value)) return fields;
    fields.hour = value;
    if (!scan.literal(':') || !scan.number(0, 59, 2, value)) return fields;
    fields.minute = value;
    if (!scan.literal(':') || !scan.number(0, 61, 2, value)) return fields;
    fields.second = value;
    return fields;
}

// The server's own spelling, "YYYY-MM-DD hh:mm:ss" with every field in range, read without the
// general scanner (every row carries times); it gives the same fields. False for anything else.
bool parseExactFields(std::string_view text, Fields& fields) {
    constexpr std::size_t LENGTH = 19;
    if (text.size() != LENGTH || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    unsigned notDigit = 0;
    const auto digit = [&](std::size_t at) {
        const unsigned value = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        notDigit |= value > 9;
        return static_cast<int>(value);
    };
    const auto pair = [&](std::size_t at) { return digit(at) * 10 + digit(at + 1); };
    const int year = pair(0) * 100 + pair(2);
    const int month = pair(5), day = pair(8), hour = pair(11), minute = pair(14), second = pair(17);
    if (notDigit || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 61)
        return false;
    fields = {year - TM_YEAR_BASE, month - 1, day, hour, minute, second};
    return true;
}

// Days from 1970-01-01 to the first of a month of the proleptic Gregorian calendar.
long long daysFromCivil(long long year, int month) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

long long Util::getTimestampFromFormatString(const char* text) {
    return getTimestampFromFormatString(std::string_view(text ? text : ""));
}

long long Util::getTimestampFromFormatString(std::string_view text) {
    Fields fields;
    if (!parseExactFields(text, fields)) fields = parseFields(text);
    const long long days = daysFromCivil(fields.year + TM_YEAR_BASE, fields.month + 1) + fields.day - 1;
    const long long seconds =
        days * SECONDS_PER_DAY + fields.hour * SECONDS_PER_HOUR + fields.minute * SECONDS_PER_MINUTE + fields.second;
    return seconds - JAPAN_OFFSET_SECONDS;
}

long long Util::getFileSize(const char* path) {
    struct stat status {};
    if (path == nullptr || ::stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 0;
    long long size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::fclose(file);
    return size > 0 ? size : 0;
}

} // namespace lib::orm
