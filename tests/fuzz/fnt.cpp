// Bitmap fonts: any text gives a font or null with one log line.
#include "FuzzSupport.h"
#include "engine/text/BMFontConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::BMFontConfiguration::createWithText(fuzz::text(data, size), "fuzz.fnt", "");
    fuzz::endFrame();
    return 0;
}
