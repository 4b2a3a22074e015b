#include <functional>
#include <random>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/StageFixture.h"

namespace engine::stage_test {
namespace {

// Random trees of actions whose calls stop actions, remove nodes, start actions with the same tag and
// fast-forward others, all inside the action pass. Nothing may crash, leak or touch freed memory.
class ActionStress : public StageTest {
protected:
    static constexpr int NODES = 24;
    static constexpr int FRAMES = 240;
    static constexpr int TAGS = 3;
    static constexpr int DEPTH = 3;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float seconds() { return std::uniform_real_distribution<float>(0, 0.2f)(random_) * static_cast<float>(pick(2)); }

    // A call that does one disruptive thing to a random node.
    FiniteTimeAction* mischief() {
        return CallFuncN::create([this](Node* self) {
            ++calls_;
            Node* victim = nodes_.empty() ? self : nodes_[static_cast<std::size_t>(pick(int(nodes_.size())))].get();
            switch (pick(6)) {
            case 0: self->removeFromParent(); break;
            case 1: victim->stopAllActions(); break;
            case 2: victim->stopActionByTag(pick(TAGS)); break;
            case 3: victim->runAction(tree(DEPTH))->setTag(pick(TAGS)); break;
            case 4:
                if (Action* running = victim->getActionByTag(pick(TAGS))) running->step(10000000);
                break;
            default: victim->removeFromParentAndCleanup(pick(2) == 0); break;
            }
        });
    }

    FiniteTimeAction* tree(int depth) {
        const int kind = depth <= 0 ? pick(3) : pick(8);
        switch (kind) {
        case 0: return mischief();
        case 1: return MoveBy::create(seconds(), Vec2(1, 1));
        case 2: return FadeTo::create(seconds(), static_cast<uint8_t>(pick(256)));
        case 3: return Sequence::create(tree(depth - 1), tree(depth - 1), tree(depth - 1));
        case 4: return Spawn::create(tree(depth - 1), tree(depth - 1));
        case 5: return Repeat::create(tree(depth - 1), static_cast<unsigned>(1 + pick(3)));
        case 6: return EaseBackOut::create(static_cast<ActionInterval*>(Sequence::create(tree(depth - 1))));
        default: return Sequence::create(DelayTime::create(seconds()), mischief(), RemoveSelf::create());
        }
    }

    std::mt19937 random_{20261228};
    std::vector<RefPtr<Node>> nodes_;
    int calls_ = 0;
};

TEST_F(ActionStress, RandomDisruptionInsideCallbacksStaysSound) {
    const int before = Ref::liveCount();
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (frame % 10 == 0) {
            nodes_.clear();
            for (int i = 0; i < NODES; ++i) {
                Node* node = staged();
                nodes_.emplace_back(node);
                node->runAction(tree(DEPTH))->setTag(pick(TAGS));
                if (pick(3) == 0) node->runAction(RepeatForever::create(RotateBy::create(0.1f, 1)));
            }
        }
        frames(1);
    }
    EXPECT_GT(calls_, 100);
    nodes_.clear();
    scene_->removeAllChildren();
    // Nodes taken off without clean-up keep their actions, which keep them: that is what lets a node be
    // re-parented with its animation running. Dropping every action frees them.
    Director::instance().getActionManager().removeAllActions();
    frames(1);
    AutoreleasePool::current().clear();
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
} // namespace engine::stage_test
