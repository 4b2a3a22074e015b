#pragma once
// The stages of one area that the player has opened and may see, newest first, with their stamina cost and
// number of battles, new and cleared marks, and the checks before a stage starts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "lib/orm/MAreaMain.h"
#include "lib/orm/TPlayerArea.h"
#include "lib/orm/VAreaBonus.h"
#include "lib/orm/VAreaMain.h"
#include "reversi/battle/Manage.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/quest/TabGlows.h"
#include "reversi/scene/frame/contents/quest/Area.h"

namespace reversi::scene::frame::contents::quest {

class Stage : public BaseContent {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_stage_select.json";
    static constexpr const char* PANEL = Area::NORMAL_PANEL;
    static constexpr const char* STAMINA_TITLE = "スタミナ不足";
    static constexpr const char* STAMINA_TEXT = "スタミナが不足しています。\r\n回復しますか？";
    static constexpr const char* STAMINA_OK = "回復する";
    static constexpr const char* STAMINA_CANCEL = "回復しない";
    static constexpr const char* COST_LABEL = "スタミナ消費 ";
    static constexpr const char* BATTLES_LABEL = " / バトル数 ";
    static constexpr float COST_FONT_SIZE = 20;
    // The bonus that scales the stamina cost, in thousandths.
    static constexpr uint32_t BONUS_TYPE_STAMINA = 1;
    static constexpr double BONUS_SCALE = 1000;
    // The kind of report and the notification ids of the quest content.
    static constexpr int32_t REPORT_ID = 2;
    enum class E_Report : int32_t { Start = 0, Back = 1, MultiHost = 2 };
    // What the stage list hears from its choices and dialogs.
    // The stamina recovery reports under this id.
    static constexpr int32_t ID_RECOVERY = 0;
    static constexpr int32_t ID_EXPANSION = 5;
    static constexpr int32_t ID_ASSISTOR_CHOSEN = 1;
    static constexpr int32_t ID_DECK_DECIDED = 2;
    static constexpr int32_t ID_DECK_BACK = 3;
    static constexpr int32_t ID_ASSISTOR_BACK = 4;
    // The one player of a solo battle.
    static constexpr int32_t SOLO_PLAYER_KEY = 1;
    // The multiplayer type a solo start sends when the quest page changed none.
    static constexpr int32_t DEFAULT_MULTI_PLAY_TYPE = 2;

    // The area and the area list's display type and play mode, as the area list reports them.
    using PrepareData = Area::PrepareData;

    // The way back (kind 1, with the area list's display type) or a multiplayer host's stage (kind 2).
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        lib::orm::TPlayerArea area;
        reversi::quest::data::stage::local::Stage stage;
        E_Report kind = E_Report::Back;
        reversi::battle::Manage::PlayerDataMap players;
        std::string roomId;
        Area::E_DisplayType displayType = Area::E_DisplayType::Normal;
    };

    // The battle start (kind 0): the stage with its stage-start data, the assistor and the deck.
    class CCNotificationStage : public CCNotificationData {
    public:
        static CCNotificationStage* create();
        bool init() { return true; }
        CCNotificationStage() { kind = E_Report::Start; }
        reversi::quest::data::stage::local::Stage playStage;
        reversi::quest::data::assistor::local::Assistor assistor;
        unsigned deckId = 0;
    };

    static Stage* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    void prepare() override;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    // Footer taps go to the open deck choice when there is one.
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    // The stage's stamina cost with the area's bonus of type 1: ceil(cost × value / 1000), the product as an
    // unsigned 32-bit number.
    static uint32_t StaminaCost(uint32_t cost, const lib::orm::VAreaBonus* bonus);
    // The stage numbers within an area that the 32-bit display and progress masks hold.
    static constexpr uint32_t FIRST_STAGE_NO = 1;
    static constexpr uint32_t LAST_STAGE_NO = 31;
    // The display bit of a stage number (FIRST_STAGE_NO to LAST_STAGE_NO) within its area.
    static int32_t StageBit(uint32_t stageNoOfArea);
    // Whether the area's display mask shows the stage; never for a number outside the masks.
    static bool IsShown(uint32_t stageNoOfArea, int32_t stageDispMask);

    engine::ui::ListView* getListView() const { return list_.get(); }
    engine::ui::Widget* getRoot() const { return root_.get(); }
    const reversi::quest::data::stage::local::Stage& getChosenStage() const { return chosen_; }
    size_t getNewTabCount() const { return newTabs_.size(); }
    const char* typeName() const override { return "Stage"; }

protected:
    ~Stage() override = default;

private:
    void buildLayout();
    void getQuestStageList();
    void addStageItem(size_t index, const reversi::quest::data::stage::local::Stage& stage, engine::ui::Widget* source);
    void showCost(engine::ui::Widget* item, const lib::orm::MStageMain& stage);
    void onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void showStaminaDialog();
    void openRecovery();
    void onRecoveryEvent(engine::Ref* payload);
    void onExpansionEvent(engine::Ref* payload);
    // The box-full dialog and its ways out: the unit list choosing a fusion base, or in sale mode.
    void showUnitArrangeDialog();
    void onArrangeComposite();
    void onArrangeSale();
    void onArrangeExpansion();
    void openUnitList(int32_t toAction, int32_t fromAction);
    void slideOut(engine::Node* chosen, engine::FiniteTimeAction* done);
    void callbackListSelectAnimationDone();
    void reportBack();
    void openAssistorChoice();
    void slideIn();
    void onAssistorChosen(engine::Ref* payload);
    void onAssistorBack(engine::Ref* payload);
    void onDeckDecided(engine::Ref* payload);
    void onDeckBack(engine::Ref* payload);
    void sendStageStart();
    void onStageStartReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void stageStartErrorCallback(engine::Node*, void*);
    void notificationFinish();

    lib::orm::TPlayerArea area_;
    Area::E_DisplayType displayType_ = Area::E_DisplayType::Normal;
    Area::E_PlayMode playMode_ = Area::E_PlayMode::Solo;
    std::optional<lib::orm::MAreaMain> areaRecord_;
    std::optional<lib::orm::VAreaMain> areaView_;
    std::optional<lib::orm::VAreaBonus> areaBonus_;
    reversi::quest::data::stage::local::Stage chosen_;
    reversi::quest::data::assistor::local::Assistor assistor_;
    unsigned deckId_ = 0;
    engine::WeakPtr<BaseContent> deckChoice_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    engine::Vec2 basePosition_;
    TabGlows newTabs_;
};

} // namespace reversi::scene::frame::contents::quest
