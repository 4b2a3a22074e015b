#include "engine/anim/AnimationPlayer.h"

#include <fmt/format.h>

#include <cassert>

namespace engine {

AnimationPlayer* AnimationPlayer::create(std::vector<std::string> images, float frameDuration, bool loop) {
    return makeAutoreleased<AnimationPlayer>(std::move(images), frameDuration, loop);
}

bool AnimationPlayer::init(std::vector<std::string> images, float frameDuration, bool loop) {
    if (!Node::init() || images.empty() || !(frameDuration > 0)) return false;
    images_ = std::move(images);
    initClock(static_cast<int>(images_.size()), frameDuration, loop);
    generator_ = [](const std::string& image, int) { return image; };
    showPath(0);
    return true;
}

std::vector<std::string> AnimationPlayer::numberedImages(const std::string& prefix, int digits,
                                                         const std::string& suffix, int count, int first) {
    std::vector<std::string> images;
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
    // TODO(seam): show currentPath_ on the player's sprite once sprites exist.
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
