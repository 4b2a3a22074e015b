/*
 * Draws a line with a knob whose position stands for a percentage. setScrollBar creates both
 * sprites, loads their pictures, turns the node if needed and places the knob; until it has run,
 * the load methods do nothing. setPercent measures the line and moves the knob.
 */
#include "reversi/scene/common/parts/ScrollBar.h"

#include "engine/render/SpriteFrameCache.h"

namespace reversi::scene::common::parts {

namespace {
constexpr float UPRIGHT_DEGREES = -90;
// The middle of the line's right end lies on the node's origin, so knob positions run from minus
// the length up to 0.
const engine::Vec2 BAR_ANCHOR{1, 0.5f};

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}
} // namespace

ScrollBar* ScrollBar::create() { return engine::makeAutoreleased<ScrollBar>(); }

void ScrollBar::setScrollBar(int32_t alignType) {
    bar_ = engine::Scale9Sprite::create();
    knob_ = engine::Sprite::create();
    loadBarTexture(BAR_FILE, static_cast<int32_t>(E_TextureType::File));
    loadSliderTexture(KNOB_FILE, static_cast<int32_t>(E_TextureType::File));
    if (alignType == static_cast<int32_t>(E_AlignType::Vertical)) setRotation(UPRIGHT_DEGREES);
    bar_->setAnchorPoint(BAR_ANCHOR);
    length_ = bar_->getContentSize().width;
    addChild(bar_);
    addChild(knob_);
    setPercent(FULL_PERCENT);
}

void ScrollBar::loadBarTexture(const std::string& path, int32_t textureType) {
    if (!bar_ || path.empty()) return;
    if (textureType == static_cast<int32_t>(E_TextureType::File)) {
        engine::RefPtr<engine::Scale9Sprite> loaded = engine::Scale9Sprite::create(path);
        // The loaded sprite only supplies its frame; bar_ stays the same object and so keeps its
        // place in the tree.
        if (loaded) bar_->initWithSpriteFrame(loaded->getSpriteFrame());
    } else if (textureType == static_cast<int32_t>(E_TextureType::SpriteFrame)) {
        if (engine::SpriteFrame* frame = frameNamed(path)) bar_->initWithSpriteFrame(frame);
    }
}

void ScrollBar::loadSliderTexture(const std::string& path, int32_t textureType) {
    if (!knob_ || path.empty()) return;
    if (textureType == static_cast<int32_t>(E_TextureType::File)) {
        engine::RefPtr<engine::Sprite> loaded = engine::Sprite::create(path);
        if (loaded) knob_->setSpriteFrame(loaded->getSpriteFrame());
    } else if (textureType == static_cast<int32_t>(E_TextureType::SpriteFrame)) {
        if (engine::SpriteFrame* frame = frameNamed(path)) knob_->setSpriteFrame(frame);
    }
}

void ScrollBar::setPercent(int32_t percent) {
    // Measured again because loadBarTexture may have changed the picture; loading alone does not
    // move the knob.
    if (bar_) length_ = bar_->getContentSize().width;
    // With a length of 200, 25 percent gives 50 - 200 = -150. The value is not clamped: 110
    // percent gives 20, past the right end.
    if (knob_) knob_->setPosition({length_ * static_cast<float>(percent) / FULL_PERCENT - length_, 0});
    percent_ = percent;
}

} // namespace reversi::scene::common::parts
