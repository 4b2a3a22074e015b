/*
 * Keeps an empty screen up for SHOW_SECONDS after the entering transition has ended, then replaces
 * itself with the logo scene.
 */
#include "reversi/scene/system/Splash.h"

#include "engine/render/SpriteFrameCache.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/system/Logo.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system {

Splash* Splash::create() { return engine::makeAutoreleased<Splash>(); }

engine::Scene* Splash::scene() { return sceneOf<Splash>(); }

void Splash::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    // Started here and not in onEnter(), so the time the transition takes is not counted in the
    // 1.0 second.
    scheduleOnce([this](float) { scheduleAction(); }, "logo", SHOW_SECONDS);
}

void Splash::onExitTransitionDidStart() {
    AbstractTransitionFadeScene::onExitTransitionDidStart();
    // Runs as the splash starts to leave, before the contents are cleaned up at the end of the
    // fade-out.
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
}

void Splash::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    SetCustomTransitionFadeProceed(true, false);
}

void Splash::onCustomTransitionFadeOutFinish() { cleanupContents(false); }

bool Splash::onTouchBegan(engine::Touch&) { return true; }

void Splash::scheduleAction() { replaceScene(Logo::scene()); }

} // namespace reversi::scene::system
