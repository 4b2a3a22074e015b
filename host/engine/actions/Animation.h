#pragma once
// A frame animation: sprite frames, each shown for its number of delay units, `loops` times over.
// With `restoreOriginalFrame` the sprite gets back the frame it showed before, once the animation ends
// or is stopped.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    static Animation* create();
    // Every frame one unit of `delayPerUnit` seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
    Animation* clone() const;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }

protected:
    ~Animation() override = default;

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
