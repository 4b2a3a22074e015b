/*
 * Puts together the sort panel: a dark backdrop, a button for each sort key found in the layout,
 * and one looping glow that marks the current key. `prepare` loads the layout and fills `panels_`,
 * and the glow finds its place through that map, so `setSortType` belongs after it. A tap does not
 * move the glow; it hands the key's sort type to the owner's handler, and the glow follows when
 * `setSortType` is called.
 */
#include "reversi/scene/frame/contents/unit/parts/SortUnit.h"

#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::unit::parts {

const std::vector<SortUnit::Panel>& SortUnit::Panels() {
    // Built once on first use, so the returned reference stays valid for later callers.
    // Acquisition order has just its ascending entry here, and `panelTypeOf` leads the descending
    // one to it.
    static const std::vector<Panel> panels{
        {"sort_panel_rare", E_Sort_Type::RarityDesc},
        {"sort_panel_attack", E_Sort_Type::AttackDesc},
        {"sort_panel_recovery", E_Sort_Type::RecoveryDesc},
        {"sort_panel_level", E_Sort_Type::LevelDesc},
        {"sort_panel_gained_dtm", E_Sort_Type::CreatedAtAsc},
        {"sort_panel_element", E_Sort_Type::ElementAsc},
        {"sort_panel_race", E_Sort_Type::RaceAsc},
        {"sort_panel_cost", E_Sort_Type::CostDesc},
        {"sort_panel_hp", E_Sort_Type::HpDesc},
        {"sort_panel_price", E_Sort_Type::PriceDesc},
        {"sort_panel_favorite", E_Sort_Type::FavoriteFirst},
    };
    return panels;
}

SortUnit* SortUnit::create() { return engine::makeAutoreleased<SortUnit>(); }

std::vector<std::string> SortUnit::SheetPictures(const char* layoutFile) {
    std::vector<std::string> pictures;
    for (std::string path : lib::extension::ui::UILoader::GetUITexturePaths(layoutFile)) {
        constexpr std::string_view SHEET = ".plist";
        // Only the ending is swapped: "a/b.plist" has 9 characters, so the 6 from index 3 give way
        // to ".png" and leave "a/b.png". Other paths pass through unchanged.
        if (path.ends_with(SHEET)) path.replace(path.size() - SHEET.size(), SHEET.size(), ".png");
        pictures.push_back(std::move(path));
    }
    return pictures;
}

std::vector<std::string> SortUnit::getUseTexturePaths() { return SheetPictures(LAYOUT_FILE); }

void SortUnit::prepare() {
    addBackdrop();
    engine::ui::Widget* layout = loadLayout(LAYOUT_FILE);
    if (!layout) return;
    wirePanels();
    wireButton(layout, "button_close", this, &SortUnit::switchAppearation);
    // Needs the map that `wirePanels` has just filled, and matches the initial value of
    // `sortType_`.
    attachGlow(getPanel(E_Sort_Type::AttackDesc));
}

void SortUnit::addBackdrop() {
    const engine::Size design = designScreenSize();
    const float w = design.width * BACKDROP_SCALE;
    const float h = design.height * BACKDROP_SCALE;
    // The rectangle is centred on this node's origin: a design width of 640 gives x from -6400 to
    // 6400, so the dark area still covers the screen while the panel slides.
    const engine::Vec2 corners[] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    const engine::Color4F fill{BACKDROP_COLOR.r / 255.f, BACKDROP_COLOR.g / 255.f, BACKDROP_COLOR.b / 255.f,
                               BACKDROP_COLOR.a / 255.f};
    backdrop_ = engine::DrawNode::create();
    backdrop_->drawPolygon(corners, std::size(corners), fill, 0, fill);
    addChild(backdrop_.get(), -1);
}

void SortUnit::wirePanels() {
    for (const Panel& panel : Panels()) {
        const E_Sort_Type type = panel.type;
        // The button keeps this handler and `panels_` keeps the button, so a strong pointer here
        // would form a cycle that never frees the panel.
        engine::WeakPtr<SortUnit> self(this);
        engine::ui::Button* button = wireButton(layout_.get(), panel.widget, [self, type] {
            if (SortUnit* alive = self.get()) alive->onSort_(type);
        });
        // A key missing from the layout gets no entry, which is how `getPanel` comes to return
        // null for it.
        if (button) panels_[type] = button;
    }
}

SortUnit::E_Sort_Type SortUnit::panelTypeOf(E_Sort_Type type) {
    return type == E_Sort_Type::CreatedAtDesc ? E_Sort_Type::CreatedAtAsc : type;
}

engine::ui::Widget* SortUnit::getPanel(E_Sort_Type type) const {
    const auto found = panels_.find(panelTypeOf(type));
    return found == panels_.end() ? nullptr : found->second.get();
}

void SortUnit::attachGlow(engine::ui::Widget* panel) {
    // The old glow leaves its panel first, so two keys are never lit together. A null panel
    // therefore just puts the glow out.
    if (glow_) glow_->removeFromParent();
    glow_ = nullptr;
    if (!panel) return;
    glow_ = lib::extension::util::readCCBI(GLOW_DIRECTORY, GLOW_FILE);
    if (!glow_) return;
    const engine::Size size = panel->getContentSize();
    glow_->setPosition({size.width / 2, size.height / 2});
    panel->addChild(glow_.get());
}

void SortUnit::setSortType(E_Sort_Type type) {
    attachGlow(getPanel(type));
    sortType_ = type;
}

bool SortUnit::onTouchBegan(engine::Touch& touch) {
    // The base class is asked first; a touch it declines is still claimed while the panel is
    // shown.
    if (AbstractBaseScene::onTouchBegan(touch)) return true;
    return isShown();
}

} // namespace reversi::scene::frame::contents::unit::parts
