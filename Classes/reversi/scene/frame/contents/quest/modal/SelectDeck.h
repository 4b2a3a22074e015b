#pragma once
// The deck choice before a solo stage: the player's decks as pages to swipe, each with its three units and
// the assistor, the sums of cost, HP and recovery, both leader skills, the gameplay-recording switch and a
// way into deck editing. A tap on a unit's picture shows the unit.
#include <cstdint>
#include <map>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/view/CustomScrollView.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::player::data::unit {
class UserUnit;
}
namespace reversi::unit {
class MasterLeaderSkill;
}

namespace reversi::scene::frame::contents::quest::modal {

class UnitListModal;

class SelectDeck : public BaseContent {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_deck_select.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_deck_select_panel.json";
    static constexpr const char* GLOW_DIRECTORY = "ui/deck_select/Published-iOS/";
    static constexpr const char* GLOW_LEFT = "glow_arrow_loop1.ccbi";
    static constexpr const char* GLOW_RIGHT = "glow_arrow_loop2.ccbi";
    static constexpr const char* NO_SKILL = "－";
    static constexpr float SCROLL_RATE = 1.2f;
    static inline const engine::Size CONTENT_SIZE{1300, 500};
    static constexpr float DETAIL_FADE_SECONDS = 0.3f;
    static constexpr int32_t DECK_SLOTS = 3;
    // The arrows know five decks: the right one hides on page 5.
    static constexpr int32_t LAST_PAGE = 5;
    // Reports: the decision and the way back; and what the screen hears itself.
    static constexpr int32_t ID_DECIDED = 2;
    static constexpr int32_t ID_BACK = 3;
    static constexpr int32_t ID_DETAIL_CLOSED = 0;
    static constexpr int32_t ID_EDIT_CLOSED = 1;

    class PrepareData : public scene::PrepareData {
    public:
        reversi::quest::data::stage::local::Stage stage;
        reversi::quest::data::assistor::local::Assistor assistor;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        reversi::quest::data::stage::local::Stage stage;
        reversi::quest::data::assistor::local::Assistor assistor;
        unsigned deckId = 1;
    };

    static SelectDeck* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    // Footer taps go to the open deck editing when there is one.
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    void createDeckPage();
    void callbackPaging();
    void updatePagingArrow();
    void swapDeckUnit(engine::ui::Widget* page, unsigned deckId, int32_t slot);
    void swapAssistorUnit(engine::ui::Widget* page);
    // The unit behind a recorded picture name of the current page; null for an empty slot.
    const player::data::unit::UserUnit* getTargetUserUnit(const std::string& name);

    int32_t getCurrentPage() const;
    lib::extension::view::CustomScrollView* getScrollView() const { return scrollView_.get(); }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    UnitListModal* getOpenModal() const;
    const char* typeName() const override { return "SelectDeck"; }

    SelectDeck();

protected:
    ~SelectDeck() override;

private:
    void buildLayout();
    void showRecordingSwitch();
    void onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchDecide(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchEdit(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onDetailClosed(engine::Ref*);
    void onEditClosed(engine::Ref*);
    void openUnitDetail();
    void setGlow(bool left, bool wanted);
    void hideGlows(bool forget);
    void writeSkill(const char* nameLabel, const char* textLabel, const reversi::unit::MasterLeaderSkill* skill);
    void recordRect(engine::ui::Widget* image);
    void report(int32_t id, engine::Ref* payload);

    reversi::quest::data::stage::local::Stage stage_;
    reversi::quest::data::assistor::local::Assistor assistor_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<lib::extension::view::CustomScrollView> scrollView_;
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<engine::CallFunc> pageChanged_;
    engine::RefPtr<engine::Node> glowLeft_;
    engine::RefPtr<engine::Node> glowRight_;
    engine::WeakPtr<UnitListModal> openModal_;
    // The screen rectangle of each unit picture, by widget name, recorded the first time it is seen.
    std::map<std::string, engine::Rect> unitRects_;
    std::string touchedName_;
    // The assistor's unit as the detail is given it.
    std::unique_ptr<player::data::unit::UserUnit> assistorUnit_;
};

} // namespace reversi::scene::frame::contents::quest::modal
