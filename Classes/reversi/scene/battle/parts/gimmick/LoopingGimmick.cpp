/*
 * Runs the views that loop a picture on their cell and, when triggered, send particles to what
 * they fill. `put` plays the launch and then swaps in the loop; `invoke` clears the cell, plays
 * the run file and starts `runFlight`, whose callbacks lead to `onSequenceEnd`, where the source
 * is released, the completion called and removal requested. The recovery kinds differ in where
 * their particles fly and in which animation ends the sequence. Their flight callbacks hold the
 * view by reference, so it lives until they have run.
 */
#include "reversi/scene/battle/parts/gimmick/LoopingGimmick.h"

#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/MGimmickMain.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::gimmick {

namespace {
constexpr float kParticleWait = 0.05f;
constexpr float kParticleEaseRate = 3;
constexpr float kParticleFade = 0.5f;
constexpr float kGaugeFlight = 0.7f;
constexpr float kUnitFlight = 1.0f;

// The folder of a recovery view: its master's animation id.
std::string recoveryFolder(const reversi::battle::gimmick::data::GimmickSource* source) {
    // Without a source or a master the id is 0, which gives
    // "battle/effect/gimmick/0/ccb/Published-iOS/".
    const auto* master = source ? source->GetMaster() : nullptr;
    return GimmickBase::folderOf(master ? master->getAnimationId() : 0);
}
} // namespace

bool LoopingGimmick::init(Reversi* reversi, const GimmickSource* source) {
    if (!GimmickBase::init(reversi, source)) return false;
    // Taken once, while the source is set: the recovery kinds build the folder from it, and after
    // `releaseSource` the same call would give folder 0.
    directory_ = getDirectory();
    return true;
}

void LoopingGimmick::placeLoop() { placeAnimationNode(lib::extension::util::readCCBI(directory(), "1_loop.ccbi")); }

void LoopingGimmick::set() { placeLoop(); }

void LoopingGimmick::put(GimmickCompletion completion) {
    putCompletion_ = std::move(completion);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/sell");
    engine::WeakPtr<LoopingGimmick> self(this);
    placeAnimationNode(skill::playOnce(directory(), "1_launch.ccbi", [self] {
        LoopingGimmick* view = self.get();
        // The launch can end after the view has been destroyed or taken off the layer; a view
        // without a parent must not place a loop again.
        if (!view || !view->getParent()) return;
        view->placeLoop();
        view->complete(view->putCompletion_);
    }));
}

void LoopingGimmick::invoke(GimmickCompletion completion) {
    invokeCompletion_ = std::move(completion);
    const engine::Vec2 from = getGimmickScreenPosition();
    placeAnimationNode(nullptr);
    const std::string run = getRunFile();
    // Nothing waits for the run file: it gets no callback, and the flight alone decides when the
    // sequence ends.
    if (!run.empty()) playOnceAtCell(directory(), run);
    runFlight(from);
}

void LoopingGimmick::disappear(GimmickCompletion) { requestRemoval(); }

// The order matters: the source is let go before the completion, which may release the gimmick,
// then comes the credit, and removal is last. The flag makes a second call do nothing, and `keep`
// holds the view through its own removal.
void LoopingGimmick::onSequenceEnd() {
    if (sequenceEnded_ || isCancelled()) return;
    sequenceEnded_ = true;
    engine::RefPtr<GimmickBase> keep(this);
    // From here on the gimmick may be released: only what the view copied is read.
    releaseSource();
    complete(invokeCompletion_);
    afterSequence();
    requestRemoval();
}

engine::Node* LoopingGimmick::flyParticle(const std::string& file, engine::Vec2 from, engine::Vec2 to, float duration,
                                          engine::Callback<void()> arrived) {
    engine::Node* particle = lib::extension::util::readCCBI(directory(), file);
    // An empty node takes the place of an unreadable file, so the actions still run and `arrived`
    // is still called.
    if (!particle) particle = engine::Node::create();
    particle->setPosition(from);
    particle->setScale(getGimmickScale());
    stage()->layer()->addChild(particle, GimmickZEffect);
    // With a `duration` of 0.7 s, `arrived` comes 0.75 s after the start, and the particle has
    // faded and gone at 1.25 s.
    particle->runAction(
        engine::Sequence::create(engine::DelayTime::create(kParticleWait),
                                 engine::EaseInOut::create(engine::MoveTo::create(duration, to), kParticleEaseRate),
                                 engine::CallFunc::create(std::move(arrived)), engine::FadeOut::create(kParticleFade),
                                 engine::RemoveSelf::create()));
    return particle;
}

