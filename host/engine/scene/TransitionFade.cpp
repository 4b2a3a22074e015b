/*
 * Runs a two-halved fade as one action sequence on a coloured layer, which swaps the scenes at
 * full cover and ends the transition after fading out. The layer is a child with a positive z, so
 * it is drawn after the two scenes.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::init(duration, scene)) return false;
    fadeColor_ = color;
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // The base has just entered the incoming scene; hiding it keeps it unseen until the swap at
    // half time.
    inScene_->setVisible(false);
    const Size screen = Director::instance().getWinSize();
    LayerColor* cover = LayerColor::create(toColor4B(fadeColor_, 0), screen.width, screen.height);
    addChild(cover, COVER_Z, COVER_TAG);
    const float half = duration_ / 2;
    cover->runAction(Sequence::create(FadeIn::create(half), CallFunc::create(this, &TransitionScene::hideOutShowIn),
                                      FadeOut::create(half), CallFunc::create(this, &TransitionScene::finish)));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(COVER_TAG);
}

} // namespace engine
