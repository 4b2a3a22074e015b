// The dock's raise and focus jumps, the tutorial emphasis and the leader-skill glow.
#include <set>

#include "engine/actions/Actions.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/DockNodes.h"
#include "reversi/scene/battle/parts/ScenePost.h"

namespace reversi::scene::battle::parts {

using namespace dock;

namespace {
// Used for both growing and shrinking the focus frame. It is longer than pickTime_ (0.2), so
// postPicked runs about 0.1 seconds after the piece has reached full scale.
constexpr float FOCUS_GROW_SECONDS = 0.3f;
constexpr float FOCUS_GROW_RATE = 10;
constexpr float FOCUS_SHRINK_RATE = 2;
const engine::Vec2 FOCUS_LIFT{0, -3};
} // namespace

// With the default fields this is a jump of height 30 in 0.3 seconds, then one of height 9 in
// 0.09. The offset is zero, so the piece lands where it started.
engine::FiniteTimeAction* Dock::createJumpAction() const {
    return engine::Sequence::create(
        engine::JumpBy::create(jumpTime_, jumpOffset_, jumpHeight_, jumps_),
        engine::JumpBy::create(jumpTime_ * secondJumpFactor_, jumpOffset_, jumpHeight_ * secondJumpFactor_, jumps_));
}

// Null when the piece carries no frame under FocusTag, which includes a frame that unpickItem has
// already set shrinking.
engine::Sprite* Dock::focusFrame(unsigned position) const {
    if (position >= items_.size()) return nullptr;
    return dynamic_cast<engine::Sprite*>(items_[position]->getChildByTag(FocusTag));
}

void Dock::pickItem(unsigned position) {
    if (position >= items_.size()) return;
    // Must come before picked_ and pickedPosition_ are set, since it reads them to find the piece
    // to lower.
    unpickItem();
    picked_ = true;
    pickedPosition_ = static_cast<int32_t>(position);
    scheduleArrangeItem();
    engine::Sprite* piece = items_[position].get();
    // A jump stopped in mid-air leaves the piece above the row, so its height is reset before the
    // next jump starts from there.
    piece->stopActionByTag(FocusJumpAction);
    piece->setPositionY(centre_.y);
    auto* jump = createJumpAction();
    jump->setTag(FocusJumpAction);
    piece->runAction(jump);
    piece->runAction(engine::Sequence::create(engine::ScaleTo::create(pickTime_, 1),
                                              engine::CallFunc::create(this, &Dock::onPickScaleFinished)));
    if (engine::Node* holder = piece->getChildByTag(HolderTag))
        holder->runAction(engine::ScaleTo::create(pickTime_, 1));
    piece->removeChildByTag(FocusTag);
    engine::Sprite* focus = spriteOrEmpty(FOCUS_FRAME);
    focus->setPosition(centreOf(piece) + FOCUS_LIFT);
    focus->setScale(0);
    piece->addChild(focus, FOCUS_Z, FocusTag);
    focus->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(FOCUS_GROW_SECONDS, 1), FOCUS_GROW_RATE),
        engine::CallFunc::create(this, &Dock::postPicked)));
}

// The row is arranged once more at the final scale before the timer stops; otherwise it could keep
// the spacing of the last tick.
void Dock::onPickScaleFinished() {
    arrangeItem();
    unscheduleArrangeItem();
}

void Dock::postPicked() {
    // The scene hears that the raise has finished; it has nothing to do with it.
    postToScene(scene_, E_CCNotification_Id::Unused12, CCNotificationData::create(1));
}

// Asking again for the raised position changes nothing, so its jump and focus frame do not
// restart.
void Dock::updatePickingItem(unsigned position) {
    if (picked_ && static_cast<unsigned>(pickedPosition_) == position) return;
    pickItem(position);
}

void Dock::updatePickingItem(Unit* unit) {
    const int position = getDockItemIndexOfUnit(unit);
    if (position < 0) {
        unpickItem();
        return;
    }
    updatePickingItem(static_cast<unsigned>(position));
}