RecoverHitPoint* RecoverHitPoint::create() { return engine::makeAutoreleasedFrom<RecoverHitPoint>(); }

std::string RecoverHitPoint::getDirectory() const { return recoveryFolder(getSource()); }

void RecoverHitPoint::runFlight(engine::Vec2 from) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_cure");
    EffectStage* effects = stage();
    engine::RefPtr<RecoverHitPoint> self(this);
    // `effects` is a bare pointer, valid in the callback because `self` keeps the view and the
    // view shares ownership of the stage.
    flyParticle("1_particle_move.ccbi", from, effects->centreForKey("gauge_bar_man"), kGaugeFlight, [self, effects] {
        if (engine::Node* gauge = skill::playOnce(self->directory(), "1_particle_hp_gauge.ccbi", nullptr)) {
            gauge->setPosition(effects->centreForKey("gauge_frame_man"));
            effects->layer()->addChild(gauge, GimmickZSpGauge);
        }
        // The gauge effect is given no callback, so the sequence ends on arrival while that effect
        // still plays.
        self->onSequenceEnd();
    });
}

RecoverTechnicPoint* RecoverTechnicPoint::create() { return engine::makeAutoreleasedFrom<RecoverTechnicPoint>(); }

std::string RecoverTechnicPoint::getDirectory() const { return recoveryFolder(getSource()); }

void RecoverTechnicPoint::runFlight(engine::Vec2 from) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_cure");
    EffectStage* effects = stage();
    engine::RefPtr<RecoverTechnicPoint> self(this);
    const engine::Vec2 gaugeAt = effects->centreForKey("tp_gauge");
    flyParticle("1_particle_move.ccbi", from, gaugeAt, kGaugeFlight, [self, effects, gaugeAt] {
        // Here the sequence waits for the gauge animation to end; an unreadable file gives null
        // and calls the callback at once, so the sequence still ends.
        engine::Node* gauge =
            skill::playOnce(self->directory(), "1_particle_tp_gauge.ccbi", [self] { self->onSequenceEnd(); });
        if (gauge) {
            gauge->setPosition(gaugeAt);
            effects->layer()->addChild(gauge, GimmickZEffect);
        }
    });
}

RecoverSkillPoint* RecoverSkillPoint::create() { return engine::makeAutoreleasedFrom<RecoverSkillPoint>(); }

std::string RecoverSkillPoint::getDirectory() const { return recoveryFolder(getSource()); }

void RecoverSkillPoint::runFlight(engine::Vec2 from) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_cure");
    EffectStage* effects = stage();
    units_.clear();
    for (auto* unit : effects->gimmickRecoveredUnits())
        if (engine::Node* item = effects->dockItemOf(unit)) units_.emplace_back(item);
    // Units without a dock item were left out above; with none left no particle would ever arrive,
    // so the sequence ends here.
    if (units_.empty()) {
        onSequenceEnd();
        return;
    }
    const engine::Vec2 offset = effects->dockSkillPointOffset();
    engine::RefPtr<RecoverSkillPoint> self(this);
    for (std::size_t i = 0; i < units_.size(); ++i) {
        const bool last = i + 1 == units_.size();
        const engine::Vec2 to = skill::centreOn(units_[i].get(), effects->layer()) + offset;
        engine::Callback<void()> arrived;
        // Only the last particle starts the badges, so they play once: with three units, index 2
        // carries the call.
        if (last) arrived = [self] { self->runSkillPointAnimation(); };
        flyParticle("1_particle_move.ccbi", from, to, last ? kGaugeFlight : kUnitFlight, arrived);
    }
}

void RecoverSkillPoint::runSkillPointAnimation() {
    EffectStage* effects = stage();
    engine::RefPtr<RecoverSkillPoint> self(this);
    for (std::size_t i = 0; i < units_.size(); ++i) {
        engine::Node* item = units_[i].get();
        engine::Callback<void()> done;
        if (i + 1 == units_.size()) done = [self] { self->onSequenceEnd(); };
        engine::Node* badge = skill::playOnce(directory(), "1_particle_sp_unit.ccbi", done);
        if (!badge) continue;
        const engine::Vec2 at = skill::centreOn(item, effects->layer());
        // Raised by half the item's scaled height: a height of 100 at scale 0.8 puts the badge 40
        // above `at`.
        badge->setPosition({at.x, at.y + item->getContentSize().height * item->getScale() / 2});
        badge->setScale(item->getScale());
        effects->layer()->addChild(badge, GimmickZEffect);
    }
}

} // namespace reversi::scene::battle::parts::gimmick
