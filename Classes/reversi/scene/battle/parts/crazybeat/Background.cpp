/*
 * Holds at most one background node for the beat scene, taken from the solo or the multiplayer
 * folder, and lays a short white flash over the upper part of the screen on request.
 */
#include "reversi/scene/battle/parts/crazybeat/Background.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include <cmath>

namespace reversi::scene::battle::parts::crazybeat {

Background::~Background() { dettachCrazyBeatBackground(); }

std::string Background::directory(bool multiplayer) {
    return std::string("battle/production/") + (multiplayer ? "multi_beat_wipe" : "crazy_beat_wipe") +
           "/Published-iOS/";
}

void Background::attachCrazyBeatBackground() {
    // Attaching again replaces the old background instead of stacking a second one.
    dettachCrazyBeatBackground();
    node = lib::extension::util::readCCBI(directory(multi), "bg_a.ccbi");
    if (node) scene->addChild(node.get(), Z_BACKGROUND);
}

void Background::dettachCrazyBeatBackground() {
    if (node) node->removeFromParent();
    node = nullptr;
}

void Background::runFlashAnimation() {
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    // The flash reaches from FLASH_BOTTOM to the top: a design height of 1136 gives 1136 - 576 =
    // 560. Fractions are cut off.
    const float height = std::trunc(window.designHeight - FLASH_BOTTOM);
    engine::LayerColor* flash = engine::LayerColor::create({255, 255, 255, FLASH_OPACITY}, window.designWidth, height);
    flash->setPosition({0, FLASH_BOTTOM});
    // The flash removes itself after its fade, so overlapping flashes need no bookkeeping.
    flash->runAction(engine::Sequence::create(engine::FadeOut::create(FLASH_DURATION), engine::RemoveSelf::create()));
    scene->addChild(flash, Z_FLASH);
}

std::vector<std::string> Background::getUseTexturePaths(bool multiplayer) {
    return {directory(multiplayer) + "bg/sprite.png"};
}

} // namespace reversi::scene::battle::parts::crazybeat
