/*
 * Turns elapsed time into frame numbers: update() collects time, takes out the whole frame
 * durations and hands the new frame to moveTo(), which calls showFrame() only if the number
 * differs. Subclasses call initClock() first, as the divisions rely on its values.
 */
#include "engine/anim/FramePlayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

FramePlayer::~FramePlayer() = default;

void FramePlayer::initClock(int frameCount, float frameDuration, bool loop) {
    assert(frameCount > 0 && frameDuration > 0);
    frameCount_ = frameCount;
    frameDuration_ = frameDuration;
    loop_ = loop;
}

void FramePlayer::restart() {
    playing_ = true;
    sinceFrame_ = 0;
    moveTo(0);
}

void FramePlayer::jumpTo(int frame) {
    sinceFrame_ = 0;
    moveTo(std::clamp(frame, 0, frameCount_ - 1));
}

void FramePlayer::moveTo(int frame) {
    if (frame == frame_) return;
    // Stored first, so that getFrame() already gives the new frame inside showFrame().
    frame_ = frame;
    showFrame(frame);
}

void FramePlayer::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void FramePlayer::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void FramePlayer::update(float dt) {
    if (!playing_) return;
    sinceFrame_ += dt;
    // With a frame duration of 0.25, 0.6 seconds collected advance two frames and leave 0.1 for
    // the next update.
    const int advance = static_cast<int>(std::floor(sinceFrame_ / frameDuration_));
    if (advance == 0) return;
    sinceFrame_ -= static_cast<float>(advance) * frameDuration_;
    const int last = frameCount_ - 1;
    if (loop_) {
        moveTo((frame_ + advance) % frameCount_);
        return;
    }
    if (frame_ + advance < last) {
        moveTo(frame_ + advance);
        return;
    }
    RefPtr<FramePlayer> keep(this); // the end may remove the player
    moveTo(last);
    // Cleared before reachEnd(), so that a restart() made in there keeps the player playing.
    playing_ = false;
    reachEnd();
}

} // namespace engine
