#pragma once
// Lookups through a widget tree, the widget itself included, depth first in order of arrival.
#include <string>

namespace engine::ui {

class Widget;

class Helper {
public:
    // The first widget named `name`, or null.
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
    // The first widget tagged `tag`, or null.
    static Widget* seekWidgetByTag(Widget* root, int tag);
};

} // namespace engine::ui
