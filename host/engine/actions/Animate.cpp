/*
 * Turns the progress of an interval action into the sprite frame that is due. Start times are
 * worked out once, in init, as shares of a loop; update splits progress into a loop number and a
 * position within that loop, then moves a cursor forward through the start times. Cursor and loop
 * count are reset at each start, so the action can run again.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    assert(animation && "animating with no animation");
    if (!animation) return false;
    animation_ = animation;
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (const Animation::Frame& frame : animation->getFrames()) {
        // Delays of 1, 1 and 2 units give starts 0, 0.25 and 0.5.
        starts_.push_back(total > 0 ? units / total : 0);
        units += frame.delayUnits;
    }
    return initWithDuration(animation->getDuration() * static_cast<float>(std::max(animation->getLoops(), 1u)));
}

Animate* Animate::clone() const { return create(animation_->clone()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    nextFrame_ = 0;
    loopsDone_ = 0;
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::show(std::size_t index) {
    SpriteFrame* frame = animation_->getFrames()[index].spriteFrame.get();
    if (!sprite_->isFrameDisplayed(frame)) sprite_->setSpriteFrame(frame);
}

void Animate::update(float t) {
    const std::size_t count = starts_.size();
    if (!sprite_ || count == 0) return;
    // At t = 1 the split below would open a loop past the last one and show the first frame again.
    if (t >= 1) {
        show(count - 1);
        return;
    }
    const unsigned loops = std::max(animation_->getLoops(), 1u);
    // With 2 loops, t = 0.75 gives 1.5: loop 1, halfway through.
    const float inLoops = std::max(t, 0.0f) * static_cast<float>(loops);
    const auto loop = static_cast<unsigned>(inLoops);
    if (loop > loopsDone_) {
        loopsDone_ = loop;
        nextFrame_ = 0;
    }
    const float within = inLoops - static_cast<float>(loop);
    // Frames passed over in one long step are skipped; the latest due one shows.
    std::size_t due = count;
    while (nextFrame_ < count && starts_[nextFrame_] <= within) due = nextFrame_++;
    if (due < count) show(due);
}

} // namespace engine
