#pragma once
// The ground of the beat scene (solo or multiplayer) and its flash on a hit of the strongest element.
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <string>
#include <vector>

namespace reversi::scene::battle::parts::crazybeat {

class Background {
public:
    static constexpr int Z_BACKGROUND = -2147483647 - 1;
    static constexpr int Z_FLASH = 100;
    static constexpr float FLASH_BOTTOM = 576.0f;
    static constexpr uint8_t FLASH_OPACITY = 76;
    static constexpr float FLASH_DURATION = 1.0f / 3.0f;

    Background(mode::CrazyBeat* owner, bool multiplayer) : scene(owner), multi(multiplayer) {}
    ~Background();

    // "battle/production/" + the solo or multiplayer wipe folder + "/Published-iOS/".
    static std::string directory(bool multi);
    void attachCrazyBeatBackground();
    void dettachCrazyBeatBackground();
    void runFlashAnimation();
    static std::vector<std::string> getUseTexturePaths(bool multi);
    engine::Node* getNode() const { return node.get(); }

private:
    mode::CrazyBeat* scene; // not owned
    bool multi;
    engine::RefPtr<engine::Node> node;
};

} // namespace reversi::scene::battle::parts::crazybeat
