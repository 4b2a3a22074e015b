/*
 * Checks the sliding, visibility and position helpers for list items on a real list in a running
 * scene. fill() adds equal rows and lays them out, done() supplies the callback action and notes
 * the start time, and seconds() moves the scene to moments just before or after an expected
 * change. In the plain slides each item starts 0.05 s after the one before it and moves for 0.2 s.
 */
#include "lib/extension/ui/ListViewHelper.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "lib/extension/view/ViewStage.h"

namespace lib::extension::ui {
namespace {

using engine::Vec2;

using view::stage::FRAME;

constexpr float ITEM_WIDTH = 400;
constexpr float ITEM_HEIGHT = 100;
// Exactly three rows of 100 fit into the height, which the visibility test counts on.
constexpr engine::Size LIST{ITEM_WIDTH, 300};

// A list of items on a running scene, stepped frame by frame; `doneAt` is how long after `begin` the
// callback action ran.
class ListAnimationTest : public view::stage::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        list = engine::ui::ListView::create();
        list->setContentSize(LIST);
        scene->addChild(list);
        frames(1);
    }
    // The list is let go before the stage is torn down, so it doesn't outlive the scene it belongs
    // to.
    void TearDown() override {
        list = nullptr;
        ViewStage::TearDown();
    }

    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            engine::ui::Layout* item = engine::ui::Layout::create();
            item->setContentSize({ITEM_WIDTH, ITEM_HEIGHT});
            list->pushBackCustomItem(item);
        }
        // Lays the rows out at once, so that their positions can be read straight after fill().
        list->refreshView();
    }
    // The pointers are borrowed from the list, in item order, and are good only while the list
    // holds its items.
    std::vector<engine::Node*> items() const {
        std::vector<engine::Node*> nodes;
        for (const auto& item : list->getItems()) nodes.push_back(item.get());
        return nodes;
    }
    static double now() { return engine::Director::instance().getTime(); }
    // The time is taken when this is called, not when the action starts, so call it right where
    // the slide is set off.
    engine::FiniteTimeAction* done() {
        begin = now();
        return engine::CallFunc::create([this] { doneAt = static_cast<float>(now() - begin); });
    }
    float width() const { return engine::Director::instance().getWinSize().width; }

    engine::RefPtr<engine::ui::ListView> list;
    double begin = 0;
    // A value below zero means that the callback has not run yet.
    float doneAt = -1;
};

TEST_F(ListAnimationTest, SlidingInStaggersTheItemsAndCallsBackAfterTheLast) {
    fill(4);
    const float y = list->getItems()[2]->getPosition().y;
    ListViewHelper::RunInListViewItemAction(list, done());
    // Item 2 starts after 0.10 s: still in place just before.
    seconds(0.09f);
    EXPECT_FLOAT_EQ(list->getItems()[2]->getPosition().x, 0);
    seconds(0.5f);
    for (const auto& item : list->getItems()) EXPECT_FLOAT_EQ(item->getPosition().x, width() / 2);
    EXPECT_FLOAT_EQ(list->getItems()[2]->getPosition().y, y);
    // The last wait (0.15 s) and the move (0.2 s).
    EXPECT_NEAR(doneAt, 0.35f, 2 * FRAME);
}

TEST_F(ListAnimationTest, SlidingOutTakesTheLastItemFirstAndCallsBackAfterTheFirst) {
    fill(4);
    ListViewHelper::RunOutListViewItemAction(items(), done());
    // The first item waits 0.15 s; the last one has left by 0.2 s.
    seconds(0.14f);
    // Item 3 waits 0 s and item 0 waits 3 times 0.05 s, the reverse of sliding in. At 0.14 s the
    // last is on its way while the first still stands.
    EXPECT_FLOAT_EQ(list->getItems()[0]->getPosition().x, 0);
    EXPECT_NE(list->getItems()[3]->getPosition().x, 0);
    seconds(0.07f);
    // The end point lies a full item width past the right edge of the screen, which puts the row
    // out of sight.
    EXPECT_FLOAT_EQ(list->getItems()[3]->getPosition().x, width() + ITEM_WIDTH);
    EXPECT_LT(doneAt, 0);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(list->getItems()[0]->getPosition().x, width() + ITEM_WIDTH);
    EXPECT_NEAR(doneAt, 0.35f, 2 * FRAME);
}

TEST_F(ListAnimationTest, SlidingOutWithAChoiceMovesTheOthersAtOnceAndTheChosenLast) {
    fill(3);
    engine::Node* chosen = list->getItems()[1].get();
    ListViewHelper::RunOutListViewItemAction(items(), chosen, done());
    // The others have finished their 0.2 s move by now, while the chosen one has not begun. It
    // arrives at 0.45 s, and only then is the callback due.
    seconds(0.21f);
    EXPECT_FLOAT_EQ(list->getItems()[0]->getPosition().x, width() + ITEM_WIDTH);
    EXPECT_FLOAT_EQ(list->getItems()[2]->getPosition().x, width() + ITEM_WIDTH);
    EXPECT_FLOAT_EQ(chosen->getPosition().x, 0);
    EXPECT_LT(doneAt, 0);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(chosen->getPosition().x, width() + ITEM_WIDTH);
    EXPECT_NEAR(doneAt, 0.45f, 2 * FRAME);
}

TEST_F(ListAnimationTest, VisibleItemsAreThoseOverlappingTheListWithOneItemToSpare) {
    // Asked before fill(), because an empty list has no first item whose height could be used.
    EXPECT_TRUE(ListViewHelper::CreateVisibleListViewItem(list).empty());
    fill(10);
    // Three rows in sight, one more above the top by the first item's height, and the one touching below.
    std::vector<engine::Node*> visible = ListViewHelper::CreateVisibleListViewItem(list);
    const std::vector<engine::Node*> all = items();
    // Measured from the top, the fourth row spans 300 to 400 and touches the list's lower edge,
    // which counts as visible. The fifth begins at 400 and is left out.
    EXPECT_EQ(visible, (std::vector<engine::Node*>{all[0], all[1], all[2], all[3]}));
    ListViewHelper::ResetPosition(list);
    // All ten items are moved, not just the four visible ones.
    for (engine::Node* item : all) EXPECT_EQ(item->getPosition(), (Vec2{0, 0}));
}

} // namespace
} // namespace lib::extension::ui
