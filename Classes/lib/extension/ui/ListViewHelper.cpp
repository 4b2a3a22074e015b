/*
 * Builds and starts the move actions that bring list items in and send them out. Every slide ends
 * in the same eased move; the methods differ in the target, the wait before it and which item
 * carries the caller's `done` action. That action is attached to the item that finishes last, so
 * it marks the end of the whole movement. Exits can be limited to the items in sight, which are
 * found by comparing boxes in the inner container's coordinates.
 */
#include "lib/extension/ui/ListViewHelper.h"

#include "platform/native/PreferenceSingleton.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

namespace lib::extension::ui {

using engine::FiniteTimeAction;
using engine::Node;

namespace {
constexpr float HALF = 0.5f;

// The design width chosen at launch; before it, the director's.
float designWidth() {
    const float chosen = native::PreferenceSingleton::GetInstance()->window.designWidth;
    return chosen > 0 ? chosen : engine::Director::instance().getWinSize().width;
}

FiniteTimeAction* slideTo(const engine::Vec2& target) {
    // The back-in easing first draws the item slightly away from its target, then speeds up
    // towards it.
    return engine::EaseBackIn::create(engine::MoveTo::create(ListViewHelper::ITEM_MOVE_DURATION, target));
}

// A wait, the slide, and `done` after them when there is one.
FiniteTimeAction* delayedSlide(float wait, const engine::Vec2& target, FiniteTimeAction* done) {
    FiniteTimeAction* delay = engine::DelayTime::create(wait);
    // A null `done` is left out of the sequence instead of being passed to it.
    if (!done) return engine::Sequence::create(delay, slideTo(target));
    return engine::Sequence::create(delay, slideTo(target), done);
}

engine::Vec2 offScreenRight(const Node* item) {
    // A full item width is added to the design width, so an unscaled item clears the right edge
    // even when its anchor is on its own right side: width 640 and an item of 600 give x = 1240.
    // The height stays as it is.
    return {designWidth() + item->getContentSize().width, item->getPosition().y};
}
} // namespace

void ListViewHelper::RunInListViewItemAction(engine::ui::ListView* list, FiniteTimeAction* done) {
    const auto& items = list->getItems();
    const float middle = designWidth() * HALF;
    // Each item starts one stagger after the one before. With three items the starts are 0, 0.05
    // and 0.1 seconds, and `done` follows the third at about 0.3. An empty list starts no action,
    // `done` included.
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node* item = items[i].get();
        const bool last = i + 1 == items.size();
        item->runAction(
            delayedSlide(ITEM_STAGGER * static_cast<float>(i), {middle, item->getPosition().y}, last ? done : nullptr));
    }
}

void ListViewHelper::RunInListViewItemAction(engine::ui::ListView* list, Node*, FiniteTimeAction* done) {
    RunInListViewItemAction(list, done);
}

void ListViewHelper::RunOutListViewItemAction(const std::vector<Node*>& items, Node* chosen, FiniteTimeAction* done) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // The chosen item is skipped here because it gets its own delayed slide below; a second
        // move on the same node would compete with the first.
        if (*item == chosen) continue;
        (*item)->runAction(slideTo(offScreenRight(*item)));
    }
    // The wait of 0.25 is longer than the 0.2 the others need to move, so they have gone before
    // the chosen item starts, and `done` runs at about 0.45 seconds.
    if (chosen) chosen->runAction(delayedSlide(CHOSEN_ITEM_WAIT, offScreenRight(chosen), done));
}

void ListViewHelper::RunOutListViewItemAction(const std::vector<Node*>& items, FiniteTimeAction* done) {
    float wait = 0;
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty vector is never indexed. Item 0 has the longest wait and therefore carries `done`.
    for (std::size_t i = items.size(); i-- > 0;) {
        items[i]->runAction(delayedSlide(wait, offScreenRight(items[i]), i == 0 ? done : nullptr));
        wait += ITEM_STAGGER;
    }
}

// The returned pointers are borrowed: the list keeps the references, so use them while the items
// are still in it.
std::vector<Node*> ListViewHelper::CreateVisibleListViewItem(engine::ui::ListView* list) {
    std::vector<Node*> visible;
    const auto& items = list->getItems();
    if (items.empty()) return visible;
    // The first item's height is added so that an item half out of sight at the top still counts.
    engine::Rect sight{{0, 0}, list->getContentSize()};
    sight.size.height += items.front()->getContentSize().height;
    // Subtracting the container's position moves the view into the items' coordinates. With a list
    // 400 high, a first item of 100 and the container at y = -600, the range in sight is 600 to
    // 1100.
    sight.origin = sight.origin - list->getInnerContainer()->getPosition();
    for (const auto& item : items) {
        const engine::Rect box = item->getBoundingBox();
        // The comparisons are strict, so a box that only touches the edge of the range still
        // counts as in sight.
        const bool apart = box.maxX() < sight.minX() || box.minX() > sight.maxX() || box.maxY() < sight.minY() ||
                           box.minY() > sight.maxY();
        if (!apart) visible.push_back(item.get());
    }
    return visible;
}

void ListViewHelper::ResetPosition(engine::ui::ListView* list) {
    for (const auto& item : list->getItems()) item->setPosition({0, 0});
}

void ListViewHelper::RunOutVisibleListViewItems(engine::ui::ListView* list, engine::Node* chosen,
                                                engine::FiniteTimeAction* done) {
    // Items out of sight are left out, so they add no stagger time to the exit.
    const std::vector<engine::Node*> items = CreateVisibleListViewItem(list);
    if (chosen)
        RunOutListViewItemAction(items, chosen, done);
    else
        RunOutListViewItemAction(items, done);
}

} // namespace lib::extension::ui
