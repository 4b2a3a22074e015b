/*
 * Puts a list view and a slider through the helpers that pad the list, show or hide the slider,
 * and tie the two together. The fixture builds both widgets on a freshly reset Director, and
 * fill() adds rows of equal height, so the content height follows from the row count. The scroll
 * test places the inner container by hand and calls the helper's callback directly, without
 * touches or frames.
 */
#include "lib/extension/util/ListViewUtil.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "lib/extension/util/ScrollSliderHelper.h"

namespace lib::extension::util {
namespace {

constexpr float ITEM_HEIGHT = 100;
// Three rows of ITEM_HEIGHT fill this height exactly, which gives the visibility test its
// boundary.
constexpr engine::Size LIST{400, 300};

class ListViewUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        list = engine::ui::ListView::create();
        list->setContentSize(LIST);
        slider = engine::ui::Slider::create();
    }
    // The references are dropped before the Director is reset, so the widgets are let go while it
    // is still in place.
    void TearDown() override {
        list = nullptr;
        slider = nullptr;
        engine::Director::reset();
    }
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            engine::ui::Layout* item = engine::ui::Layout::create();
            item->setContentSize({LIST.width, ITEM_HEIGHT});
            list->pushBackCustomItem(item);
        }
        // The refresh comes after the last row, because the scroll test reads the inner
        // container's height straight after filling.
        list->refreshView();
    }

    engine::RefPtr<engine::ui::ListView> list;
    engine::RefPtr<engine::ui::Slider> slider;
};

TEST_F(ListViewUtilTest, OffsetContentPadsBothEndsWithEmptySpacers) {
    fill(2);
    insertOffsetContent(list, 40, 60);
    const auto& items = list->getItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.front()->getContentSize(), (engine::Size{LIST.width, 40}));
    EXPECT_EQ(items.back()->getContentSize(), (engine::Size{LIST.width, 60}));
    const auto* top = dynamic_cast<engine::ui::Layout*>(items.front().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getBackGroundColorType(), engine::ui::E_BackGroundColorType::None);
}

TEST_F(ListViewUtilTest, SliderShowsOnlyWhenTheItemsAreTallerThanTheList) {
    checkSliderIsNeed(list, slider);
    EXPECT_FALSE(slider->isVisible());
    fill(3); // exactly as tall as the list
    checkSliderIsNeed(list, slider);
    EXPECT_FALSE(slider->isVisible());
    // The rows already take up all 300 points, so a margin of one point is enough to make them
    // taller than the list.
    list->setItemsMargin(1);
    checkSliderIsNeed(list, slider);
    EXPECT_TRUE(slider->isVisible());
}

TEST_F(ListViewUtilTest, SliderFollowsTheScrollPositionOnceTheListHasMoved) {
    fill(10);
    engine::RefPtr<scrollSliderHelper> helper = scrollSliderHelper::create(slider);
    engine::ui::Layout* inner = list->getInnerContainer();
    // Ten rows make 1000 points, so the top of the list is at 300 - 1000 = -700 and its end at 0.
    // Halfway, -350 gives 50 percent.
    const float top = LIST.height - inner->getContentSize().height;
    inner->setPosition({0, top});
    // A starting value other than 0 proves that the callback writes the percentage even at the
    // top, where the list does not yet count as moved.
    slider->setPercent(30);
    helper->moveScrollEventCallback(list, engine::ui::E_ScrollviewEventType::Scrolling);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_FALSE(helper->hasMovedOnce());
    inner->setPosition({0, top / 2});
    helper->moveScrollEventCallback(list, engine::ui::E_ScrollviewEventType::Scrolling);
    EXPECT_EQ(slider->getPercent(), 50);
    EXPECT_TRUE(helper->hasMovedOnce());
    inner->setPosition({0, 0});
    helper->moveScrollEventCallback(list, engine::ui::E_ScrollviewEventType::Scrolling);
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(ListViewUtilTest, LinkingCanSizeTheSliderAlongTheScreen) {
    slider->setPosition({600, 500});
    linkedScrollViewAndSlider(list, slider, true);
    EXPECT_TRUE(slider->isScale9Enabled());
    EXPECT_EQ(slider->getPosition(), (engine::Vec2{600, 480}));
    const float height = engine::Director::instance().getWinSize().height;
    // The slider's length comes from the window height less the inset, and its y position has
    // dropped by 20, from 500 to 480.
    EXPECT_EQ(slider->getContentSize(), (engine::Size{height - DEFAULT_SLIDER_INSET, 34}));
}

} // namespace
} // namespace lib::extension::util
