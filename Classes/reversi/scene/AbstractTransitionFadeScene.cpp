/*
 * Gives the covered-screen hooks their default behaviour and stores the two proceed flags that
 * CustomTransitionFade polls while its cover hides the change from one layer to the next.
 */
#include "reversi/scene/AbstractTransitionFadeScene.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace reversi::scene {

void AbstractTransitionFadeScene::onCustomTransitionFadeInFinish() {
    engine::log::debug("textures cached: {}", engine::TextureCache::getInstance().textureCount());
}

void AbstractTransitionFadeScene::onCustomTransitionFadeOutFinish() {}

void AbstractTransitionFadeScene::SetCustomTransitionFadeProceed(bool proceed, bool proceedAtOnce) {
    proceed_ = proceed;
    proceedAtOnce_ = proceedAtOnce;
}

} // namespace reversi::scene
