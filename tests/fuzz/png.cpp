// Pictures: any bytes decode to an image or to null.
#include "FuzzSupport.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::Image::createWithData(data, size, "fuzz.png");
    fuzz::endFrame();
    return 0;
}
