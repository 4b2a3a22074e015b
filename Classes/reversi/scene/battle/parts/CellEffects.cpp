// What stays on the square or marks it: the barrier a skill left there, the white emphasis frame of the
// tutorial and the advantage shine after a board change.
#include "reversi/scene/battle/parts/Cell.h"

#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::battle::parts {

namespace {
const char* const kBarrier = "battle/effect/skill_enemy/21/Published-iOS/";
const char* const kAntiBarrier = "battle/effect/ability/anti_barrier/Published-iOS/";
const char* const kWhiteSquare = "battle/effect/emphasis/white_square/Published-iOS/";
const char* const kShine = "battle/production/boad_advantage_shine/Published-iOS";
// The one type that has a picture here; deployPutSkillEffect() merely records other values.
constexpr unsigned kBarrierEffect = 22;
constexpr int kFrameOrder = 606;
} // namespace

void Cell::deployPutSkillEffect(unsigned type) {
    if (putSkillNode_) putSkillNode_->removeAllChildren();
    putSkillReader_ = nullptr;
    // Recorded even when nothing can be shown, so that reattachDeployPutSkillEffect() can build
    // the effect again after the node has been recreated.
    deployedEffect_ = type;
    if (type != kBarrierEffect || !putSkillNode_) return;
    engine::TimelineReader* reader = nullptr;
    if (engine::Node* barrier = lib::extension::util::readCCBI(kBarrier, "1.ccbi", nullptr, true, &reader)) {
        // The reader is kept because the later "launch" and "disappear" sequences are started
        // through its timeline manager.
        putSkillReader_ = reader;
        putSkillNode_->addChild(barrier);
        reader->getTimelineManager()->runAnimationsForSequenceNamed("wait");
    }
}

void Cell::invokePutSkillEffect() {
    if (deployedEffect_ == kBarrierEffect && putSkillReader_)
        putSkillReader_->getTimelineManager()->runAnimationsForSequenceNamed("launch");
}

void Cell::disappearPutSkillEffect() {
    if (deployedEffect_ == 0) return;
    const unsigned was = deployedEffect_;
    // Cleared before the animation starts, so a second call returns at once and a reattach does
    // not bring the barrier back. The old type lives on in the local copy for the check below.
    deployedEffect_ = 0;
    engine::TimelineManager* manager = putSkillReader_ ? putSkillReader_->getTimelineManager() : nullptr;
    // With no barrier timeline to play, the contents are removed directly.
    if (was != kBarrierEffect || !manager) {
        removePutSkillEffect();
        return;
    }
    engine::WeakPtr<Cell> self(this);
    // Set before the sequence starts, so that its end clears the node.
    manager->setCompletedCallback([self] {
        if (Cell* alive = self.get()) alive->removePutSkillEffect();
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

// Replaces the barrier's picture with a one-shot layout but leaves deployedEffect_ unchanged. The
// sound follows even when the layout could not be read.
void Cell::invokeAntiPutSkillEffect(unsigned type) {
    if (putSkillNode_) putSkillNode_->removeAllChildren();
    putSkillReader_ = nullptr;
    if (type != kBarrierEffect || !putSkillNode_) return;
    playOnce(kAntiBarrier, "1.ccbi", putSkillNode_.get(), 0);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/materup");
}

void Cell::invokeEffectEmphasis() {
    if (emphasisFrame_) emphasisFrame_->removeFromParent();
    engine::TimelineReader* reader = nullptr;
    emphasisFrame_ = lib::extension::util::readCCBI(kWhiteSquare, "1.ccbi", nullptr, true, &reader);
    emphasisFrameReader_ = reader;
    if (!emphasisFrame_) return;
    emphasisFrame_->setPosition(position_);
    emphasisFrame_->setScale(scale_);
    // At 606 the frame lies just behind the container's default 607, so the coin covers its
    // middle.
    layer_->addChild(emphasisFrame_.get(), kFrameOrder);
}

void Cell::disapperEffectEmphasis() {
    engine::TimelineManager* manager = emphasisFrameReader_ ? emphasisFrameReader_->getTimelineManager() : nullptr;
    if (!emphasisFrame_ || !manager) return;
    engine::WeakPtr<Cell> self(this);
    manager->setCompletedCallback([self] {
        Cell* alive = self.get();
        // The frame may have been taken away while the sequence was playing.
        if (!alive || !alive->emphasisFrame_) return;
        // This runs from within the frame's own timeline, so the node is dropped in the way that
        // keeps it alive to the end of the frame.
        dropRoot(alive->emphasisFrame_.get());
        alive->emphasisFrame_ = nullptr;
        alive->emphasisFrameReader_ = nullptr;
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

void Cell::runUnitBoardAdvantageAnimation(Callback callback) {
    // As a child of the piece the shine moves and hides with it. If the layout cannot be read,
    // playOnce() still calls the callback, so a caller waiting for it goes on.
    engine::Node* shine = playOnce(kShine, "1.ccbi", piece_.get(), 0, [callback](engine::Node*) { callback(); });
    if (shine) shine->setPosition(pieceCentre());
}

void Cell::runUnitBoardDisadvantageAnimation(Callback callback) {
    engine::Node* shine = playOnce(kShine, "2.ccbi", piece_.get(), 0, [callback](engine::Node*) { callback(); });
    if (shine) {
        shine->setPosition(pieceCentre());
        // Carries the square's index, 12 for the cell with index 12, which tells the shines of
        // different squares apart.
        shine->setTag(static_cast<int>(index_));
    }
}

} // namespace reversi::scene::battle::parts