void Dock::unpickItem() {
    if (!picked_) return;
    engine::Sprite* piece = getUnit(pickedPosition_);
    // Once this is cleared, itemWidth ignores the focus frame and uses the piece's own width.
    // pickedPosition_ keeps its old value and means nothing while picked_ is false.
    picked_ = false;
    if (!piece) return;
    piece->runAction(engine::ScaleTo::create(pickTime_, itemScale_));
    if (engine::Node* holder = piece->getChildByTag(HolderTag))
        holder->runAction(engine::ScaleTo::create(pickTime_, holderScale_));
    if (engine::Node* focus = piece->getChildByTag(FocusTag)) {
        // Dropping the tag hides the shrinking frame from focusFrame and from the removal in
        // pickItem, so it can finish and remove itself beside a new frame.
        focus->setTag(-1);
        focus->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::ScaleTo::create(FOCUS_GROW_SECONDS, 0), FOCUS_SHRINK_RATE),
            engine::RemoveSelf::create()));
    }
    // The row closes up while the piece shrinks.
    scheduleArrangeItem();
    ticker_->scheduleOnce(engine::Scheduler::Tick::weak(this, &Dock::onLowered), LOWER_KEY, pickTime_);
}

void Dock::onLowered(float) {
    // If another piece was raised while this one was sinking, the row is still moving;
    // onPickScaleFinished then stops the timer instead.
    if (picked_) return;
    arrangeItem();
    unscheduleArrangeItem();
}

// ---- focus ----

void Dock::runFocusItemAnimation(Unit* unit) {
    engine::Sprite* piece = getUnit(unit);
    if (!piece) return;
    piece->stopActionByTag(FocusJumpAction);
    piece->setPositionY(centre_.y);
    auto* jump = createJumpAction();
    jump->setTag(FocusJumpAction);
    piece->runAction(jump);
}

void Dock::stopFocusItemAnimation(Unit* unit) {
    engine::Sprite* piece = getUnit(unit);
    if (!piece) return;
    piece->stopActionByTag(FocusJumpAction);
    piece->setPositionY(centre_.y + jumpOffset_.y);
}

void Dock::addReservationFocusItemAnimation(Unit* unit) {
    if (unit) reservedFocusUnits_.push_back(unit);
}

void Dock::runReservationFoucsItemAnimation(float delay) {
    // The delay is passed twice, as the interval and as the wait before the first round, so
    // nothing jumps at once.
    ticker_->schedule(engine::Scheduler::Tick::weak(this, &Dock::onReservationFocusTick), FOCUS_KEY, delay,
                      engine::REPEAT_FOREVER, delay);
}

void Dock::onReservationFocusTick(float) {
    // A unit reserved twice still makes one jump per round, because the second call stops and
    // restarts the first. Units the dock does not show are skipped.
    for (Unit* unit : reservedFocusUnits_) runFocusItemAnimation(unit);
}

// Empties the list but leaves the timer running, so units added later jump at its next tick.
// stopReservationRunFocusItemAnimation ends the timer as well.
void Dock::resetReservationFocusItemAnimation() { reservedFocusUnits_.clear(); }

void Dock::stopReservationRunFocusItemAnimation() {
    reservedFocusUnits_.clear();
    ticker_->unschedule(FOCUS_KEY);
}

// ---- emphasis ----

void Dock::emphasizeUnitAnimation() {
    // Removing the previous node first keeps at most one emphasis in the scene.
    detachEmphasizeUnitAnimation();
    emphasis_ = lib::extension::util::readCCBI(TUTORIAL_DIRECTORY, "unit1.ccbi");
    addToScene(emphasis_.get(), TUTORIAL_Z);
}

void Dock::detachEmphasizeUnitAnimation() {
    if (emphasis_) emphasis_->removeFromParent();
    emphasis_ = nullptr;
}

void Dock::attachLeaderSkillEmphasize(const Unit* unit, unsigned effectType) {
    if (!unit || !unit->GetEffectManage()) return;
    std::set<const Unit*> glowed;
    for (const auto* source : unit->GetEffectManage()->GetListByEffectType(effectType, true)) {
        if (!reversi::battle::effect::Manage::HasLeaderSkillEffect(*source)) continue;
        const auto* practising = dynamic_cast<const Unit*>(source->GetPracticeUnit());
        // Several leader-skill effects can come from one unit; the set lets only the first add a
        // glow. Effects whose source is not a Unit are skipped.
        if (!practising || !glowed.insert(practising).second) continue;
        // The glow finds the piece through the unit map, so it lands on the unit that gave the skill.
        engine::Sprite* piece = getUnit(practising);
        if (!piece) continue;
        if (engine::Node* glow = lib::extension::util::readCCBIOnce(STATUS_EFFECT_DIRECTORY, "glow_unit.ccbi")) {
            glow->setPosition(centreOf(piece));
            piece->addChild(glow, 4);
        }
    }
}

} // namespace reversi::scene::battle::parts
