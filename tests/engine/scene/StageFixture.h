#pragma once
// A running scene on a fresh director, and frames stepped by hand.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::stage_test {

class StageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.0f;

    void SetUp() override {
        Director::reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override { Director::reset(); }

    // A node on the stage.
    Node* staged() {
        Node* node = Node::create();
        scene_->addChild(node);
        return node;
    }
    static void frames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(dt);
    }

    Scene* scene_ = nullptr;
};

// Counts its own destruction, for lifetime checks.
class Tracked : public Node {
public:
    static Tracked* create(bool* destroyed) {
        Tracked* node = makeAutoreleased<Tracked>();
        node->destroyed_ = destroyed;
        return node;
    }

protected:
    ~Tracked() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

} // namespace engine::stage_test
