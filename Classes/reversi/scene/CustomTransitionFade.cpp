/*
 * Runs a scene change in which a coloured cover fades in, the scenes are swapped beneath it, both
 * layers are told, and a scheduled check then holds the cover until the incoming layer proceeds.
 * Only after that does the cover fade out, or the change end at once. The wait has no time limit,
 * so the incoming layer has to set its proceed flag on every path, failures included.
 */
#include "reversi/scene/CustomTransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene {

namespace {
constexpr const char* PROCEED_CHECK = "proceed";
}

CustomTransitionFade* CustomTransitionFade::create(float duration, engine::Scene* scene, const engine::Color3B& color) {
    return engine::makeAutoreleased<CustomTransitionFade>(duration, scene, color);
}

CustomTransitionFade* CustomTransitionFade::create(float duration, engine::Scene* scene) {
    return create(duration, scene, engine::colors::Black);
}

AbstractTransitionFadeScene* CustomTransitionFade::layerOf(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<AbstractTransitionFadeScene*>(scene->getChildren().front().get());
}

void CustomTransitionFade::onEnter() {
    AbstractTransitionFadeScene* incoming = layerOf(inScene_);
    AbstractTransitionFadeScene* outgoing = layerOf(outScene_);
    if (!incoming || !outgoing || !incoming->HasUseCustomTransitionFade() || !outgoing->HasUseCustomTransitionFade()) {
        TransitionFade::onEnter();
        return;
    }
    // Skips TransitionFade::onEnter, which would run the engine's ordinary fade as well as this
    // cover.
    TransitionScene::onEnter();
    const engine::Size screen = engine::Director::instance().getWinSize();
    engine::LayerColor* cover =
        engine::LayerColor::create(engine::toColor4B(fadeColor_, 0), screen.width, screen.height);
    inScene_->setVisible(false);
    addChild(cover, COVER_Z, COVER_TAG);
    // With a duration of 1.0 the cover takes 0.5 s to close. The swap comes before onCovered, so
    // the hooks run with the incoming scene already in place under the cover.
    cover->runAction(engine::Sequence::create(engine::FadeIn::create(duration_ * 0.5f),
                                              engine::CallFunc::create(this, &TransitionScene::hideOutShowIn),
                                              engine::CallFunc::create(this, &CustomTransitionFade::onCovered)));
}

void CustomTransitionFade::onCovered() {
    if (AbstractTransitionFadeScene* outgoing = layerOf(outScene_)) outgoing->onCustomTransitionFadeOutFinish();
    if (AbstractTransitionFadeScene* incoming = layerOf(inScene_)) incoming->onCustomTransitionFadeInFinish();
    schedule({this, &CustomTransitionFade::checkProceed}, PROCEED_CHECK);
}

void CustomTransitionFade::checkProceed(float) {
    AbstractTransitionFadeScene* incoming = layerOf(inScene_);
    // With no transition layer in the incoming scene there is nobody to wait for, and the change
    // finishes below.
    if (incoming && !incoming->isCustomTransitionFadeProceed()) return;
    // Stopped before the fade-out starts; otherwise the next check would start another one on the
    // same cover.
    unschedule(PROCEED_CHECK);
    Node* cover = getChildByTag(COVER_TAG);
    if (!incoming || incoming->isCustomTransitionFadeProceedAtOnce() || !cover) {
        finish();
        return;
    }
    cover->runAction(engine::Sequence::create(engine::FadeOut::create(duration_ * 0.5f),
                                              engine::CallFunc::create(this, &TransitionScene::finish)));
}

} // namespace reversi::scene
