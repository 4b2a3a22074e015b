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

// The ranges of the fields as written; a second may be a leap second.
constexpr int MAX_YEAR = 9999;
constexpr int YEAR_DIGITS = 4;
constexpr int FIELD_DIGITS = 2;
constexpr int MONTHS = 12;
constexpr int MAX_DAY = 31;
constexpr int MAX_HOUR = 23;
constexpr int MAX_MINUTE = 59;
constexpr int MAX_SECOND = 61;
constexpr int DECIMAL = 10;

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
            value = value * DECIMAL + (text_[at_++] - '0');
        } while (--width > 0 && value * DECIMAL <= high && digitAhead());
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
    if (!scan.number(0, MAX_YEAR, YEAR_DIGITS, value)) return fields;
    fields.year = value - TM_YEAR_BASE;
    if (!scan.literal('-') || !scan.number(1, MONTHS, FIELD_DIGITS, value)) return fields;
    fields.month = value - 1;
    if (!scan.literal('-') || !scan.number(1, MAX_DAY, FIELD_DIGITS, value)) return fields;
    fields.day = value;
    scan.skipBlanks();
    if (!scan.number(0, MAX_HOUR, FIELD_DIGITS, value)) return fields;
    fields.hour = value;
    if (!scan.literal(':') || !scan.number(0, MAX_MINUTE, FIELD_DIGITS, value)) return fields;
    fields.minute = value;
    if (!scan.literal(':') || !scan.number(0, MAX_SECOND, FIELD_DIGITS, value)) return fields;
    fields.second = value;
    return fields;
}

// The server's own spelling, "YYYY-MM-DD hh:mm:ss" with every field in range, read without the
// general scanner (every row carries times); it gives the same fields. False for anything else.
bool parseExactFields(std::string_view text, Fields& fields) {
    // Where each field and separator stands in the spelling.
    enum At : std::size_t {
        YEAR = 0,
        YEAR_LOW = 2,
        MONTH_DASH = 4,
        MONTH = 5,
        DAY_DASH = 7,
        DAY = 8,
        BLANK = 10,
        HOUR = 11,
        MINUTE_COLON = 13,
        MINUTE = 14,
        SECOND_COLON = 16,
        SECOND = 17,
        LENGTH = 19
    };
    if (text.size() != LENGTH || text[MONTH_DASH] != '-' || text[DAY_DASH] != '-' || text[BLANK] != ' ' ||
        text[MINUTE_COLON] != ':' || text[SECOND_COLON] != ':')
        return false;
    unsigned notDigit = 0;
    const auto digit = [&](std::size_t at) {
        const unsigned value = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        notDigit |= value >= DECIMAL;
        return static_cast<int>(value);
    };
    const auto pair = [&](std::size_t at) { return digit(at) * DECIMAL + digit(at + 1); };
    const int year = pair(YEAR) * DECIMAL * DECIMAL + pair(YEAR_LOW);
    const int month = pair(MONTH), day = pair(DAY), hour = pair(HOUR), minute = pair(MINUTE), second = pair(SECOND);
    if (notDigit || month < 1 || month > MONTHS || day < 1 || day > MAX_DAY || hour > MAX_HOUR || minute > MAX_MINUTE ||
        second > MAX_SECOND)
        return false;
    fields = {year - TM_YEAR_BASE, month - 1, day, hour, minute, second};
    return true;
}

// The calendar repeats every 400 years; its years are counted from March, so that the leap day ends them.
constexpr long long YEARS_PER_ERA = 400;
constexpr long long DAYS_PER_ERA = 146097;
constexpr long long DAYS_PER_YEAR = 365;
constexpr long long LEAP_EVERY = 4;
constexpr long long NO_LEAP_EVERY = 100;
constexpr int FEBRUARY = 2;
constexpr int MARCH = 3;
// From 0000-03-01 to 1970-01-01.
constexpr long long DAYS_TO_EPOCH = 719468;

// Days from March 1st to the first of a month counted from March (0 for March): months of 30.6 days, rounded.
long long daysBeforeMonth(int monthFromMarch) { return (153 * monthFromMarch + 2) / 5; }

// Days from 1970-01-01 to the first of a month of the proleptic Gregorian calendar.
long long daysFromCivil(long long year, int month) {
    year -= month <= FEBRUARY;
    const long long era = (year >= 0 ? year : year - (YEARS_PER_ERA - 1)) / YEARS_PER_ERA;
    const long long yearOfEra = year - era * YEARS_PER_ERA;
    const long long dayOfYear = daysBeforeMonth(month > FEBRUARY ? month - MARCH : month + (MONTHS - MARCH));
    const long long dayOfEra =
        yearOfEra * DAYS_PER_YEAR + yearOfEra / LEAP_EVERY - yearOfEra / NO_LEAP_EVERY + dayOfYear;
    return era * DAYS_PER_ERA + dayOfEra - DAYS_TO_EPOCH;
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
