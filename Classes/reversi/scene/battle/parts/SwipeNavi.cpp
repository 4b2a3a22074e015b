/*
 * Loads the hint from its ccbi file and keeps at most one on the scene.
 */
#include "reversi/scene/battle/parts/SwipeNavi.h"

#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::battle::parts {

SwipeNavi::~SwipeNavi() { detachSwipeNavi(); }

void SwipeNavi::attachSwipeNavi() {
    detachSwipeNavi();
    // If loading fails, navi_ stays null and the other methods do nothing.
    navi_ = lib::extension::util::readCCBI(DIRECTORY, FILE);
    if (navi_ && scene_) scene_->addChild(navi_.get(), Z_ORDER);
}

void SwipeNavi::setVisible(bool visible) {
    if (navi_) navi_->setVisible(visible);
}

void SwipeNavi::detachSwipeNavi() {
    if (!navi_) return;
    navi_->removeFromParent();
    navi_ = nullptr;
}

} // namespace reversi::scene::battle::parts
