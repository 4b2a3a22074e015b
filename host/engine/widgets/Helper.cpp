/*
 * Both lookups run one recursive template that tests a widget before its children, so a parent
 * wins over a match inside it.
 */
#include "engine/widgets/Helper.h"

#include "engine/widgets/Widget.h"

namespace engine::ui {

namespace {

template <class Match>
Widget* seek(Widget* root, const Match& match) {
    if (!root) return nullptr;
    if (match(*root)) return root;
    // Each branch is searched to the bottom before the next sibling.
    for (Widget* child : root->getWidgetChildren())
        if (Widget* found = seek(child, match)) return found;
    return nullptr;
}

} // namespace

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
    return seek(root, [&name](const Widget& widget) { return widget.getName() == name; });
}

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
    return seek(root, [tag](const Widget& widget) { return widget.getTag() == tag; });
}

} // namespace engine::ui
