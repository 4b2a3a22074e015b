/*
 * Shoots gimmicks from the invoking enemy onto the board: the run picks the matching entries of
 * the skill result, queues their cells and launches one shot per interval. When a ball lands, its
 * cell is matched to the stored source and the gimmick's view is put there. The subclasses decide
 * which sources they take, what the ball looks like and whether it flies alone or as a trail. The
 * skill ends with the last launch, not the last landing.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationShoot.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::enemy {

using reversi::battle::compute::skill::action::cell::ResultGimmickAction;
using reversi::battle::gimmick::data::GimmickSource;

namespace {
constexpr float kFlightTime = 0.4f;
constexpr float kFlightEaseRate = 5;
constexpr float kGrowTime = 16.0f / 60.0f;
constexpr float kPulseTime = 1.0f / 30.0f;
constexpr float kPulseScale = 0.8f;
constexpr unsigned kPulseCount = 100;
constexpr float kFadeTime = 1.0f / 30.0f;
constexpr uint32_t kBombFolder = 7;

// The trail of three: (reports landing, delay, opacity), the faintest last to land.
struct TrailBall {
    bool withEnd;
    float delay;
    uint8_t opacity;
};
// The full ball lands after 0.4 s and the faintest, 4/60 s behind it, after about 0.47 s. Only
// that last one reports, so a trail puts its gimmick once.
constexpr TrailBall kTrail[] = {{true, 4.0f / 60.0f, 100}, {false, 2.0f / 60.0f, 150}, {false, 0, 255}};
} // namespace

void SkillAnimationShootBase::run() {
    EffectStage* effects = stage();
    if (const auto* result = effects->skillResult()) {
        for (const auto& entry : result->GetActions()) {
            const auto* placed = dynamic_cast<const ResultGimmickAction*>(entry.get());
            // `accepts` comes last because a subclass may note data of the source in it, which
            // should happen only for entries of the right effect type.
            if (!placed || placed->effectType != getEffectType() || !accepts(placed->gimmickSource)) continue;
            addDestinationPosition(placed->point);
            // Kept apart from the queue, which is used up at launch while the landing still needs
            // the source.
            gimmicks_.emplace_back(placed->point, placed->gimmickSource);
        }
    }
    if (engine::Sprite* enemy = invokingEnemy()) setSourcePosition(centreOn(enemy, effects->layer()));
    // With no cell no shot would be timed, and nothing else would end the skill.
    if (destinations_.empty()) {
        finish();
        return;
    }
    deploy();
}

bool SkillAnimationShootBase::accepts(const GimmickSource*) { return true; }

void SkillAnimationShootBase::deploy() {
    // Three cells fire after 1, 2 and 3 intervals. The timed calls carry no cell: each takes the
    // next one from the front of the queue.
    for (std::size_t i = 0; i < destinations_.size(); ++i)
        after(kShootInterval * static_cast<float>(i + 1),
              engine::Callback<void()>::weak(this, &SkillAnimationShootBase::shoot));
}

void SkillAnimationShootBase::shoot() {
    if (destinations_.empty()) return;
    const Point cell = destinations_.front();
    destinations_.pop_front();
    onSetShoot(cell);
    // The queue empties when the last ball sets off, so the runner hears of the end while that
    // ball is still in the air.
    if (destinations_.empty()) onRunDone();
}

void SkillAnimationShootBase::onRunDone() { finish(); }

void SkillAnimationShootBase::shootHelper(const Point& cell, bool withEnd, float delay, uint8_t opacity) {
    EffectStage* effects = stage();
    engine::Node* sphere = createSphereNode();
    // A subclass may have no picture to give; an empty node flies instead, so that the landing
    // still happens.
    if (!sphere) sphere = engine::Node::create();
    sphere->setPosition(source_);
    sphere->setScale(0);
    // Lets the opacity and the closing fade reach the children, as with a ball whose picture hangs
    // below a plain node.
    sphere->setCascadeOpacityEnabled(true);
    sphere->setOpacity(opacity);
    effects->layer()->addChild(sphere, SkillZEffect);

    // Two sequences run on the ball at once, one for its path and one for its size; both start
    // with the same delay to stay in step.
    std::vector<engine::FiniteTimeAction*> flight;
    std::vector<engine::FiniteTimeAction*> pulse;
    if (delay > 0) {
        flight.push_back(engine::DelayTime::create(delay));
        pulse.push_back(engine::DelayTime::create(delay));
    }
    flight.push_back(engine::EaseIn::create(engine::MoveTo::create(kFlightTime, effects->cellScreenPoint(cell, true)),
                                            kFlightEaseRate));
    // Comes before the fade and the removal, while the ball stands on its target: the landing cell
    // is read from its position.
    if (withEnd) flight.push_back(engine::CallFuncN::create(this, &SkillAnimationShootBase::onShootFinished));
    flight.push_back(engine::FadeOut::create(kFadeTime));
    flight.push_back(engine::RemoveSelf::create());
    pulse.push_back(engine::ScaleTo::create(kGrowTime, 1.0f));
    // 100 pulses of 2/30 s last about 6.7 s, far more than the flight of at most 0.5 s, so the
    // pulsing goes on until the ball is removed.
    pulse.push_back(engine::Repeat::create(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, kPulseScale),
                                                                    engine::ScaleTo::create(kPulseTime, 1.0f)),
                                           kPulseCount));
    sphere->runAction(engine::Sequence::createWithActions(flight));
    sphere->runAction(engine::Sequence::createWithActions(pulse));
}

void SkillAnimationShootBase::shootTrail(const Point& cell) {
    for (const TrailBall& ball : kTrail) shootHelper(cell, ball.withEnd, ball.delay, ball.opacity);
}

void SkillAnimationShootBase::onShootFinished(engine::Node* node) {
    EffectStage* effects = stage();
    // The skill may have ended before this landing, so the runner and its stage can be gone.
    if (!effects || !node) return;
    // The callback receives only the node, so the cell is worked back from where it stopped.
    const Point landing = effects->screenToCell(node->getPosition());
    for (const auto& [cell, source] : gimmicks_) {
        if (!(cell == landing) || !source) continue;
        // The skill does not wait for the put, hence the empty completion.
        if (Gimmick* part = effects->gimmickPart()) part->put(source, [](gimmick::GimmickBase*) {});
        return;
    }
}

engine::Node* SkillAnimationBomb::createSphereNode() {
    engine::Node* node = engine::Node::create();
    // If the file cannot be read, the bare node still flies and its landing still puts the
    // gimmick.
    if (engine::Node* bomb = lib::extension::util::readCCBI(gimmick::GimmickBase::folderOf(kBombFolder), "1.ccbi"))
        node->addChild(bomb);
    return node;
}

void SkillAnimationBomb::onSetShoot(const Point& cell) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/enemy_skill");
    // A single opaque ball without delay, which therefore has to report the landing itself.
    shootHelper(cell, true, 0, 255);
}

bool SkillAnimationDamageFloor::accepts(const GimmickSource* source) {
    // A null source fails the cast as well and is turned down.
    const auto* floor = dynamic_cast<const reversi::battle::gimmick::data::DamageFloor*>(source);
    if (!floor) return false;
    // Each accepted floor overwrites this, and all entries are gone through before the first shot,
    // so the balls show the last one's element.
    element_ = floor->GetElement();
    return true;
}

engine::Node* SkillAnimationDamageFloor::createSphereNode() {
    // Element 3 gives "damage_floor/ball3.png".
    return engine::Sprite::createWithSpriteFrameName("damage_floor/ball" + std::to_string(element_) + ".png");
}

void SkillAnimationDamageFloor::onSetShoot(const Point& cell) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/cansel_back");
    shootTrail(cell);
}

void SkillAnimationWarp::run() {
    // Sounds once for the whole skill, before the targets are known and so even when there are
    // none; each shot adds its own sound.
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/cansel_back");
    SkillAnimationShootBase::run();
}

engine::Node* SkillAnimationWarp::createSphereNode() {
    return engine::Sprite::createWithSpriteFrameName("warp/sphere.png");
}

void SkillAnimationWarp::onSetShoot(const Point& cell) {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/enemy_skill");
    shootTrail(cell);
}

} // namespace reversi::scene::battle::parts::skill::enemy
