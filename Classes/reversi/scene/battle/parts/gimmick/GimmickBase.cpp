/*
 * Holds what the gimmick views share: the cell point and z-order copied from the source, the stage
 * they draw on and one animation node lying on the board. `init` and then `attach` must run before
 * anything is placed or played, because positions, scale and the layer come from the stage.
 * Completions wait in members until an animation's end passes them to `complete`; `cancel` empties
 * them, so animations that end later call nothing.
 */
#include "reversi/scene/battle/parts/gimmick/GimmickBase.h"

#include "engine/scene/Director.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::gimmick {

namespace {
// The animation tool's own folder inside each gimmick folder.
const char* const kToolFolder = "ccb/";
const char* const kAntiDirectory = "battle/effect/ability/anti_general/Published-iOS/";

// Layer 0 gives 600 and layer 1 gives 601, so an upper gimmick draws over a lower one; any other
// value falls to 0, beneath both.
int zOrderOfLayer(reversi::battle::gimmick::E_Gimmick_Layer layer) {
    switch (static_cast<int>(layer)) {
    case 0: return GimmickZLower;
    case 1: return GimmickZUpper;
    default: return GimmickZOther;
    }
}
} // namespace

std::string GimmickBase::folderOf(uint32_t number) {
    return "battle/effect/gimmick/" + std::to_string(number) + "/" + kToolFolder + "Published-iOS/";
}

bool GimmickBase::init(Reversi* reversi, const GimmickSource* source) {
    if (!engine::Node::init() || !source) return false;
    reversi_ = reversi;
    source_ = source;
    // Point and z-order are copied because `releaseSource` later clears `source_`, while the view
    // may still have effects to place.
    point_ = source->GetAttachPoint();
    zOrder_ = zOrderOfLayer(source->GetAttachLayer());
    return true;
}

void GimmickBase::attach(Gimmick* part, std::shared_ptr<EffectStage> stage) {
    part_ = part;
    stage_ = std::move(stage);
}

engine::Vec2 GimmickBase::getGimmickScreenPosition() const { return stage_->cellScreenPoint(point_, true); }

Gimmick* GimmickBase::part() const { return part_.get(); }

float GimmickBase::getGimmickScale() const { return stage_->boardScale(); }

// The animation node is a sibling of the view in the stage's layer, not its child, so scale and
// visibility must be set on it directly. Null only takes the last node away.
void GimmickBase::placeAnimationNode(engine::Node* node) {
    if (animationNode_) animationNode_->removeFromParent();
    animationNode_ = node;
    engine::Node* layer = stage_->layer();
    if (node) {
        node->setPosition(getGimmickScreenPosition());
        node->setScale(getGimmickScale());
        node->setVisible(isVisible());
        layer->addChild(node, zOrder_);
    }
    if (!getParent()) layer->addChild(this, zOrder_);
}

engine::Node* GimmickBase::playOnceAtCell(const std::string& directory, const std::string& file,
                                          engine::Callback<void()> done) {
    engine::Node* node = skill::playOnce(directory, file, std::move(done));
    if (!node) return nullptr;
    node->setPosition(getGimmickScreenPosition());
    node->setScale(getGimmickScale());
    stage_->layer()->addChild(node, GimmickZEffect);
    return node;
}

void GimmickBase::complete(GimmickCompletion& completion) {
    if (cancelled_) return;
    // Moved out and emptied before the call, so a new completion stored during the call is not
    // wiped afterwards; `keep` holds the view in case the callback removes it.
    GimmickCompletion call = std::move(completion);
    completion = nullptr;
    engine::RefPtr<GimmickBase> keep(this);
    call(this);
}

void GimmickBase::releaseSource() {
    source_ = nullptr;
    if (Gimmick* part = part_.get()) part->forgetSource(this);
}

void GimmickBase::requestRemoval() {
    engine::RefPtr<GimmickBase> keep(this);
    if (Gimmick* part = part_.get())
        part->removeView(this);
    else
        remove();
}

void GimmickBase::disappear(GimmickCompletion) { requestRemoval(); }

void GimmickBase::remove() {
    engine::Director::instance().getScheduler().unscheduleAllForTarget(this);
    stopAllActions();
    if (animationNode_) animationNode_->removeFromParent();
    animationNode_ = nullptr;
    removeFromParent();
}

void GimmickBase::cancel() {
    cancelled_ = true;
    putCompletion_ = invokeCompletion_ = disappearCompletion_ = antiCompletion_ = nullptr;
    remove();
}

void GimmickBase::setGimmickVisible(bool visible) {
    setVisible(visible);
    if (animationNode_) animationNode_->setVisible(visible);
}

void GimmickBase::invokeAnti(GimmickCompletion completion) {
    // Kept in the member rather than captured by the callback, so that `cancel` can still drop it
    // while the effect plays.
    antiCompletion_ = std::move(completion);
    engine::RefPtr<GimmickBase> self(this);
    playOnceAtCell(kAntiDirectory, "1.ccbi", [self] { self->complete(self->antiCompletion_); });
}

} // namespace reversi::scene::battle::parts::gimmick
