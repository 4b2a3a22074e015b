#pragma once
// Slides the items of a list view in from the left and out to the right, one after another, for the list
// screens' entrances and exits, and finds the items in sight.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/widgets/ListView.h"

namespace lib::extension::ui {

class ListViewHelper {
public:
    // The pause between two items' starts, an item's move, and the chosen item's wait before it leaves.
    static constexpr float ITEM_STAGGER = 0.05f;
    static constexpr float ITEM_MOVE_DURATION = 0.2f;
    static constexpr float CHOSEN_ITEM_WAIT = 0.25f;

    // Slides every item to the middle of the screen, the first one first; the last item then runs `done`.
    static void RunInListViewItemAction(engine::ui::ListView* list, engine::FiniteTimeAction* done);
    static void RunInListViewItemAction(engine::ui::ListView* list, engine::Node* unused,
                                        engine::FiniteTimeAction* done);
    // Slides the items off to the right at once, `chosen` last, which then runs `done`.
    static void RunOutListViewItemAction(const std::vector<engine::Node*>& items, engine::Node* chosen,
                                         engine::FiniteTimeAction* done);
    // Slides the items off to the right, the last one first; the first item then runs `done`.
    static void RunOutListViewItemAction(const std::vector<engine::Node*>& items, engine::FiniteTimeAction* done);
    // Slides out the list's items in sight, with `chosen` last when there is one (the two forms above).
    static void RunOutVisibleListViewItems(engine::ui::ListView* list, engine::Node* chosen,
                                           engine::FiniteTimeAction* done);
    // The items whose boxes overlap the part of the list in sight, in list order.
    static std::vector<engine::Node*> CreateVisibleListViewItem(engine::ui::ListView* list);
    static void ResetPosition(engine::ui::ListView* list);
};

} // namespace lib::extension::ui
