#pragma once
// A flip-book: a list of images shown one after another at a fixed rate (see FramePlayer for the clock).
// The file each image is read from comes from a path generator, which callers may replace at any time
// (another folder or colour of the same effect, say); by default the image names are the paths.
#include <string>
#include <vector>

#include "engine/anim/FramePlayer.h"
#include "engine/core/Callback.h"

namespace engine {

class Sprite;

class AnimationPlayer : public FramePlayer {
public:
    // The file of image `image`, the list's entry `index` (from 0).
    using PathGenerator = Callback<std::string(const std::string& image, int index)>;
    // After every change of image, with the new frame.
    using FrameCallback = Callback<void(AnimationPlayer*, int frame)>;
    // Once a run that does not loop has shown its last image.
    using EndCallback = Callback<void(AnimationPlayer*)>;

    // Shows `images` in order, each for `frameDuration` seconds. Null for an empty list or a duration
    // that is not positive.
    static AnimationPlayer* create(std::vector<std::string> images, float frameDuration, bool loop = false);
    using Node::init;
    bool init(std::vector<std::string> images, float frameDuration, bool loop);

    // `count` names "<prefix><number, zero-padded to digits><suffix>", numbered from `first`.
    static std::vector<std::string> numberedImages(const std::string& prefix, int digits, const std::string& suffix,
                                                   int count, int first = 0);

    // Replaces the generator and shows the current image through it.
    void setPathGenerator(PathGenerator generator);
    // Plays from the first image.
    void play() { restart(); }
    const std::vector<std::string>& getImages() const { return images_; }
    // The file of the image now shown, and the sprite that shows it.
    const std::string& getCurrentPath() const { return currentPath_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setFrameCallback(FrameCallback callback) { frameChanged_ = std::move(callback); }
    void setEndCallback(EndCallback callback) { ended_ = std::move(callback); }

    const char* typeName() const override { return "AnimationPlayer"; }

    AnimationPlayer() = default;

protected:
    ~AnimationPlayer() override;
    void showFrame(int frame) override;
    void reachEnd() override;

private:
    void showPath(int frame);

    std::vector<std::string> images_;
    // Shows the current image; a child, centred in the player.
    RefPtr<Sprite> sprite_;
    PathGenerator generator_;
    FrameCallback frameChanged_;
    EndCallback ended_;
    std::string currentPath_;
};

} // namespace engine
