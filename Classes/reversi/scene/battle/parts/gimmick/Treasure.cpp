/*
 * Shows a chest that opens on its cell and sends one particle to the money or treasure counter.
 * The treasure's type picks the run file, the target and the counter credited. The looping base
 * drives the order: the run and the flight start together, the particle's arrival ends the
 * sequence, and the amount is added after the completion has been called.
 */
#include "reversi/scene/battle/parts/gimmick/Treasure.h"

#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/scene/battle/parts/EffectStage.h"

namespace reversi::scene::battle::parts::gimmick {

namespace {
constexpr uint32_t kTreasureFolder = 6;
constexpr float kRise = 96;
constexpr float kShowDelay = 0.65f;
constexpr float kFlight = 1.0f;
constexpr float kFade = 0.1f;
} // namespace

Treasure* Treasure::create() { return engine::makeAutoreleasedFrom<Treasure>(); }

bool Treasure::init(Reversi* reversi, const GimmickSource* source) {
    if (!LoopingGimmick::init(reversi, source)) return false;
    // Kept in the view because `afterSequence` needs the type and amount once the source has been
    // released.
    if (const auto* chest = dynamic_cast<const reversi::battle::gimmick::data::Treasure*>(source))
        treasure_ = chest->GetVTreasure();
    return true;
}

std::string Treasure::getDirectory() const { return folderOf(kTreasureFolder); }

std::string Treasure::getRunFile() const {
    switch (treasure_.getEffectType()) {
    case TreasureMoney: return "4_run.ccbi";
    case TreasureCopper: return "3_run.ccbi";
    case TreasureSilver: return "2_run.ccbi";
    case TreasureGold: return "1_run.ccbi";
    // An empty name makes `invoke` skip the run and go straight to the flight.
    default: return "";
    }
}

void Treasure::runFlight(engine::Vec2 from) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_tresure");
    EffectStage* effects = stage();
    const engine::Vec2 to =
        effects->centreForKey(treasure_.getEffectType() == TreasureMoney ? "money_icon" : "treasure_icon");
    engine::Node* particle = lib::extension::util::readCCBI(directory(), "1_particle.ccbi");
    if (!particle) particle = engine::Node::create();
    // Starts 96 above the cell's point, whatever the board's scale: a `from.y` of 300 gives 396.
    particle->setPosition({from.x, from.y + kRise});
    particle->setScale(getGimmickScale());
    particle->setVisible(false);
    effects->layer()->addChild(particle, GimmickZEffect);
    engine::RefPtr<Treasure> self(this);
    // The particle stays hidden for 0.65 s, then appears with its sound and flies for 1 s. The
    // sequence therefore ends 1.65 s after the start, and the particle is gone at 1.75 s.
    particle->runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay), engine::CallFunc::create([] {
                                                     lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_move");
                                                 }),
                                                 engine::Show::create(), engine::MoveTo::create(kFlight, to),
                                                 engine::CallFunc::create([self] { self->onSequenceEnd(); }),
                                                 engine::FadeOut::create(kFade), engine::RemoveSelf::create()));
}

void Treasure::afterSequence() {
    EffectStage* effects = stage();
    const int64_t amount = treasure_.getObjectNum();
    // Copper, silver and gold all add to the one treasure counter; a type outside these four
    // credits nothing.
    switch (treasure_.getEffectType()) {
    case TreasureMoney: effects->addMoneyValue(amount); break;
    case TreasureCopper:
    case TreasureSilver:
    case TreasureGold: effects->addTreasureValue(amount); break;
    default: break;
    }
}

} // namespace reversi::scene::battle::parts::gimmick
