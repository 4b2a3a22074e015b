/*
 * Builds one named node from a settings file, with a child for each numbered animation that could
 * be read.
 */
#include "reversi/scene/system/WallPainting.h"

#include "engine/files/PropertyList.h"
#include "engine/scene/Node.h"
#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::system {

engine::Node* WallPainting::create() {
    engine::Node* painting = engine::Node::create();
    painting->setName(NODE_NAME);
    const engine::Value settings = engine::plist::readFile(std::string(DIRECTORY) + SETTINGS_FILE);
    // Settings that are not a map count as 0, which gives an empty node and not null.
    const int count = settings.getType() == engine::Value::E_Type::Map ? settings[COUNT_KEY].asInt() : 0;
    // Numbering starts at 1: a count of 3 asks for 1.ccbi, 2.ccbi and 3.ccbi. One that gives null
    // is skipped and the rest still load.
    for (int i = 1; i <= count; ++i)
        if (engine::Node* animation = lib::extension::util::readCCBI(ANIMATION_DIRECTORY, std::to_string(i) + ".ccbi"))
            painting->addChild(animation);
    return painting;
}

} // namespace reversi::scene::system
