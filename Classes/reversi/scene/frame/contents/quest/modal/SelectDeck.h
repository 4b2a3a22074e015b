#pragma once
// The deck choice before a solo stage: the player's decks as pages to swipe, each with its three units and
// the assistor, the sums of cost, HP and recovery, both leader skills, the gameplay-recording switch and a
// way into deck editing. A tap on a unit's picture shows the unit.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/widgets/Widget.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/quest/modal/DeckChoice.h"

namespace reversi::player::data::unit {
class UserUnit;
}
namespace reversi::unit {
class MasterLeaderSkill;
}

namespace reversi::scene::frame::contents::quest::modal {

class SelectDeck : public DeckChoice {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_deck_select.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_deck_select_panel.json";
    static inline const engine::Size CONTENT_SIZE{1300, 500};
    // Reports: the decision and the way back.
    static constexpr int32_t ID_DECIDED = 2;
    static constexpr int32_t ID_BACK = 3;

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
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}

    void swapDeckUnit(engine::ui::Widget* page, unsigned deckId, int32_t slot);
    void swapAssistorUnit(engine::ui::Widget* page);
    // The unit behind a recorded picture name of the current page; null for an empty slot.
    const player::data::unit::UserUnit* getTargetUserUnit(const std::string& name);

    const char* typeName() const override { return "SelectDeck"; }

    SelectDeck();

protected:
    ~SelectDeck() override;

    void onLayoutBuilt() override;
    void fillPage(engine::ui::Widget* page, unsigned deckId) override;
    void writeDeckInformation(unsigned deckId, int32_t page) override;
    const player::data::unit::UserUnit* pictureUnit(const std::string& name) override {
        return getTargetUserUnit(name);
    }
    // Every page is reachable whatever the page width: the strip is at least as wide as the pages.
    engine::Size stripSize(engine::Size pageSize, int32_t pages) const override;
    void onTouchDecide(engine::Ref* sender, engine::ui::E_TouchEventType type) override;
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type) override;

private:
    void writeSkill(const char* nameLabel, const char* textLabel, const reversi::unit::MasterLeaderSkill* skill);
    void report(int32_t id, engine::Ref* payload);

    reversi::quest::data::stage::local::Stage stage_;
    reversi::quest::data::assistor::local::Assistor assistor_;
    // The assistor's unit as the detail is given it.
    std::unique_ptr<player::data::unit::UserUnit> assistorUnit_;
};

} // namespace reversi::scene::frame::contents::quest::modal
