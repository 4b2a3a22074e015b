#pragma once
// The glows that follow the "new" tabs of a scrolling list. A glow lives on the screen, above the list's
// clipping, so it is moved to its tab every frame and shown only while the tab is on the screen.
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"

namespace reversi::scene::frame::contents::quest {

class TabGlows {
public:
    static constexpr const char* DIRECTORY = "ui/quest/select/Published-iOS/";
    static constexpr const char* FILE = "new_glow_loop.ccbi";

    TabGlows() = default;
    TabGlows(const TabGlows&) = delete;
    TabGlows& operator=(const TabGlows&) = delete;
    ~TabGlows() { clear(); }

    // Places a glow at the tab's world position on `screen` and remembers the pair.
    void add(engine::ui::Widget* tab, engine::Node* screen);
    // Takes every glow off the screen.
    void clear();
    void follow(engine::Node* screen);
    size_t size() const { return pairs_.size(); }

private:
    std::vector<std::pair<engine::WeakPtr<engine::ui::Widget>, engine::RefPtr<engine::Node>>> pairs_;
};

} // namespace reversi::scene::frame::contents::quest
