#pragma once
// Helpers shared by the records: the server's time text and file sizes.
#include <string_view>

namespace lib::orm {

class Util {
public:
    // Seconds since the epoch of a "%Y-%m-%d %H:%M:%S" text in Japan time. Parsing stops at the
    // first field that does not match; the fields it did not reach count as zero (so "" is
    // 1899-12-31 00:00:00 Japan time). Never depends on the process's time zone.
    static long long getTimestampFromFormatString(const char* text);
    static long long getTimestampFromFormatString(std::string_view text);

    // The size in bytes of a regular file; 0 when it is missing, unreadable or not a regular file
    // (a pipe or a device would block or never end).
    static long long getFileSize(const char* path);
};

} // namespace lib::orm
