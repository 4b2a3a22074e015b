/*
 * Plays a unit's waiting animation from numbered frames in a sprite sheet. setUnit() registers the
 * sheet and stores the id, then createAnimation() collects the frames by name and starts the loop,
 * so the calls must come in that order.
 */
#include "reversi/scene/common/unit/UnitSprite.h"

#include <fmt/format.h>

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/render/SpriteFrameCache.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::common::unit {

UnitSprite* UnitSprite::create() { return engine::makeAutoreleased<UnitSprite>(); }

std::string UnitSprite::getUnitPlistName(unsigned id) { return fmt::format("unit/{}/waiting.plist", id); }

// Numbers are padded to two digits: unit 12, frame 3 gives "unit/12_03.png".
std::string UnitSprite::getUnitFrameName(unsigned id, int frame) { return fmt::format("unit/{}_{:02}.png", id, frame); }

void UnitSprite::setUnit(unsigned masterUnitId) {
    masterUnitId_ = masterUnitId;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(getUnitPlistName(masterUnitId));
    setAnchorPoint({0.5f, 0});
    master_ = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(masterUnitId);
}

void UnitSprite::createAnimation() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    animation_ = engine::Animation::create();
    frameCount_ = 0;
    // The first missing number ends the search: with frames 01, 02 and 04 only two are played.
    while (engine::SpriteFrame* frame = frames.findSpriteFrame(getUnitFrameName(masterUnitId_, frameCount_ + 1))) {
        if (frameCount_ == 0) setSpriteFrame(frame);
        animation_->addSpriteFrame(frame);
        ++frameCount_;
    }
    if (frameCount_ == 0) return;
    animation_->setDelayPerUnit(FRAME_SECONDS);
    animation_->setRestoreOriginalFrame(true);
    // Stops the earlier loop, or both would keep changing the sprite's frame.
    if (animate_) stopAction(animate_.get());
    animate_ = engine::RepeatForever::create(engine::Animate::create(animation_.get()));
    runAction(animate_.get());
}

} // namespace reversi::scene::common::unit
