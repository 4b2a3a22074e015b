#pragma once
// What the two deck choices before a stage share: the player's decks as pages to swipe over the layout's
// deck background, the lamp of the page shown, the arrows with their glows, the header's buttons (edit,
// decide, back, the gameplay-recording switch), a tap on a unit's picture showing the unit, and the deck
// editing that the edit button opens over the page. What a page shows of its deck, and where a decision
// or the way back leads, is each choice's own.
#include <cstdint>
#include <map>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/view/CustomScrollView.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::scene::frame::contents::quest::modal {

class UnitListModal;

class DeckChoice : public BaseContent {
public:
    static constexpr const char* GLOW_DIRECTORY = "ui/deck_select/Published-iOS/";
    static constexpr const char* GLOW_LEFT = "glow_arrow_loop1.ccbi";
    static constexpr const char* GLOW_RIGHT = "glow_arrow_loop2.ccbi";
    static constexpr const char* NO_SKILL = "－";
    static constexpr const char* DECK_UNIT = "deck_unit_";
    static constexpr float SCROLL_RATE = 1.2f;
    static constexpr float DETAIL_FADE_SECONDS = 0.3f;
    static constexpr int32_t DECK_SLOTS = 3;
    // The arrows know five decks: the right one hides on page 5.
    static constexpr int32_t LAST_PAGE = 5;
    // What the page hears itself.
    static constexpr int32_t ID_DETAIL_CLOSED = 0;
    static constexpr int32_t ID_EDIT_CLOSED = 1;

    bool init() override;
    // The first entry builds the page, then runs `onLayoutBuilt`.
    void onEnter() override;
    void keyBackClicked() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    // Footer taps go to the open deck editing when there is one.
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    // (Re)builds the pages, one per deck, and shows the deck last chosen (the first when it is gone).
    void createDeckPage();
    // A page was reached: its lamp, its deck's information, the arrows; the deck is remembered as chosen.
    void callbackPaging();
    void updatePagingArrow();
    int32_t getCurrentPage() const;
    // The deck id of the page shown; 0 without decks.
    unsigned currentDeckId() const;
    lib::extension::view::CustomScrollView* getScrollView() const { return scrollView_.get(); }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    UnitListModal* getOpenModal() const;

protected:
    DeckChoice(const char* layout, const char* panel);
    ~DeckChoice() override;

    // Loads the layout with its pages and header, and starts to hear the detail and the deck editing close.
    void buildLayout();
    // The unit in `slot` of deck `deckId`; null for an empty slot or no deck.
    static const player::data::unit::UserUnit* slotUnit(unsigned deckId, int32_t slot);
    // Remembers the screen rectangle of a unit's picture the first time it is seen, for the taps.
    void recordRect(engine::ui::Widget* image);

    // The page has been built on its first entry.
    virtual void onLayoutBuilt() = 0;
    // Fills one deck's page.
    virtual void fillPage(engine::ui::Widget* page, unsigned deckId) = 0;
    // Writes the sums and skills of the deck shown on `page`; `deckId` is 0 when no deck is shown.
    virtual void writeDeckInformation(unsigned deckId, int32_t page) = 0;
    // The unit behind a recorded picture name on the page shown; null for an empty slot.
    virtual const player::data::unit::UserUnit* pictureUnit(const std::string& name) = 0;
    // The size of the strip that holds `pages` pages of `pageSize`.
    virtual engine::Size stripSize(engine::Size pageSize, int32_t pages) const;
    virtual void onTouchDecide(engine::Ref* sender, engine::ui::E_TouchEventType type) = 0;
    virtual void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type) = 0;

    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<lib::extension::view::CustomScrollView> scrollView_;

private:
    void showRecordingSwitch();
    void onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchEdit(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onDetailClosed(engine::Ref*);
    void onEditClosed(engine::Ref*);
    void openUnitDetail();
    void setGlow(bool left, bool wanted);
    void hideGlows(bool forget);

    const char* layout_;
    const char* panel_;
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<engine::CallFunc> pageChanged_;
    engine::RefPtr<engine::Node> glowLeft_;
    engine::RefPtr<engine::Node> glowRight_;
    engine::WeakPtr<UnitListModal> openModal_;
    // The screen rectangle of each unit picture, by widget name, recorded the first time it is seen.
    std::map<std::string, engine::Rect> unitRects_;
    std::string touchedName_;
};

} // namespace reversi::scene::frame::contents::quest::modal
