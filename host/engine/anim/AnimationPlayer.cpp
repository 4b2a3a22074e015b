/*
 * Shows a list of images through one child sprite, with FramePlayer deciding when the frame
 * changes. Each change arrives at showFrame(), which has showPath() turn the image name into a
 * path and put the picture up, and then tells the frame callback. init() and setPathGenerator()
 * use showPath() directly, so they refresh the picture without a callback.
 */
#include "engine/anim/AnimationPlayer.h"

#include <fmt/format.h>

#include <cassert>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

AnimationPlayer* AnimationPlayer::create(std::vector<std::string> images, float frameDuration, bool loop) {
    return makeAutoreleased<AnimationPlayer>(std::move(images), frameDuration, loop);
}

bool AnimationPlayer::init(std::vector<std::string> images, float frameDuration, bool loop) {
    // The negated comparison also refuses a NaN duration.
    if (!Node::init() || images.empty() || !(frameDuration > 0)) return false;
    images_ = std::move(images);
    sprite_ = Sprite::create();
    addChild(sprite_);
    initClock(static_cast<int>(images_.size()), frameDuration, loop);
    // Has to be set before the first showPath(), which calls it.
    generator_ = [](const std::string& image, int) { return image; };
    showPath(0);
    return true;
}

std::vector<std::string> AnimationPlayer::numberedImages(const std::string& prefix, int digits,
                                                         const std::string& suffix, int count, int first) {
    std::vector<std::string> images;
    // Prefix "run_", 3 digits, suffix ".png", count 2 and first 9 give "run_009.png" and
    // "run_010.png". The width is a minimum: longer numbers are not cut.
    for (int i = 0; i < count; ++i) images.push_back(fmt::format("{}{:0{}}{}", prefix, first + i, digits, suffix));
    return images;
}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::setPathGenerator(PathGenerator generator) {
    assert(generator);
    generator_ = std::move(generator);
    showPath(getFrame());
}

void AnimationPlayer::showPath(int frame) {
    currentPath_ = generator_(images_[static_cast<std::size_t>(frame)], frame);
    // A frame or a file; one that cannot be found (logged) leaves the last picture up.
    if (SpriteFrame* cached = SpriteFrameCache::getInstance().findSpriteFrame(currentPath_)) {
        sprite_->setSpriteFrame(cached);
    } else if (Texture2D* texture = TextureCache::getInstance().addImage(currentPath_)) {
        sprite_->setTexture(texture);
        sprite_->setTextureRect({{0, 0}, texture->getContentSize()});
    }
    // The player takes on the size of the current picture, so its content size may change from
    // frame to frame, and the sprite has to be centred again each time.
    setContentSize(sprite_->getContentSize());
    sprite_->setPosition(sprite_->getContentSize().width / 2, sprite_->getContentSize().height / 2);
}

void AnimationPlayer::showFrame(int frame) {
    showPath(frame);
    // A copy: the callback may replace itself.
    const FrameCallback changed = frameChanged_;
    changed(this, frame);
}

void AnimationPlayer::reachEnd() {
    const EndCallback ended = ended_;
    ended(this);
}

} // namespace engine
