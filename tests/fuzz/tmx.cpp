// Tile maps: any text gives a map or null, with no GL.
#include "FuzzSupport.h"
#include "engine/tilemap/TMXTiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::TMXTiledMap::createWithXML(fuzz::text(data, size), "");
    fuzz::endFrame();
    return 0;
}
