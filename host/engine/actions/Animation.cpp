/*
 * Builds and copies frame lists, keeping the sum of their delay units in step as frames are added.
 */
#include "engine/actions/Animation.h"

namespace engine {

Animation* Animation::create() { return makeAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // The copy gets its own list but shares the sprite frames in it, so later additions to one
    // list leave the other alone.
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->totalDelayUnits_ = totalDelayUnits_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // A null frame is dropped before its delay is counted, so the total matches the list.
    if (!frame) return;
    frames_.push_back({frame, delayUnits});
    totalDelayUnits_ += delayUnits;
}

} // namespace engine
