#pragma once
// The screen after every quest battle. It commits the battle's result to the server and, for a won
// stage, plays the rewards in turn: the money counted up, the experience counted up level by level with a
// panel for each level gained, the first clear of an area, a multiplayer reward, the treasure coins
// opened one by one with the birth of each new unit, and an OK that leads to the friend request (or,
// after the tutorial stage, to the player's first naming). A lost or abandoned stage is only committed.
// The result stays in its save set until the server has accepted it, so the title can offer it again.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineOwner.h"
#include "engine/widgets/ext/ScrollView.h"
#include "lib/extension/socket/WebSocketDelegate.h"
#include "reversi/quest/data/battle/local/Result.h"
#include "reversi/quest/data/stage/http/StageFinish.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace engine {
class Sprite;
class TimelineManager;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace engine

namespace lib::extension::image {
class ImageAsyncLoader;
}

namespace reversi::scene::quest {

class StageFinish : public AbstractTransitionFadeScene,
                    public engine::ext::ScrollViewDelegate,
                    public lib::extension::socket::WebSocketDelegate,
                    public engine::TimelineOwner {
public:
    enum class E_Task_Id : int {
        Initial = 0,
        Money = 1,
        Exp = 2,
        LevelUp = 3,
        LevelUpOut = 4,
        ExpFinished = 5,
        Treasure = 6,
        AreaClear = 7,
        AreaClearOut = 8,
        MultiReward = 9,
        MultiRewardOut = 10,
        CoinOpen = 11,
        NewUnit = 12,
        Next = 13,
        TutorialFinish = 14,
    };
    // Who played the battle.
    enum E_PlayMode : unsigned { Solo = 1, MultiHost = 2, MultiGuest = 3 };
    // What the scene hears from the modals it opens.
    enum E_Notification : int32_t { Download = 0, Naming = 1, NewArrival = 2 };

    // The input, which is also the record kept in the result save set until the server accepts it.
    class PrepareData : public scene::PrepareData {
    public:
        reversi::quest::data::stage::local::Stage stage;
        reversi::quest::data::battle::local::Result result;
        std::string roomId;
        unsigned playMode = Solo;
        // Set when the battle had been resumed, and always when the title resumes a stored result.
        bool restoreFlag = false;
        // The practice player's turns; not stored, so a resumed result carries 0.
        int32_t clearTurn = 0;

        // Save form: an array of 5, stage, result, room id, play mode, restore flag.
        void msgpack_pack(reversi::quest::data::saveform::Packer& packer) const;
        // Throws msgpack::type_error on a form it refuses.
        void msgpack_unpack(const msgpack::object& object);
        // The bytes of the save form.
        std::string Pack() const;
        // The parameters of "quest/stage/finish", in the server's order.
        std::vector<RequestData> CommitParameters() const;
    };

    // One stretch of the experience count-up: the gauge from one level's threshold to the next.
    struct ExpAnimationData {
        uint32_t level = 0;
        int64_t levelSpan = 0;
        float startRatio = 0;
        float ratioGain = 0;
        int64_t gained = 0;
        int64_t startWithinLevel = 0;
    };

    static constexpr const char* CATEGORY = "quest/stage/finish";
    static constexpr unsigned TUTORIAL_STAGE_ID = reversi::quest::data::stage::http::StageFinish::TUTORIAL_STAGE_ID;
    static constexpr unsigned SAVE_SET = 1;
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_battle_result.json";
    static constexpr const char* LEVEL_UP_LAYOUT = "ui/SYS_UI/SYS_UI_level_up_content.json";
    static constexpr const char* AREA_CLEAR_LAYOUT = "ui/SYS_UI/SYS_UI_area_clear_content.json";
    static constexpr const char* MULTI_REWARD_LAYOUT = "ui/SYS_UI/SYS_UI_multi_reward_content.json";
    static constexpr const char* ANIMATION_DIRECTORY = "ui/quest/result/Published-iOS/";
    static constexpr const char* BIRTH_DIRECTORY = "production/lottery/animation/Published-iOS/";
    static constexpr const char* MUSIC = "sound/bgm/battle_after";

    static StageFinish* create();
    static engine::Scene* scene();
    // The scene with its input handed over: what the battle and the title open.
    static engine::Scene* scene(std::unique_ptr<PrepareData> input);
    bool init() override;

    // Keeps the input and copies its room id and restore flag.
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using AbstractTransitionFadeScene::prepare;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onCustomTransitionFadeInFinish() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void responseCallback(engine::Ref* payload) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void scrollViewDidScroll(engine::ext::ScrollView* view) override;

    void onConnectSuccess() override {}
    void onConnectFaild() override {}
    void onClose() override {}
    void onUnexpectedClose() override {}
    // The panels' timelines may call "setColor": their sprite tagged 300 rises from black to full colour.
    engine::Callback<void(engine::Node*)> onResolveSelector(const std::string& name) override;
    void setColor(engine::Node* root);

    // The count-up segments of a result: one per level crossed, the gauge's first position beside them.
    static std::deque<ExpAnimationData> BuildExpSegments(const lib::orm::VPlayerResult& result, float& gaugeRatio);

    E_Task_Id getTask() const { return task_; }
    const std::deque<ExpAnimationData>& getExpSegments() const { return expSegments_; }
    const reversi::quest::data::stage::http::StageFinish& getReply() const { return reply_; }
    engine::ui::Widget* getLayout() const { return layout_.get(); }
    int getOpenedCoinCount() const { return openedCoins_; }
    engine::ext::ScrollView* getTreasureScroll() const { return treasureScroll_.get(); }
    const char* typeName() const override { return "StageFinish"; }

    StageFinish() = default;

protected:
    ~StageFinish() override;

private:
    using Animation = engine::Callback<void(engine::Node*)>;

    // Commit and reply.
    void httpRequestStageFinish();
    void onHttpCallbackStageFinish(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onHttpCallbackStageFinishError(engine::Node* sender, void* data);
    void keepOrDropStoredResult(int responseType);
    void showLoadErrorDialog();
    bool isWon() const;

    // The won screen.
    void buildScreen();
    void loadTextures();
    void onTexturesLoaded(engine::Ref* loader);
    void startRewards();
    void setTask(E_Task_Id task);
    void clearContent();
    engine::Node* content() const;
    void setLabel(const char* name, const std::string& text);
    void update(float dt) override;

    // Money and experience.
    void updateMoney(float dt);
    void updateExp(float dt);
    void startExp();
    void attachLevelUpComponent(uint32_t level);
    // Reads a panel's timeline at an anchor of the panel, moved up by the screen's extra height.
    engine::Node* attachPanelAnimation(engine::ui::Widget* panel, const char* anchor, const std::string& file);
    void runPanelOut(E_Task_Id next);

    // Area clear and multiplayer reward.
    void startAreaClear();
    void startMultiReward();

    // Treasures.
    void startTreasures();
    void onTreasureBackgroundFinish(engine::Node* node);
    void placeCoins(engine::Node* page, size_t count);
    void runTreasureCoinOpenAnimation(int tag);
    void onTreasureCoinOpenAnimationFinish(engine::Node* node);
    void onTreasureNewGetAnimationFinish(engine::Node* node);
    void onBirthAnimationFinish(engine::Node* node);
    // The born unit on the new-unit card; its close continues the coins.
    void openNewArrival();
    void continueCoins();
    void openNextCoinOrScroll();

    // The way on.
    void showOkButton();
    void onOkTouched();
    void openTutorialFinish();
    void openNaming();
    void onNamingReport(engine::Ref* object);
    void execPerDownloadCode();

    E_Task_Id task_ = E_Task_Id::Initial;
    reversi::quest::data::stage::http::StageFinish reply_;
    std::string roomId_;
    bool restoreFlag_ = false;
    unsigned playMode_ = Solo;
    float moneyProgress_ = 0;
    bool moneySkip_ = false;
    float expProgress_ = 0;
    bool expSkip_ = false;
    int64_t expCounted_ = 0;
    std::deque<ExpAnimationData> expSegments_;
    std::vector<lib::orm::VStageReward> rewardUnits_;
    std::deque<engine::RefPtr<engine::Sprite>> coins_;
    int openedCoins_ = 0;
    bool scrollPending_ = false;
    bool scrollStarted_ = false;
    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::TimelineManager> panelManager_;
    engine::RefPtr<engine::Node> birth_;
    engine::WeakPtr<engine::Node> newArrival_;
    engine::RefPtr<engine::ext::ScrollView> treasureScroll_;
    engine::RefPtr<engine::ui::Button> okButton_;
    engine::RefPtr<engine::ui::Widget> layout_;
    engine::RefPtr<lib::extension::image::ImageAsyncLoader> loader_;
    engine::Size layoutSize_;
};

} // namespace reversi::scene::quest
