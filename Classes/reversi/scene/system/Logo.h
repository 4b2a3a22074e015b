#pragma once
// The maker's logo with its jingle; a fade-in of the ground follows, then the player's registration.
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene::system {

class Logo : public AbstractTransitionFadeScene {
public:
    static constexpr float START_DELAY_SECONDS = 0.5f;
    // The jingle starts on the logo's first beat, a little after the animation.
    static constexpr float JINGLE_DELAY_SECONDS = 0.23333335f;
    static constexpr const char* LOGO_DIRECTORY = "ui/start/ci/Published-iOS/";
    static constexpr const char* LOGO_FILE = "1.ccbi";
    static constexpr const char* FADE_DIRECTORY = "ui/start/op/Published-iOS/";
    static constexpr const char* FADE_FILE = "fade_in.ccbi";
    static constexpr const char* JINGLE = "sound/se/ci";

    static Logo* create();
    static engine::Scene* scene();

    void onEnterTransitionDidFinish() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;

    void startAnimationSchedule();
    // The logo has played: the fade-in goes on this scene, as the logo's own tree is taken away with it.
    void finishedLogoAnimation(engine::Node* node);
    // On to the registration, without a fade.
    void scheduleAction(engine::Node* node = nullptr);

    const char* typeName() const override { return "Logo"; }

    Logo() = default;

protected:
    ~Logo() override = default;
};

} // namespace reversi::scene::system
