/*
 * Counts the flips started and the flips ended, and tells the subclass when the two meet. The
 * first flip also slows time until it reports back. Both the subclass's timers and its flip
 * callback may lead to finishingStep, which restores the cells and schedules one finish.
 */
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"

#include "engine/render/ClippingNode.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::player {

namespace {
// The flip a board skill asks of a cell.
constexpr int32_t kOverTurnType = 1;
} // namespace

SkillAnimationBoardBase::~SkillAnimationBoardBase() {
    if (clip_) clip_->removeFromParent();
    // A flip that never reported must not leave the battle in slow motion.
    if (slowMotion_) setTimeScale(1.0f);
}

std::vector<SkillAnimationBoardBase::Point> SkillAnimationBoardBase::turnOverCells() const {
    std::vector<Point> cells;
    const auto* result = stage()->skillResult();
    if (!result) return cells;
    for (const auto& entry : result->GetActions()) {
        const auto* cell =
            dynamic_cast<const reversi::battle::compute::skill::action::cell::ResultCellAction*>(entry.get());
        // Entries of another kind fail the cast and are skipped, as are cell entries with another
        // effect type.
        if (cell && cell->effectType == kTurnOverEffect) cells.push_back(cell->point);
    }
    return cells;
}

void SkillAnimationBoardBase::buildBoardClip() {
    if (clip_) return;
    clip_ = createBoardClip();
    stage()->layer()->addChild(clip_.get(), SkillZEffect);
}

void SkillAnimationBoardBase::startTurnOver(const Point& cell, float delay) {
    const bool first = started_ == 0;
    ++started_;
    if (first) {
        slowMotion_ = true;
        setTimeScale(kSlowMotionScale);
    }
    const auto* result = stage()->skillResult();
    // The callback holds a reference, so the animation outlives its flips and their reports never
    // reach a deleted object.
    engine::RefPtr<SkillAnimationBoardBase> self(this);
    stage()->runOverTurn(cell, result ? result->unit : nullptr, kOverTurnType, delay,
                         [self, first] { self->onTurnOverEnd(first); });
}

void SkillAnimationBoardBase::onTurnOverEnd(bool first) {
    if (first && slowMotion_) {
        slowMotion_ = false;
        setTimeScale(1.0f);
    }
    ++ended_;
    // A flip may report after the animation has left its parent; it is still counted, but the
    // subclass is no longer called.
    if (ended_ == started_ && getParent()) onAllTurnOversEnded();
}

void SkillAnimationBoardBase::finishingStep(const Point& auraCell) {
    EffectStage* effects = stage();
    for (const Point& cell : turnOverCells()) effects->setCellEmphasis(cell, false);
    effects->setCellAura(auraCell, false);
    effects->assignCellDefaultZOrder();
    // The restoring above runs on every call and is harmless to repeat; the guard covers the
    // finish alone.
    if (finishing_) return;
    finishing_ = true;
    after(kFinishDelay, engine::Callback<void()>::weak(this, &SkillAnimationBoardBase::finish));
}

} // namespace reversi::scene::battle::parts::skill::player
