#pragma once
// The one grid of the player's units. The same page browses the units, chooses a fusion base or material,
// an evolution base, and fills a deck slot by slot or three at a time; every choice goes back to the frame
// as a unit notification naming the next screen. Only the visible rows of the grid are ever built.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/TPlayerDeck.h"
#include "reversi/material/Material.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/common/BaseListPage.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"
#include "reversi/scene/frame/contents/unit/parts/SortUnit.h"
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::scene::frame::contents::unit {

class List : public BaseUnit,
             public common::BaseListPage,
             public common::dialog::InterfaceDialogAnimationEventListener {
public:
    using E_Sort_Type = parts::SortUnit::E_Sort_Type;

    class ListPrepareData : public PrepareData {
    public:
        std::vector<uint32_t> selectedUnitIds;
        int32_t deckId = 0;
        int32_t deckSlot = 0;
        int32_t materialSlot = 0;
        int32_t action = Action::NONE;
        int32_t fromAction = Action::NONE;
    };

    // What an icon shows beside its level.
    enum class E_Display_Type { None, Level, Rarity, Attack, Recovery, Cost, Hp, Price };

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_list.json";
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";
    static constexpr const char* REMOVE_IMAGE = "test/remove.png";
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t LEADING_ROWS = 2;
    static constexpr int32_t TRAILING_ROWS = 2;
    static constexpr float CELL_SIZE = parts::UnitPiece::UNIT_PIECE_WIDTH;
    static constexpr float ICON_OFFSET = 20;
    static constexpr int32_t DECK_SLOTS = 3;
    // At most this many units are chosen for one sale.
    static constexpr std::size_t SALE_LIMIT = 10;
    // Rarities above this one ask before they are sold.
    static constexpr unsigned SALE_WARNING_RARITY = 2;
    // The notification the sale dialogs answer under.
    static constexpr int32_t ID_SALE_DIALOG = 0;
    // The card a long press opened has closed.
    static constexpr int32_t ID_DETAIL_CLOSED = 1;
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    static constexpr const char* LONG_PRESS_KEY = "long_press";
    // A fusion takes at most this many materials beside its base.
    static constexpr std::size_t MATERIAL_LIMIT = 10;
    static inline const engine::Color3B PRICE_COLOR{240, 248, 250};
    static inline const engine::Color3B PRICE_OVER_COLOR{255, 0, 0};
    static constexpr int Z_TABLE = -1;
    // With a bottom panel the scroll bar is this much shorter than the screen.
    static constexpr float PANEL_BAR_MARGIN = 470;
    // The races of fusion materials: never a base.
    static constexpr unsigned MATERIAL_RACE_FIRST = 1000;
    static constexpr unsigned MATERIAL_RACE_LAST = 1002;
    // The remove entry of a slot choice: an empty unit.
    static constexpr uint32_t REMOVE_ENTRY = 0;
    // The master unit whose pictures stand in for a unit without its own.
    static constexpr unsigned FALLBACK_UNIT_ID = 994;

    static List* create();
    bool init() override;
    void prepare(std::unique_ptr<PrepareData> data) override;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    // The list's textures, the sort panel's, then every owned unit's picture in the current sort order.
    static std::vector<std::string> getUseTexturePaths();
    static E_Display_Type DisplayTypeOf(E_Sort_Type type);
    // The unit's icon picture, or the stand-in unit's when the unit has none.
    static std::string pictureOf(uint32_t id);

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    // The grid.
    engine::Size cellSizeForTable(engine::ext::TableView*) override { return {CELL_SIZE * COLUMNS, CELL_SIZE}; }
    engine::Node* cellNodeAtIndex(int32_t column, int32_t row) override;
    void onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;
    // A finger that moves is no long press.
    void onTouchMovedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t, engine::Node*,
                          const engine::Vec2&) override;
    void onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;
    // The deck-cancel dialog that a footer tap opened: once it has closed after "はい", the tap goes on.
    void onCloseAnimationBegin(common::ModalBase*) override {}
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    // What a long press opens, halfway through its fade: the unit's card over the frame's menus.
    virtual void fadeCallback();
    // What a deck selection does when it ends: back to the deck pages, the unsaved edit undone.
    virtual void callbackFadeOutToDeckEdit();
    // Puts back the edited deck's units as they were when the list opened, unless the edit was kept.
    void restoreUserDeck();

    void setSortType(E_Sort_Type type);
    void onSortButton();
    void onBackButton();
    void reloadTable(bool keepTop);

    // The deck-edit tutorial: the tutorial-shown bit and whether its guide is running.
    static constexpr unsigned DECK_TUTORIAL = 64;
    bool isInDeckTutorial() const { return deckTutorial_; }

    // State, for the tests and the deck pages.
    const std::vector<uint32_t>& getUnitIds() const { return unitIds_; }
    const ListPrepareData& getListData() const { return data_; }
    E_Display_Type getDisplayType() const { return displayType_; }
    bool isDeckChanged() const { return deckChanged_; }
    bool isLeaving() const { return leaving_; }
    parts::SortUnit* getSortPanel() const { return sortPanel_.get(); }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    int32_t mode() const { return data_.action; }
    float getLabelClock() const { return labelClock; }
    void update(float dt) override { labelClock += dt; }

    const char* typeName() const override { return "List"; }

    List() = default;

protected:
    ~List() override = default;

private:
    // The long press, in ListLongPress.cpp.
    void onLongPress();
    void onDetailClosed(engine::Ref* payload);
    void collectUnits();
    uint32_t rowCount() const;
    void buildLayout();
    void buildTable();
    void writeCounts();
    void writeDeckCost();
    void applyFilter(parts::UnitPiece* piece, const player::data::unit::UserUnit& unit) const;
    void applyLabels(parts::UnitPiece* piece, const player::data::unit::UserUnit& unit) const;
    bool isInAnyDeck(uint32_t id) const;
    bool isInEditedDeck(uint32_t id) const;
    static bool isMaterialRace(const player::data::unit::UserUnit& unit);
    static bool isFullyGrown(const player::data::unit::UserUnit& unit);
    bool isEvolvable(const player::data::unit::UserUnit& unit) const;
    int32_t selectionIndex(uint32_t id) const;
    // `pictureOf` for the unit `unit`, asked of the files once per master unit while the list is open: the
    // rows that scroll into sight come by many times a second.
    const std::string& cellPictureOf(const player::data::unit::UserUnit& unit);

    // Taps by mode; each says whether it was accepted.
    void chooseUnit(uint32_t id);
    bool chooseBase(uint32_t id);
    bool chooseMaterial(uint32_t id);
    bool chooseEvolutionBase(uint32_t id);
    bool chooseDeckSlot(uint32_t id);
    void toggleDeckMember(uint32_t id);
    void toggleMaterial(uint32_t id);
    // The fusion's price and gained experience for the current selection (base first).
    static std::pair<const player::data::unit::UserUnit*, std::vector<material::Material>>
    fusionOf(const std::vector<uint32_t>& ids);
    unsigned compositePrice() const;
    long long compositeExp() const;
    void writeCompositeSums();
    void onCompositeOk();
    void onCompositeCancel();
    void showLackOfGold();
    void toggleSaleUnit(uint32_t id);
    void writeSalePanel();
    void onSaleOk();
    void onSaleCancel();
    void showSaleConfirm();
    void onSaleEvent(engine::Ref* payload);
    void onSaleResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onDeckOk();
    void onDeckCancel();
    // "デッキキャンセル": `onYes` runs on "はい"; with `listen` the list hears when it has closed.
    void showDeckCancelDialog(engine::Callback<void()> onYes, bool listen);
    void confirmDeckCancel();
    void confirmFooterTap(int32_t item, engine::Ref* sender);
    void replayFooterTap();

    // The deck-edit tutorial, in ListDeckTutorial.cpp: on the frame's cover, the leader is taken out, the first
    // gained unit put in, and the deck confirmed, each by a highlighted copy with the guide arrow.
    void startDeckTutorial();
    void onDeckTutorialPageClosed(engine::Node* dialog, void* data);
    void onTutorialLeaderTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTutorialNewUnitTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTutorialOkTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    // Puts the highlighted copy of unit `id`'s icon (with the badge `number`, none for 0) over its cell.
    bool guideToUnit(uint32_t id, int number, void (List::*onTouched)(engine::Ref*, engine::ui::E_TouchEventType));
    void guideToOkButton();
    void clearTutorialGuide();
    // The cover goes and the list answers the back key again.
    void endDeckTutorial();

    // Leaving: a fade, then the notification to the frame. Nothing is taken once leaving has begun.
    void leaveTo(int32_t fromAction, int32_t toAction, std::vector<uint32_t> ids);
    void postUnitNotification(int32_t fromAction, int32_t toAction, std::vector<uint32_t> ids, bool fade);
    void postMenuSwitch();

    ListPrepareData data_;
    std::vector<uint32_t> unitIds_;
    std::unordered_map<unsigned, std::string> cellPictures_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<parts::SortUnit> sortPanel_;
    engine::RefPtr<engine::Node> tableBase_;
    E_Sort_Type sortType_ = E_Sort_Type::CreatedAtAsc;
    E_Display_Type displayType_ = E_Display_Type::Level;
    lib::orm::TPlayerDeck deckSnapshot_;
    bool hasSnapshot_ = false;
    bool deckChanged_ = false;
    bool leaving_ = false;
    bool deckTutorial_ = false;
    int32_t touchedIndex_ = -1;
    // The unit a long press shows, and whether the press has opened it (its release then does nothing).
    int32_t pressedIndex_ = -1;
    bool longPressed_ = false;
    // The footer tap waiting for the deck-cancel dialog, and whether it was confirmed.
    int32_t pendingFooterItem_ = -1;
    engine::RefPtr<engine::Ref> pendingFooterSender_;
    bool footerConfirmed_ = false;
    // The blink's clock: it runs with the game's, so that a list reopened blinks on in the same phase.
    float labelClock = 0;
    float layoutHeight_ = 0;
};

} // namespace reversi::scene::frame::contents::unit
