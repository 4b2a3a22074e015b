#pragma once
// The deck pages: the player's decks as horizontal pages of three units with the shown deck's sums and
// leader skill. A tap on a unit, or the bulk-select button, opens the unit list to change the deck; the
// reorder button opens an overlay in which the units are dragged onto each other. Edits stay in the deck
// cache; they are sent when the unit screens are left through the footer or by the back button. Once the
// page has begun to leave, taps and the back key do nothing.
#include <memory>

#include "engine/actions/CallFunc.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/view/CustomScrollView.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

namespace reversi::scene::frame::contents::unit {

class Deck : public BaseUnit {
public:
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_deck.json";
    static constexpr const char* PAGE_LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_deck_page.json";
    static constexpr const char* SLOT_LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_deckslot.json";
    static constexpr const char* GLOW_DIRECTORY = "ui/deck_select/Published-iOS/";
    static constexpr const char* GLOW_LEFT = "glow_arrow_loop1.ccbi";
    static constexpr const char* GLOW_RIGHT = "glow_arrow_loop2.ccbi";
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";
    static constexpr const char* NO_TEXT = "－";
    static constexpr int32_t SLOTS = 3;
    static constexpr float SCROLL_RATE = 1.2f;
    // The pages within the layout: over its widgets, under the arrows (z 2 in the layout).
    static constexpr int Z_PAGES = 1;
    static constexpr float PAGE_WIDTH = 640;
    static constexpr int32_t CONTENT_PAGES = 5;
    // A touch that travels this far is a drag of the pages, not a tap on a unit.
    static constexpr float TAP_SLOP = 15;
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    // The tutorial-shown bits of the deck edit and of the step after it.
    static constexpr unsigned DECK_TUTORIAL = 64;
    static constexpr unsigned AFTER_DECK_TUTORIAL = 128;
    // What the reorder overlay tells the page.
    enum E_Notification : int32_t { NOTIFY_SLOT_CHANGED = 0, NOTIFY_CLOSED = 1 };

    class DeckPrepareData : public PrepareData {
    public:
        int32_t deckId = 1;
        int32_t action = 10;
        int32_t fromAction = 2;
    };

    static Deck* create();
    bool init() override;
    void prepare(std::unique_ptr<PrepareData> data) override;
    using BaseUnit::prepare;
    void onEnter() override;
    void onExit() override;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void keyBackClicked() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    // The deck the page shows.
    unsigned getShownDeckId() const { return shownDeck_; }
    bool isLeaving() const { return leaving_; }
    // Whether a tutorial guide stands over the page (the back key is off meanwhile).
    bool isGuiding() const { return guiding_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    lib::extension::view::CustomScrollView* getScrollView() const { return scrollView_.get(); }
    // The page of `deckId`, or null.
    engine::ui::Widget* getDeckPage(unsigned deckId) const;
    const char* typeName() const override { return "Deck"; }

protected:
    ~Deck() override = default;

private:
    void buildPages();
    void raiseForTallScreens();
    void writeDeckInfo(unsigned deckId);
    void fillSlot(engine::ui::Widget* page, int32_t slot, unsigned unitId);
    void reloadShownPage();
    void onPageChanged();
    void updateArrows();
    void onSlotChanged(engine::Ref* payload);
    void onBack();
    void onBulkSelect();
    void onChangeDisposal();
    // The slot of the shown page whose picture holds `point` (world), 0 for none.
    int32_t slotAt(const engine::Vec2& point) const;
    void onLongPressTick(float dt);
    void onLongPress();
    void openUnitList(int32_t slot);
    void clearTouch();
    // The tutorials, in DeckTutorial.cpp: the way to the bulk selection, then the way to the quests.
    void runTutorials();
    void onTutorialBulkSelect(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onQuestGuidePageClosed(engine::Node* dialog, void* data);
    void onTutorialQuest(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void endGuide();

    unsigned initialDeck_ = 1;
    unsigned shownDeck_ = 1;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<lib::extension::view::CustomScrollView> scrollView_;
    engine::RefPtr<engine::CallFunc> pageChanged_;
    engine::RefPtr<engine::Node> glowLeft_;
    engine::RefPtr<engine::Node> glowRight_;
    bool touching_ = false;
    engine::Vec2 touchStart_;
    int32_t touchedSlot_ = 0;
    int32_t pressedSlot_ = 0;
    bool scrolling_ = false;
    bool leaving_ = false;
    bool guiding_ = false;
};

} // namespace reversi::scene::frame::contents::unit
