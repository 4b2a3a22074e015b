// Property lists come from downloaded packages: any bytes must give a value or null, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::setSink([](engine::log::E_Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    engine::plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
