#include "lib/extension/particle/CustomParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/tilemap/FilePaths.h"

namespace lib::extension {

CustomParticleSystem* CustomParticleSystem::create(const std::string& file) {
    return engine::makeAutoreleased<CustomParticleSystem>(file);
}

bool CustomParticleSystem::initWithFileAndCustomize(const std::string& file) {
    const engine::Value top = engine::plist::readFile(file);
    if (top.isNull()) return false; // the reader has logged it
    if (top.getType() != engine::Value::E_Type::Map) {
        engine::log::error("particle file {}: not a dictionary", file);
        return false;
    }
    if (!init(top.asValueMap(), engine::paths::directoryOf(file), file)) return false;
    // A finite effect cleans up after itself; an endless one is its owner's to remove.
    if (getDuration() > 0) setAutoRemoveOnFinish(true);
    return true;
}

} // namespace lib::extension
