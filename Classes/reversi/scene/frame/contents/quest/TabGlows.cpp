/*
 * Keeps one glow node for each added tab: add loads and places it, follow moves it and sets its
 * visibility, and clear detaches it and empties the list.
 */
#include "reversi/scene/frame/contents/quest/TabGlows.h"

#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::quest {

void TabGlows::add(engine::ui::Widget* tab, engine::Node* screen) {
    if (!tab || !screen) return;
    engine::Node* glow = lib::extension::util::readCCBI(DIRECTORY, FILE);
    if (!glow) return;
    glow->setPosition(screen->convertToNodeSpace(tab->convertToWorldSpaceAR({0, 0})));
    screen->addChild(glow);
    pairs_.emplace_back(tab, glow);
}

void TabGlows::clear() {
    for (auto& [tab, glow] : pairs_)
        if (glow) glow->removeFromParent();
    pairs_.clear();
}

void TabGlows::follow(engine::Node* screen) {
    const engine::Size size = designScreenSize();
    for (auto& [tab, glow] : pairs_) {
        if (!tab || !glow) continue;
        const engine::Vec2 world = tab->convertToWorldSpaceAR({0, 0});
        glow->setPosition(screen->convertToNodeSpace(world));
        // Only the tab's anchor point is tested, edges included: with a width of 640, x = 640
        // still shows the glow and x = 641 hides it.
        glow->setVisible(world.x >= 0 && world.y >= 0 && world.x <= size.width && world.y <= size.height);
    }
}

} // namespace reversi::scene::frame::contents::quest
