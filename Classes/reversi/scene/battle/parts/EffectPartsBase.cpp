/*
 * Hands out the effect stage a part draws on: the first request builds it and later ones return
 * the same shared object.
 */
#include "reversi/scene/battle/parts/EffectPartsBase.h"

#include "reversi/scene/battle/parts/EffectStage.h"

namespace reversi::scene::battle::parts {

EffectPartsBase::EffectPartsBase(Reversi* reversi) : PartsBase(reversi) {}

EffectPartsBase::~EffectPartsBase() = default;

EffectStage* EffectPartsBase::getStage() const { return getSharedStage().get(); }

std::shared_ptr<EffectStage> EffectPartsBase::getSharedStage() const {
    // Building it here, not in the constructor, leaves `createWithStage` time to store its own
    // stage first.
    if (!stage_) stage_ = createReversiEffectStage(getReversi());
    return stage_;
}

} // namespace reversi::scene::battle::parts
