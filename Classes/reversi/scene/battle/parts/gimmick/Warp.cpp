/*
 * Plays both ends of a warp with one class: a flag set before the run decides whether the view
 * sends the unit on its cell away or brings the traveller in. An entrance finds the linked exit's
 * view and invokes it in turn, so a single invoke drives both ends. The follow-up steps hang on
 * scheduler delays counted from the start, not on the end of an animation.
 */
#include "reversi/scene/battle/parts/gimmick/Warp.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"

namespace reversi::scene::battle::parts::gimmick {

namespace {
constexpr uint32_t kWarpFolder = 10;
constexpr float kSpinTime = 2.0f / 3.0f;
constexpr float kSpinEaseRate = 2;
constexpr float kShrinkDelay = 1.0f / 3.0f;
constexpr float kShrinkTime = 1.0f / 3.0f;
constexpr float kGrowTime = 1.0f / 3.0f;
constexpr float kTurn = 360;

void later(engine::Ref* target, float delay, engine::Callback<void()> step) {
    engine::Director::instance().getScheduler().performLater(target, delay, [step](float) { step(); });
}
} // namespace

Warp* Warp::create() { return engine::makeAutoreleasedFrom<Warp>(); }

void Warp::put(GimmickCompletion) { placeTimelineNode(folderOf(kWarpFolder), "1.ccbi", ""); }

void Warp::invoke(GimmickCompletion completion) {
    invokeCompletion_ = std::move(completion);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/enemy_appear");
    runTimeline("run", nullptr);
    if (exit_)
        runExit();
    else
        runEntrance();
}

void Warp::runEntrance() {
    const auto* warp = dynamic_cast<const reversi::battle::gimmick::data::Warp*>(getSource());
    toSource_ = warp ? warp->GetToGimmickSource() : nullptr;
    if (engine::Node* unit = stage()->cellUnitSprite(getAttachPoint())) {
        // Spin and shrink run side by side and end together: 1/3 s of delay plus 1/3 s of
        // shrinking is the 2/3 s of the spin, well before the exit starts at 1 s.
        unit->runAction(engine::EaseInOut::create(engine::RotateBy::create(kSpinTime, kTurn), kSpinEaseRate));
        unit->runAction(engine::Sequence::create(engine::DelayTime::create(kShrinkDelay),
                                                 engine::ScaleTo::create(kShrinkTime, 0.0f)));
    }
    later(this, kExitDelay, [this] { callInvokeOfToWarp(); });
    // By now the exit has run for 1 s, so its 2/3 s arrival is over before the battle goes on.
    later(this, kCompletionDelay, [this] {
        releaseSource();
        complete(invokeCompletion_);
    });
    later(this, kRemovalDelay, [this] { requestRemoval(); });
}

void Warp::callInvokeOfToWarp() {
    Gimmick* owner = part();
    auto* exit = owner ? dynamic_cast<Warp*>(owner->getGimmick(toSource_)) : nullptr;
    // An exit without a view has nothing to show: the unit simply stands there.
    if (!exit) return;
    // The mark must come before invoke, which reads it to choose the arrival; the entrance alone
    // holds the battle's completion.
    exit->markAsExit();
    exit->invoke(nullptr);
}

void Warp::runExit() {
    const auto* warp = dynamic_cast<const reversi::battle::gimmick::data::Warp*>(getSource());
    reversi::battle::player::Unit* traveller = warp ? warp->GetWarpUnit() : nullptr;
    // The cell takes the traveller first, so that the sprite fetched next is the traveller's.
    if (traveller) stage()->changeCellUnit(getAttachPoint(), traveller->GetOwner(), traveller);
    if (engine::Node* unit = stage()->cellUnitSprite(getAttachPoint())) {
        // Read before the scale is zeroed; a sprite already at 0 grows to 1 instead of staying
        // invisible.
        const float scale = unit->getScale() > 0 ? unit->getScale() : 1.0f;
        unit->setScale(0);
        unit->runAction(engine::EaseInOut::create(engine::RotateBy::create(kSpinTime, -kTurn), kSpinEaseRate));
        unit->runAction(engine::ScaleTo::create(kGrowTime, scale));
    }
    later(this, kRemovalDelay, [this] {
        releaseSource();
        complete(invokeCompletion_);
        requestRemoval();
    });
}

} // namespace reversi::scene::battle::parts::gimmick
