#pragma once
// The clock of the frame-by-frame players: a frame counter advanced by the node's own per-frame update at
// a fixed frame duration, looping or stopping at the last frame. The scheduler's time scale applies; so
// do the node's pause() and resume(). Frames that one slow tick spans are skipped, never replayed.
#include "engine/scene/Node.h"

namespace engine {

class FramePlayer : public Node {
public:
    // Stops advancing where it stands, and goes on from there.
    void pauseAnimation() { playing_ = false; }
    void resumeAnimation() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int getFrame() const { return frame_; }
    int getFrameCount() const { return frameCount_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    FramePlayer() = default;
    ~FramePlayer() override;

    void initClock(int frameCount, float frameDuration, bool loop);
    // Plays from the first frame.
    void restart();
    // Shows `frame` (clamped) without changing whether the player plays.
    void jumpTo(int frame);
    // Shows `frame`; called at every change of frame.
    virtual void showFrame(int frame) = 0;
    // A run that does not loop has shown its last frame. The player may be removed inside.
    virtual void reachEnd() = 0;

private:
    void moveTo(int frame);

    int frameCount_ = 1;
    float frameDuration_ = 1;
    int frame_ = 0;
    float sinceFrame_ = 0;
    bool playing_ = true;
    bool loop_ = false;
};

} // namespace engine
