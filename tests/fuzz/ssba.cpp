// Background animations: any text parses or reports an error.
#include "FuzzSupport.h"
#include "engine/anim/SsAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string error;
    engine::parseSsAnimation(fuzz::text(data, size), error);
    return 0;
}
