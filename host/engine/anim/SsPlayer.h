#pragma once
// Plays a ".ssba" background animation: one child node per part, posed at every frame, at the file's
// frame rate (see FramePlayer for the clock).
#include <string>
#include <vector>

#include "engine/anim/FramePlayer.h"
#include "engine/anim/SsAnimation.h"
#include "engine/core/Callback.h"

namespace engine {

class SsPlayer : public FramePlayer {
public:
    // Fired when a run that does not loop reaches its last frame.
    using EndCallback = Callback<void(SsPlayer*)>;

    // The animation in `file` (through the search paths), or null and one log line. It starts playing.
    static SsPlayer* create(const std::string& file);
    static SsPlayer* createWithText(const std::string& json, const std::string& source);
    using Node::init;
    bool init(const std::string& json, const std::string& source);

    // Plays from the first frame.
    void play() { restart(); }
    // Shows frame `frame` (clamped to the animation) without changing whether it plays.
    void setFrame(int frame) { jumpTo(frame); }
    float getFps() const { return animation_.fps; }
    void setEndCallback(EndCallback callback) { ended_ = std::move(callback); }
    // The node of part `name`, or null.
    Node* getPart(const std::string& name) const;

    const char* typeName() const override { return "SsPlayer"; }

    SsPlayer() = default;

protected:
    ~SsPlayer() override;
    void showFrame(int frame) override;
    void reachEnd() override;

private:
    SsAnimation animation_;
    std::vector<RefPtr<Node>> partNodes_;
    EndCallback ended_;
};

} // namespace engine
