/*
 * Runs a chain of steps in which each animation's finish callback starts the next:
 * startAnimationSchedule, finishedLogoAnimation, then scheduleAction, which replaces the scene. A
 * step whose animation cannot be loaded calls its follower directly, so the chain does not depend
 * on the files being there. A timer set once the entering transition has finished begins it.
 */
#include "reversi/scene/system/Logo.h"

#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/system/Player.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system {

namespace {
constexpr float NO_FADE_SECONDS = 0;
} // namespace

Logo* Logo::create() { return engine::makeAutoreleased<Logo>(); }

engine::Scene* Logo::scene() { return sceneOf<Logo>(); }

void Logo::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    scheduleOnce([this](float) { startAnimationSchedule(); }, "logo", START_DELAY_SECONDS);
}

void Logo::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    SetCustomTransitionFadeProceed(true, false);
}

void Logo::onCustomTransitionFadeOutFinish() { cleanupContents(false); }

void Logo::startAnimationSchedule() {
    engine::Node* logo = lib::extension::util::readCCBIOnce(
        LOGO_DIRECTORY, LOGO_FILE, lib::extension::util::CCBICallback::weak(this, &Logo::finishedLogoAnimation));
    // A start never waits on a picture that is not there.
    if (!logo) return finishedLogoAnimation(nullptr);
    addChild(logo);
    // Reached only when the logo was loaded, so a start without the picture has no jingle either.
    lib::extension::sound::SoundSingleton::PlaySE(JINGLE, JINGLE_DELAY_SECONDS, false, false);
}

void Logo::finishedLogoAnimation(engine::Node*) {
    engine::Node* fade = lib::extension::util::readCCBIOnce(
        FADE_DIRECTORY, FADE_FILE, lib::extension::util::CCBICallback::weak(this, &Logo::scheduleAction));
    // No callback will come from a missing fade, so the scene change is made here.
    if (!fade) return scheduleAction();
    addChild(fade);
}

void Logo::scheduleAction(engine::Node*) {
    if (engine::Scene* next = Player::scene())
        engine::Director::instance().replaceScene(CustomTransitionFade::create(NO_FADE_SECONDS, next));
}

} // namespace reversi::scene::system
