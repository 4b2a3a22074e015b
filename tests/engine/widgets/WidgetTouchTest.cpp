/*
 * Sends touches through the dispatcher to widgets in touch groups and checks which widget hears
 * them, in which phases and in which order. Most tests place widgets with known rectangles, attach
 * a log with record(), touch a point and compare the logged phases. Others cover cloning, button
 * faces, world positions, and listeners that remove their own widget or group in the middle of a
 * touch. Widgets react within the dispatch call itself, so few tests need to run frames.
 */
#include "WidgetStage.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"

namespace engine::ui::testing {
namespace {

using Phases = std::vector<int>;
// Must equal the numeric values of E_TouchEventType, since record() logs each event cast to int.
constexpr int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3;

using WidgetTouch = WidgetStage;

TEST_F(WidgetTouch, PhasesFollowTheFingerAndAReleaseOutsideIsCancelled) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 releaseAt;
        Phases expected;
    };
    const Case cases[] = {
        {"tap", {}, {50, 50}, {BEGAN, ENDED}},
        {"jitter below the threshold", {{53, 52}, {48, 51}}, {51, 50}, {BEGAN, ENDED}},
        {"drag inside", {{70, 50}, {75, 50}}, {75, 50}, {BEGAN, MOVED, MOVED, ENDED}},
        {"release outside", {{150, 50}}, {160, 50}, {BEGAN, MOVED, CANCELED}},
        {"out and back in", {{150, 50}, {60, 60}}, {60, 60}, {BEGAN, MOVED, MOVED, ENDED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous round's button, which had the same rectangle and could otherwise
        // compete for the touch.
        group->clear();
        auto* button = placed<Button>({0, 0}, {100, 100});
        group->addWidget(button);
        Phases& phases = record(button);
        press({50, 50});
        for (Vec2 move : c.moves) drag(move);
        // The phases depend on where the finger ends: after leaving to (150, 50), a release at
        // (160, 50) cancels, while coming back to (60, 60) gives a normal end.
        release(c.releaseAt);
        EXPECT_EQ(phases, c.expected);
        EXPECT_EQ(button->getTouchBeganPosition(), Vec2(50, 50));
        EXPECT_EQ(button->getTouchEndPosition(), c.releaseAt);
        // A plain tap has no moves, and back() on an empty vector is undefined. In the jitter case
        // the last position is still expected to be stored, although no MOVED is reported.
        if (!c.moves.empty()) {
            EXPECT_EQ(button->getTouchMovePosition(), c.moves.back());
        }
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(WidgetTouch, DispatcherCancelGivesCancelled) {
    auto* button = placed<Button>({0, 0}, {100, 100});
    group->addWidget(button);
    Phases& phases = record(button);
    press({10, 10});
    // The point is inside the button, where a release would give ENDED, so the cancel itself
    // decides the phase.
    touches().touchCancelled(0, {10, 10});
    EXPECT_EQ(phases, (Phases{BEGAN, CANCELED}));
}

TEST_F(WidgetTouch, OnlyTheFrontMostTouchableWidgetGetsTheTouch) {
    auto* root = placed<Layout>({0, 0}, {640, 960});
    // The root fills the screen but takes no touches of its own. Its children still get theirs, so
    // this flag, unlike hiding or disabling, does not reach down the tree.
    root->setTouchEnabled(false);
    group->addWidget(root);
    auto* under = placed<Button>({0, 0}, {100, 100});
    // Overlaps the other button from (50, 50) to (100, 100) and is added later, so it lies in
    // front. The point (75, 75) is in both, (25, 25) just in the lower one.
    auto* over = placed<Button>({50, 50}, {100, 100});
    root->addChild(under);
    root->addChild(over);
    // Both logs can be held at once: record() keeps each in its own heap vector, so adding a
    // second does not move the first.
    Phases& underPhases = record(under);
    Phases& overPhases = record(over);

    tap({75, 75});
    EXPECT_EQ(overPhases, (Phases{BEGAN, ENDED}));
    EXPECT_TRUE(underPhases.empty()) << "a covered widget took the touch";

    tap({25, 25});
    EXPECT_EQ(underPhases, (Phases{BEGAN, ENDED})) << "the uncovered part still works";

    // What does not take touches does not cover.
    for (auto hide : {+[](Button* b) { b->setVisible(false); }, +[](Button* b) { b->setTouchEnabled(false); },
                      +[](Button* b) { b->setEnabled(false); }}) {
        // All three switches are turned back on first, so that just the one under test is off in
        // each round. The plus signs in the list turn the lambdas into function pointers, giving
        // them one common type.
        over->setVisible(true);
        over->setTouchEnabled(true);
        over->setEnabled(true);
        underPhases.clear();
        overPhases.clear();
        hide(over);
        tap({75, 75});
        EXPECT_TRUE(overPhases.empty());
        EXPECT_EQ(underPhases, (Phases{BEGAN, ENDED}));
    }

    // A hidden or disabled ancestor silences its whole tree.
    underPhases.clear();
    root->setVisible(false);
    tap({25, 25});
    root->setVisible(true);
    root->setEnabled(false);
    tap({25, 25});
    EXPECT_TRUE(underPhases.empty());
    EXPECT_TRUE(under->isBright()) << "disabling leaves the face alone";
}

TEST_F(WidgetTouch, ATouchableChildWinsOverItsItem) {
    auto* item = placed<Layout>({0, 0}, {200, 100});
    auto* child = placed<Button>({10, 10}, {50, 50});
    item->addChild(child);
    group->addWidget(item);
    Phases& itemPhases = record(item);
    Phases& childPhases = record(child);
    // (20, 20) lies in the child, which spans 10 to 60 both ways, and the item must not hear that
    // touch as well. (150, 50) is on the item alone.
    tap({20, 20});
    EXPECT_EQ(childPhases, (Phases{BEGAN, ENDED}));
    EXPECT_TRUE(itemPhases.empty());
    tap({150, 50});
    EXPECT_EQ(itemPhases, (Phases{BEGAN, ENDED}));
}

TEST_F(WidgetTouch, DisabledGroupSilencesItsWidgetsButNotAChildDialog) {
    auto* button = placed<Button>({0, 0}, {640, 960});
    group->addWidget(button);
    Phases& background = record(button);

    // A dialog over the screen, with its own group and priority.
    TouchGroup* dialog = TouchGroup::create();
    // A lower number is served earlier, so the dialog gets its touches ahead of the group it is a
    // child of.
    dialog->setTouchPriority(-10001);
    auto* ok = placed<Button>({100, 100}, {100, 50});
    dialog->addWidget(ok);
    group->addChild(dialog);
    Phases& dialogPhases = record(ok);

    group->setTouchEnabled(false);
    tap({300, 600});
    EXPECT_TRUE(background.empty()) << "a disabled group still fed its widgets";
    tap({120, 120});
    EXPECT_EQ(dialogPhases, (Phases{BEGAN, ENDED}));

    group->setTouchEnabled(true);
    tap({300, 600});
    // Exactly one tap is logged, so neither the tap made while the group was off nor the one on
    // the dialog reached the button.
    EXPECT_EQ(background, (Phases{BEGAN, ENDED}));
}

// A screen's layer that watches every touch besides feeding its widgets.
class WatchingGroup : public TouchGroup {
public:
    static WatchingGroup* create() { return makeAutoreleased<WatchingGroup>(); }
    // Returns true even when no widget was hit, which claims the touch so that its end is
    // delivered here too. The base class runs first because its result tells whether a widget took
    // the touch.
    bool onTouchBegan(Touch& touch) override {
        const bool taken = TouchGroup::onTouchBegan(touch);
        seen.push_back(taken ? "began, widget took it" : "began");
        return true;
    }
    void onTouchEnded(Touch& touch) override {
        TouchGroup::onTouchEnded(touch);
        seen.push_back("ended");
    }
    std::vector<std::string> seen;
};

TEST_F(WidgetTouch, ALayersOwnHandlersRunWhenAWidgetTookTheTouch) {
    WatchingGroup* layer = WatchingGroup::create();
    scene->addChild(layer);
    auto* button = placed<Button>({0, 0}, {100, 100});
    layer->addWidget(button);
    Phases& phases = record(button);
    tap({50, 50});
    // Misses the button, so the layer notes a plain "began", and the button's log must not grow.
    tap({300, 300});
    EXPECT_EQ(phases, (Phases{BEGAN, ENDED}));
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began, widget took it", "ended", "began", "ended"}));
}

TEST_F(WidgetTouch, AWidgetMayRemoveItselfInsideItsListener) {
    auto* button = placed<Button>({0, 0}, {100, 100});
    group->addWidget(button);
    int calls = 0;
    button->addTouchEventListener([&](Ref* sender, E_TouchEventType type) {
        ++calls;
        // Removes the button while its own Began is still being delivered. The touch already
        // belongs to it, so the release makes a second call even though the group is empty.
        if (type == E_TouchEventType::Began) group->removeWidget(static_cast<Widget*>(sender));
    });
    tap({50, 50});
    frames(2);
    EXPECT_EQ(calls, 2) << "the held widget still hears its end";
    EXPECT_EQ(group->getRootWidget(), nullptr);
}

TEST_F(WidgetTouch, DeepCloneKeepsNamesTagsPropertiesAndListeners) {
    auto* panel = placed<Layout>({10, 20}, {300, 200});
    panel->setName("panel");
    panel->setBackGroundColorType(E_BackGroundColorType::Solid);
    panel->setBackGroundColor({1, 2, 3});
    auto* ok = Button::create("btn_ok", "btn_ok_on");
    ok->setName("ok");
    ok->setTag(7);
    ok->setContentSize({100, 40});
    ok->setPosition(150, 100);
    ok->setBright(false);
    panel->addChild(ok);
    std::vector<Ref*> senders;
    ok->addTouchEventListener([&](Ref* sender, E_TouchEventType) { senders.push_back(sender); });

    // The original panel never joins the group, so the tap further down can be answered by the
    // copy alone.
    RefPtr<Widget> copy = panel->clone();
    auto* copiedPanel = dynamic_cast<Layout*>(copy.get());
    ASSERT_NE(copiedPanel, nullptr);
    EXPECT_EQ(copiedPanel->getName(), "panel");
    EXPECT_EQ(copiedPanel->getBackGroundColor(), (Color3B{1, 2, 3}));
    auto* copiedOk = dynamic_cast<Button*>(Helper::seekWidgetByName(copy, "ok"));
    ASSERT_NE(copiedOk, nullptr);
    EXPECT_NE(copiedOk, ok);
    EXPECT_EQ(Helper::seekWidgetByTag(copy, 7), copiedOk);
    EXPECT_EQ(copiedOk->getPosition(), Vec2(150, 100));
    EXPECT_EQ(copiedOk->getContentSize(), (Size{100, 40}));
    EXPECT_FALSE(copiedOk->isBright());
    // The dimmed state must show in the copy's drawing as well as in its flag.
    EXPECT_EQ(copiedOk->getVirtualRenderer(), copiedOk->getDisabledRenderer());

    copiedOk->setBright(true);
    group->addWidget(copiedPanel);
    // The button's position is relative to its panel: (10, 20) + (150, 100) = (160, 120) on the
    // stage. One tap makes two calls, began and ended, hence the two equal senders.
    tap({10 + 150, 20 + 100});
    EXPECT_EQ(senders, (std::vector<Ref*>{copiedOk, copiedOk})) << "the copy reports through the same listener";
}

TEST_F(WidgetTouch, ButtonShowsTheFaceOfItsPressState) {
    auto* button = Button::create("normal", "pressed", "disabled");
    button->setContentSize({100, 100});
    button->setPosition(50, 50);
    group->addWidget(button);
    EXPECT_EQ(button->getVirtualRenderer(), button->getNormalRenderer());
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
    EXPECT_FALSE(button->getPressedRenderer()->isVisible());
    press({50, 50});
    EXPECT_EQ(button->getVirtualRenderer(), button->getPressedRenderer());
    EXPECT_TRUE(button->getPressedRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    release({50, 50});
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
    // Brightness picks the face independently of the press: with no finger down, the disabled
    // renderer replaces the normal one.
    button->setBright(false);
    EXPECT_TRUE(button->getDisabledRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
}

TEST_F(WidgetTouch, WorldPositionFollowsTheAncestors) {
    auto* panel = placed<Layout>({100, 200}, {300, 300});
    panel->setScale(2);
    auto* image = placed<Button>({10, 20}, {10, 10});
    image->setAnchorPoint({0.5f, 0.5f});
    panel->addChild(image);
    group->addWidget(panel);
    // The panel's scale applies to the child's position: 100 + 10 x 2 = 120 and 200 + 20 x 2 =
    // 240. The result is the image's anchor point, here its centre, not its corner.
    EXPECT_EQ(image->getWorldPosition(), Vec2(120, 240));
}

} // namespace
} // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

// A screen that closes itself from its own button: the group hosting the button goes with the release,
// while its own handling of the touch (which screens extend) still runs.
class ClosingScreen : public TouchGroup {
public:
    static ClosingScreen* create() { return makeAutoreleased<ClosingScreen>(); }
    void onTouchEnded(Touch& touch) override {
        TouchGroup::onTouchEnded(touch);
        // Writes to the screen after the base call, during which the button's listener may have
        // dropped the last outside reference. The object therefore has to stay alive until this
        // handler returns.
        ++endings;
    }
    int endings = 0;
};

TEST_F(WidgetTouch, AButtonMayRemoveTheGroupThatHostsIt) {
    RefPtr<ClosingScreen> screen(ClosingScreen::create());
    scene->addChild(screen);
    auto* button = placed<Button>({0, 0}, {100, 100});
    screen->addWidget(button);
    bool released = false;
    button->addTouchEventListener(Widget::TouchEventListener([&](Ref*, E_TouchEventType type) {
        // Began also arrives here and is ignored, so the screen closes on the release, while
        // onTouchEnded() is running.
        if (type != E_TouchEventType::Ended) return;
        released = true;
        // The screen leaves its parent before the reference is cleared, since the call goes
        // through that same pointer. Captured by reference, the test's own variable becomes null,
        // which the last check reads.
        screen->removeFromParent();
        screen = nullptr;
    }));
    // The screen has outlived its first frame: only its parent and this test hold it.
    AutoreleasePool::current().clear();
    tap({50, 50});
    EXPECT_TRUE(released);
    EXPECT_EQ(screen, nullptr);
}

} // namespace
} // namespace engine::ui::testing
