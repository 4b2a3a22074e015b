#pragma once
// The draw animation, over the whole screen after a successful draw: the machine plays (a touch starts it,
// the skip button cuts it short; a rare unit may try to run away), each notable unit is born on screen and
// shown on its card, a draw of several units ends on a board where each can be opened, and the frame is
// then asked for the lottery top again. Everything comes from the draw's reply; nothing is sent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineOwner.h"
#include "lib/extension/image/ImageAsyncLoader.h"
#include "lib/orm/VPlayerUnitLottery.h"
#include "reversi/scene/frame/contents/lottery/AnimationInfo.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"
#include "reversi/util/ListeningLayer.h"

namespace reversi::unit {
class ViewUnit;
}

namespace reversi::scene::frame::contents::lottery {

namespace modal {
class NewArrivalUnit;
}

// Claims every touch at its priority, so that nothing below it hears one.
class AnimationInterruptLayer : public util::ListeningLayer {
public:
    static AnimationInterruptLayer* create(int priority);
    bool init(int priority) { return ListeningLayer::init(E_Mode::OneByOne, priority); }
    bool onTouchBegan(engine::Touch&) override { return true; }
    const char* typeName() const override { return "AnimationInterruptLayer"; }
    AnimationInterruptLayer() = default;

protected:
    ~AnimationInterruptLayer() override = default;
};

class Animation : public BaseLottery, public engine::TimelineOwner {
public:
    static constexpr const char* DIRECTORY = "production/lottery/animation/Published-iOS/";
    static constexpr const char* SKIP_BUTTON = "production/lottery/button_skip/button_skip.png";
    static constexpr const char* TOUCH_PARTICLE = "production/lottery/particle/touch10.plist";
    static constexpr const char* RARE_TOUCH_PARTICLE = "production/lottery/particle/touch10_b.plist";
    static constexpr int32_t ID_DETAIL = 0;
    static constexpr int PAGE_PRIORITY = -4;
    static constexpr int BLOCKER_PRIORITY = -3;
    static constexpr int LOWERED_PRIORITY = -2;
    static constexpr float SKIP_X = 420;

    enum class E_TaskId : int32_t {
        None = 0,
        Start = 1,
        WaitFirstTouch = 2,
        Main = 3,
        Runaway = 4,
        RunawayOver = 5,
        ChooseNext = 6,
        Birth = 7,
        AfterBirth = 8,
        GainDetail = 9,
        ResultBoard = 10,
        ResultIdle = 11,
        ResultDetail = 12,
        FadeOut = 13,
        Finish = 14,
    };

    static Animation* create();
    bool init() override;

    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void keyBackClicked() override {}

    engine::Callback<void(engine::Node*)> onResolveSelector(const std::string& name) override;

    // The timeline callbacks, by the names the animation files call them.
    void onInvocate(engine::Node*);
    void onDownLever(engine::Node*);
    void onTurnOn(engine::Node*);
    void onDownIndicator(engine::Node*);
    void onCutIn(engine::Node*);
    void onEmphasizeEyeEffect(engine::Node*);
    void onEnterRunaway(engine::Node*);
    void onJump(engine::Node*);
    void onFinishedRunaway(engine::Node*);
    void onGain(engine::Node*);
    void onAppearUnit(engine::Node*);
    void onExtractUnit(engine::Node*);
    void onSetColor(engine::Node*);
    void onZoomInText(engine::Node*);
    void onShowRarity(engine::Node*);

    void onFinishedAsyncLoadTexture(engine::Ref* loader);
    void onAnimationFinishedMain();
    void onAnimationGainUnitFinished(engine::Node* node);
    void onAnimationResultFinished(engine::Node* node);

    E_TaskId getTask() const { return task_; }
    const AnimationInfo& getInfo() const { return info_; }
    const std::vector<lib::orm::VPlayerUnitLottery>& getWonUnits() const { return won_; }
    // The sprite-sheet lists the loader is given, in order.
    static std::vector<std::string> TextureLists(const AnimationInfo& info);
    // The won units that get a birth animation: all of a one-unit draw, else the first of each master unit
    // above rarity 3.
    static std::vector<lib::orm::VPlayerUnitLottery> GainList(const std::vector<lib::orm::VPlayerUnitLottery>& won);
    engine::Node* getSkipButton() const { return skip_.get(); }
    modal::NewArrivalUnit* getDetail() const { return detail_.get(); }
    const char* typeName() const override { return "lottery::Animation"; }

    Animation() = default;

protected:
    ~Animation() override;

private:
    void readReply();
    void createDetail();
    void loadTextures();
    void nextTask(E_TaskId task);
    void startMachine();
    void onMachineFadedIn(engine::Node* node, void* data);
    void runMain();
    void onMainTimelineEnd(engine::Node* node);
    void removeMain();
    void chooseNext();
    void startBirth();
    void removeBirth();
    void showGainDetail();
    void startResultBoard();
    void addResultCells(engine::Node* board);
    void pickResultUnit(const engine::Vec2& point);
    void showPickedDetail();
    void startFadeOut();
    void onFadedOut(engine::Node* node, void* data);
    void finish();
    void showDetail(std::unique_ptr<reversi::unit::ViewUnit> unit);
    void hideDetail();
    void onDetailClosed(engine::Ref* payload);
    void showTouchParticle(const engine::Vec2& point);
    bool inSkipButton(const engine::Vec2& point) const;

    E_TaskId task_ = E_TaskId::None;
    bool entered_ = false;
    std::vector<lib::orm::VPlayerUnitLottery> won_;
    std::map<uint32_t, bool> metMasters_;
    AnimationInfo info_;
    size_t picked_ = 0;
    engine::RefPtr<lib::extension::image::ImageAsyncLoader> loader_;
    engine::RefPtr<engine::Node> holder_;
    engine::RefPtr<engine::Node> main_;
    engine::RefPtr<engine::TimelineManager> mainManager_;
    engine::RefPtr<engine::Node> gain_;
    engine::RefPtr<engine::Node> board_;
    engine::RefPtr<engine::Node> button_;
    engine::RefPtr<engine::TimelineManager> buttonManager_;
    engine::RefPtr<engine::Node> skip_;
    engine::Rect skipRect_;
    engine::RefPtr<modal::NewArrivalUnit> detail_;
    engine::RefPtr<AnimationInterruptLayer> blocker_;
};

} // namespace reversi::scene::frame::contents::lottery
