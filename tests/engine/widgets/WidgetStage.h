#pragma once
// A running scene with a touch group, and a finger that touches through the real dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"

namespace engine::ui::testing {

constexpr float FRAME = 1.0f / 60;

class WidgetStage : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        group = TouchGroup::create();
        scene->addChild(group);
    }
    void TearDown() override {
        scene = nullptr;
        group = nullptr;
        Director::reset();
    }

    TouchDispatcher& touches() { return Director::instance().getTouchDispatcher(); }
    void press(Vec2 at, int id = 0) { touches().touchBegan(id, at); }
    void drag(Vec2 to, int id = 0) { touches().touchMoved(id, to); }
    void release(Vec2 at, int id = 0) { touches().touchEnded(id, at); }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    // Drags from `from` to `to` in `steps` equal moves, then lets go.
    void swipe(Vec2 from, Vec2 to, int steps = 4) {
        press(from);
        for (int i = 1; i <= steps; ++i) drag(from + (to - from) * (static_cast<float>(i) / steps));
        release(to);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(FRAME);
    }

    // Records the event phases that `widget` reports, as numbers.
    std::vector<int>& record(Widget* widget) {
        auto& log = events_.emplace_back(std::make_unique<std::vector<int>>());
        std::vector<int>* target = log.get();
        widget->addTouchEventListener(
            [target](Ref*, E_TouchEventType type) { target->push_back(static_cast<int>(type)); });
        return *target;
    }

    RefPtr<Scene> scene;
    RefPtr<TouchGroup> group;

private:
    std::vector<std::unique_ptr<std::vector<int>>> events_;
};

// A widget of `size` at `position` (bottom-left anchored), touch-enabled.
template <class W>
W* placed(Vec2 position, Size size) {
    W* widget = W::create();
    widget->setAnchorPoint({0, 0});
    widget->setContentSize(size);
    widget->setPosition(position);
    widget->setTouchEnabled(true);
    return widget;
}

} // namespace engine::ui::testing
