#pragma once
// The unit menu that the footer's deck button slides in: unit list, deck edit, fusion, evolution, sale and
// the collection book. During the deck tutorial only deck edit answers, pointed at by the guide arrow.
#include "engine/widgets/Widget.h"
#include "reversi/scene/frame/SlideMenu.h"

namespace reversi::scene::frame {

class UnitMenu : public SlideMenu {
public:
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_top.json";
    static constexpr int32_t NOTIFICATION_ID = 5;
    static constexpr int TOUCH_PRIORITY = -100000;
    // The screens the entries open.
    enum E_Code : int32_t {
        CODE_LIST = 2,
        CODE_COMPOSITE = 5,
        CODE_EVOLUTION = 8,
        CODE_SALE = 9,
        CODE_DECK_EDIT = 10,
        CODE_COLLECTION_BOOK = 14,
        CODE_CLOSE = 17,
    };
    // The deck tutorial's step in the tutorial flags.
    static constexpr unsigned DECK_TUTORIAL = 64;

    static UnitMenu* create();
    static engine::Scene* scene();
    void prepare() override;

    const char* typeName() const override { return "UnitMenu"; }

    UnitMenu() = default;

protected:
    ~UnitMenu() override = default;
    const char* panelName() const override { return "menu_base_unit"; }
    bool mayCloseByBackKey() const override;
    void onFinishedAppear() override;
    // While the deck tutorial's guide stands on the cover, the touch is the highlighted copy's, not the menu's.
    bool onTouchBegan(engine::Touch& touch) override;

private:
    void onList();
    void onDeckEdit();
    void onComposite();
    void onEvolution();
    void onSale();
    void onCollectionBook() {}
    void onClose();
    void choose(int32_t code, bool duringDeckTutorial = false);
    void asyncLoadUnitImages();
    void attachDeckTutorialGuide();
    void onGuideTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void removeDeckTutorialGuide();

    engine::WeakPtr<engine::ui::Widget> guideCopy_;
};

} // namespace reversi::scene::frame
