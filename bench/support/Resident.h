#pragma once
// The bench process's memory as the kernel counts it.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench_support {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return 0;
}

// The resident set now.
inline long residentKilobytes() { return statusKilobytes("VmRSS"); }

} // namespace bench_support
