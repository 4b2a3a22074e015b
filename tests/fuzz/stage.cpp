// The game's own stage files from the quest packages: a board layout (a TMX map with its ".key" sidecar)
// and a floor's component list. Any bytes give a layout or none, and a list of pictures or none; each input
// is read as both.
#include <memory>

#include "FuzzSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/extension/MD5.h"
#include "lib/extension/tmx/TmxHelper.h"

namespace {

using lib::TiledMapEditor::TiledMapEditorInfo;

constexpr const char* LAYOUT = "1.tmx";
constexpr const char* COMPONENTS = "tmx_component.plist";

std::string floorFolder() { return fuzz::folder() + "floor/"; }

void readLayout(const std::string& bytes) {
    fuzz::writeFile(floorFolder() + LAYOUT, bytes);
    fuzz::writeFile(floorFolder() + LAYOUT + ".key", lib::extension::md5(bytes));
    // As the board loads it: the sidecar checked first.
    auto layout = std::make_unique<TiledMapEditorInfo>();
    layout->SetBasePath(floorFolder());
    if (!layout->LoadFile(floorFolder() + LAYOUT)) return;
    // What the board and its view ask of a layout, every variable block removed in turn.
    for (unsigned x = 0; x < TiledMapEditorInfo::GRID; ++x)
        for (unsigned y = 0; y < TiledMapEditorInfo::GRID; ++y) {
            layout->GetCell(x, y);
            layout->EraseCellOnBlockVarLayer(x, y);
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    readLayout(bytes);
    fuzz::writeFile(floorFolder() + COMPONENTS, bytes);
    lib::extension::tmx::TmxHelper::getTexturePathListFromPlist(floorFolder() + COMPONENTS, LAYOUT);
    fuzz::endFrame();
    return 0;
}
