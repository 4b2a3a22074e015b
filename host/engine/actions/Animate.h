#pragma once
// Plays an animation on a sprite: each frame appears when its share of the loop has passed. On any other
// node it does nothing.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

protected:
    ~Animate() override = default;

private:
    void show(std::size_t index);

    RefPtr<Animation> animation_;
    // Where each frame starts within a loop, as a share of it.
    std::vector<float> starts_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    std::size_t nextFrame_ = 0;
    unsigned loopsDone_ = 0;
};

} // namespace engine
