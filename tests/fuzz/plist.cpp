// Property lists come from downloaded packages: any bytes must give a value or null, never a crash.
#include "FuzzSupport.h"
#include "engine/files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::plist::parse(fuzz::text(data, size), "fuzz");
    return 0;
}
