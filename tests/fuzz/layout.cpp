// Widget layouts: any text gives a widget tree or null.
#include "FuzzSupport.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Widget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::ui::LayoutReader::createWidgetFromString(fuzz::text(data, size), "fuzz.json");
    fuzz::endFrame();
    return 0;
}
