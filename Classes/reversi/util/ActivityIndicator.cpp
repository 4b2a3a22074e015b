/*
 * Collects the numbered frames of a sprite sheet into an endless animation and starts it on a new
 * image view or sprite.
 */
#include "reversi/util/ActivityIndicator.h"

#include <fmt/format.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"

namespace reversi::util {

// Number 3 gives "ccactivityindicator_03.png"; the width is a minimum, so 100 keeps its three
// digits.
std::string ActivityIndicator::frameName(int n) { return fmt::format("{}{:02}.png", FRAME_PREFIX, n); }

engine::Action* ActivityIndicator::createActivityIndicatorAction() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // The sheet has to be in the cache before frames are looked up by name.
    cache.addSpriteFramesWithFile(SHEET);
    std::vector<engine::SpriteFrame*> frames;
    // Stops at the first gap: with 01, 02 and 04 present, only two frames are used.
    for (int n = 1; engine::SpriteFrame* frame = cache.findSpriteFrame(frameName(n)); ++n) frames.push_back(frame);
    if (frames.empty()) return nullptr;
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, FRAME_SECONDS);
    animation->setRestoreOriginalFrame(true);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

engine::ui::ImageView* ActivityIndicator::createActivityIndicatorImageView() {
    engine::Action* spin = createActivityIndicatorAction();
    engine::ui::ImageView* view = engine::ui::ImageView::create(frameName(1));
    // The action is run on the inner renderer, and only if that is a sprite, since the animation
    // swaps sprite frames.
    if (spin && view && dynamic_cast<engine::Sprite*>(view->getVirtualRenderer()))
        view->getVirtualRenderer()->runAction(spin);
    return view;
}

engine::Sprite* ActivityIndicator::createActivityIndicatorSprite() {
    // Comes first because it also loads the sheet that the next line takes its frame from.
    engine::Action* spin = createActivityIndicatorAction();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName(1));
    if (spin && sprite) sprite->runAction(spin);
    return sprite;
}

} // namespace reversi::util
