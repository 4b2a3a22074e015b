#pragma once
// The assistor choice before a solo stage: the candidates the server offered, each with its player and its
// unit; a tap on a candidate chooses it, a tap on its unit's picture shows the unit. Partners' friend-point
// labels blink.
#include <cstdint>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "reversi/quest/data/assistor/http/AssistorList.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::scene::frame::contents::quest::modal {

class SelectAssistor : public BaseContent {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_friend_select.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_friend_select_panel.json";
    static constexpr float ITEM_MARGIN = 16;
    static constexpr float DETAIL_FADE_SECONDS = 0.3f;
    // The partners' point labels blink once a second between these opacities.
    static constexpr float BLINK_PERIOD = 1.0f;
    static constexpr float BLINK_MAX_OPACITY = 153;
    // player_type of a partner's candidate.
    static constexpr uint32_t PLAYER_TYPE_PARTNER = 1;
    // The notification ids under which the choice reports: the choice, and the way back.
    static constexpr int32_t ID_CHOSEN = 1;
    static constexpr int32_t ID_BACK = 4;

    class PrepareData : public scene::PrepareData {
    public:
        reversi::quest::data::stage::local::Stage stage;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        reversi::quest::data::assistor::local::Assistor assistor;
    };

    static SelectAssistor* create();
    bool init() override;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override;

    // "l" and the level, or "lm" once the level has reached the unit's cap.
    static std::string LevelText(unsigned level, unsigned levelMax);
    // The partners' point label opacity at a blink phase in [0, 1).
    static uint8_t BlinkOpacity(float phase);
    // The candidate's unit as a unit of the player's kind, for its detail.
    static player::data::unit::UserUnit UnitOf(const lib::orm::VAssistorMain& candidate, bool withSkillLevel);

    engine::ui::ListView* getListView() const { return list_.get(); }
    const reversi::quest::data::assistor::http::AssistorList& getCandidates() const { return candidates_; }
    const char* typeName() const override { return "SelectAssistor"; }

protected:
    ~SelectAssistor() override = default;

private:
    void buildLayout();
    void addCandidate(size_t index, engine::ui::Widget* source);
    void onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchUnit(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void slideOut(engine::Node* chosen, engine::FiniteTimeAction* done);
    void reportChoice();
    void reportBack();
    void openUnitDetail();

    reversi::quest::data::assistor::http::AssistorList candidates_;
    reversi::quest::data::assistor::local::Assistor chosen_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    int32_t touchedIndex_ = -1;
    std::vector<engine::RefPtr<engine::ui::Widget>> blinking_;
    float blinkPhase_ = 0;
};

} // namespace reversi::scene::frame::contents::quest::modal
