#pragma once
// The wall painting behind the first-start screens and the start-up: as many animation files as its
// settings file names, under one node.
#include <string>

namespace engine {
class Node;
}

namespace reversi::scene::system {

class WallPainting {
public:
    static constexpr const char* DIRECTORY = "ui/background/wall_painting/";
    static constexpr const char* SETTINGS_FILE = "file.plist";
    static constexpr const char* COUNT_KEY = "ccbi_num";
    static constexpr const char* ANIMATION_DIRECTORY = "ui/background/wall_painting/Published-iOS/";
    static constexpr const char* NODE_NAME = "wall_painting";
    static constexpr int Z_ORDER = -1;

    // A new node holding animations 1 to "ccbi_num" (none for 0 or a missing file).
    static engine::Node* create();
};

} // namespace reversi::scene::system
