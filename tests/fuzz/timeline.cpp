// Timelines: any text gives a tree or null.
#include "FuzzSupport.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::RefPtr<engine::TimelineReader> reader(engine::TimelineReader::create());
    reader->readText(fuzz::text(data, size), "fuzz.ccbi");
    reader.reset();
    fuzz::endFrame();
    return 0;
}
