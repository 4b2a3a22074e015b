#pragma once
// The title screen: music, the opening animation, the player's number and the version, the sign-in to
// the game service, and on a touch the start of the game: a maintenance re-check when one was announced,
// the offer to resume a saved battle or result, then the tutorial opening or the normal start-up.
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine {
class Menu;
class TimelineManager;
} // namespace engine

namespace reversi::scene::title {

class Title : public AbstractTransitionFadeScene, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    // Where the opening animation stands; only the loop starts the game.
    enum class E_Phase : int { DefaultTimeline = 0, LogoIn = 1, Loop = 2, NotStarted = 3 };
    // The saved set that can be resumed.
    enum class E_Resumable : int { None = 0, Battle = 1, Result = 2 };

    static constexpr const char* MUSIC = "sound/bgm/main";
    static constexpr const char* OPENING_DIRECTORY = "ui/start/op/Published-iOS/";
    static constexpr const char* OPENING_FILE = "1.ccbi";
    static constexpr const char* TEXT_LAYOUT_FILE = "text_layout.ccbi";
    static constexpr const char* SEQUENCE_DEFAULT = "Default Timeline";
    static constexpr const char* SEQUENCE_LOGO_IN = "logo_in";
    static constexpr const char* SEQUENCE_LOOP = "loop";
    static constexpr const char* SIGN_IN_BADGE = "ic_play_games_badge.png";
    static constexpr const char* SIGN_IN_NAME = "sign_in";
    static constexpr const char* SCHEDULE_GAME_SERVICE = "game_service";
    static constexpr const char* SKIP_COVER_NAME = "skip_cover";
    static constexpr int TAG_PLAYER_NUMBER = 1;
    static constexpr int TAG_VERSION = 2;
    // The corner labels are placed for a screen this high.
    static constexpr float TEXT_LAYOUT_HEIGHT = 1136;
    static constexpr float SIGN_IN_X = 60;
    static constexpr float SIGN_IN_FROM_TOP = 75;
    static constexpr float SKIP_FADE_SECONDS = 0.125f;
    static constexpr int TUTORIAL_COMPLETE = 10;

    static Title* create();
    static engine::Scene* scene();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void keyBackClicked() override;

    void execGameStart();
    void replaceNextScene();
    void responseCallback(engine::Ref* payload) override;
    void onMaintenanceCheckCallbackAreaList(engine::network::HttpClient* client,
                                            engine::network::HttpResponse* response);
    void onInterruptionOkButton();
    void onInterruptionCancelButton();
    void onConnectGameServiceButton(engine::Ref* sender);
    void connectGameServiceSchedule(float dt);
    void onFinishDialogOkButton();
    void onFinishDialogNgButton() {}

    void onOpFadeInAnimationFinish(engine::Node* node);
    void onOpDefaultTimeAnimationFinish(engine::Node* node);
    void onOpLogoInAnimationFinish(engine::Node* node);
    void onOpLoopAnimationFinish(engine::Node*) {}

    void onCloseAnimationBegin(common::ModalBase*) override {}
    void onCloseAnimationFinish(common::ModalBase*) override {}

    E_Phase getPhase() const { return phase_; }
    E_Resumable getResumable() const { return resumable_; }
    const char* typeName() const override { return "Title"; }

    Title() = default;

protected:
    ~Title() override = default;

private:
    using Step = void (Title::*)(engine::Node*);
    // Starts `sequence` of the opening and makes `next` its completion.
    void playSequence(const char* sequence, Step next, E_Phase phase);
    void addTextLayout();
    void addSignInButton();
    void skipOpening();
    // The first saved kind that is complete on disk, loaded; none when nothing can be resumed.
    E_Resumable findResumable() const;
    // The scene that resumes the loaded set, its restore flag set; null when the set cannot be read.
    engine::Scene* resumeBattle() const;
    engine::Scene* resumeResult() const;
    void offerResumption();
    void discardSavedSets();
    void goToNextScene(bool discardSaves);

    engine::RefPtr<engine::TimelineManager> opening_;
    engine::WeakPtr<engine::Menu> signIn_;
    E_Phase phase_ = E_Phase::NotStarted;
    E_Resumable resumable_ = E_Resumable::None;
};

} // namespace reversi::scene::title
