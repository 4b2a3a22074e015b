// The filter screens fade through: nothing below it reacts, dark or clear, and its fades call back.
#include "reversi/scene/common/Filter.h"

#include "engine/render/LayerColor.h"
#include "engine/widgets/Button.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::testing {
namespace {

using FilterTest = SceneStage;

TEST_F(FilterTest, TouchesNeverReachBelowWhetherTheCoverShowsOrNot) {
    engine::ui::TouchGroup* below = engine::ui::TouchGroup::create();
    engine::ui::Button* button = engine::ui::Button::create();
    // The button fills the whole 640 by 960 stage, so a touch that gets past the filter is sure to
    // be counted.
    button->setContentSize({640, 960});
    button->setPosition(320, 480);
    int presses = 0;
    button->addTouchEventListener([&presses](engine::Ref*, engine::ui::E_TouchEventType type) {
        if (type == engine::ui::E_TouchEventType::Ended) ++presses;
    });
    below->addWidget(button);
    scene->addChild(below);
    common::Filter* filter = common::Filter::create();
    scene->addChild(filter);
    EXPECT_EQ(filter->getFilterSprite()->getOpacity(), common::Filter::FILTER_OPACITY);

    int calls = 0;
    void* seen = nullptr;
    int datum = 0;
    // Fading in clears the filter from FILTER_OPACITY to 0, and fading out darkens it again. Each
    // call hands the node and the caller's data pointer to its callback once, at the end.
    filter->runFadeIn(
        [&](engine::Node* node, void* data) {
            ++calls;
            seen = data;
            EXPECT_EQ(node, filter);
        },
        &datum, 0.2f);
    // This tap comes while the fade is still running; the one after the wait meets a fully clear
    // filter.
    tap({320, 480});
    // Waits longer than the 0.2 second fade, so the callback has run by the time it is checked.
    seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, &datum);
    EXPECT_EQ(filter->getFilterSprite()->getOpacity(), 0);
    tap({320, 480});
    EXPECT_EQ(presses, 0) << "a clear cover still claims every touch";

    filter->runFadeOut([&](engine::Node*, void*) { ++calls; }, nullptr, 0.2f);
    seconds(0.3f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(filter->getFilterSprite()->getOpacity(), common::Filter::FILTER_OPACITY);
}

} // namespace
} // namespace reversi::scene::testing
