#pragma once
// The sort panel that slides over the unit list with the eleven sort keys. The owner (the list) chooses
// what a key's tap does; the panel only shows which key is current by a glow, and while shown it takes every
// touch and the back key.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/render/DrawNode.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/frame/SlideMenu.h"

namespace reversi::scene::frame::contents::unit::parts {

class SortUnit : public SlideMenu {
public:
    using E_Sort_Type = player::data::unit::UnitSingleton::E_Sort_Type;
    using SortHandler = engine::Callback<void(E_Sort_Type)>;

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_sort.json";
    static constexpr const char* GLOW_DIRECTORY = "ui/display_change/Published-iOS/";
    static constexpr const char* GLOW_FILE = "glow_panel_loop.ccbi";
    static constexpr engine::Color4B BACKDROP_COLOR{0, 0, 0, 100};
    // The backdrop reaches this many design screens in each direction.
    static constexpr float BACKDROP_SCALE = 10;

    // A panel widget and the sort type its tap asks the owner for.
    struct Panel {
        const char* widget;
        E_Sort_Type type;
    };
    static const std::vector<Panel>& Panels();

    static SortUnit* create();
    // The owner's answer to a key's tap; set before `prepare`.
    void setSortHandler(SortHandler handler) { onSort_ = std::move(handler); }
    void prepare() override;
    // Moves the glow to the key of `type` (acquisition order both ways share one key).
    void setSortType(E_Sort_Type type);
    E_Sort_Type getSortType() const { return sortType_; }
    // The panel widget standing for `type`; null when the layout lacks it.
    engine::ui::Widget* getPanel(E_Sort_Type type) const;
    engine::Node* getGlow() const { return glow_.get(); }
    static std::vector<std::string> getUseTexturePaths();
    // The pictures of the sprite sheets a layout lists (the sheets' .png beside their .plist).
    static std::vector<std::string> SheetPictures(const char* layoutFile);

    bool onTouchBegan(engine::Touch& touch) override;
    const char* typeName() const override { return "SortUnit"; }

    SortUnit() = default;

protected:
    ~SortUnit() override = default;
    const char* panelName() const override { return "sort_base"; }

private:
    static E_Sort_Type panelTypeOf(E_Sort_Type type);
    void addBackdrop();
    void wirePanels();
    void attachGlow(engine::ui::Widget* panel);

    std::map<E_Sort_Type, engine::RefPtr<engine::ui::Widget>> panels_;
    engine::RefPtr<engine::Node> glow_;
    engine::RefPtr<engine::DrawNode> backdrop_;
    E_Sort_Type sortType_ = E_Sort_Type::AttackDesc;
    SortHandler onSort_;
};

} // namespace reversi::scene::frame::contents::unit::parts
