// The dock's part in a unison attack: the jumps of the units that join, their hit counters, the power-up
// signs, the charge before the blow, and the synchro-beat marks on the pieces.
#include <string>

#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/DockNodes.h"

namespace reversi::scene::battle::parts {

using namespace dock;

namespace {
constexpr float ARROW_LIFT = 25;
constexpr float TINT_SECONDS = 1.0f / 12;
constexpr float BOUNCE_SECONDS = 1.0f / 15;
constexpr float BOUNCE_HEIGHT = 30;
constexpr float BOUNCE_RATE = 2;
constexpr float FADE_SECONDS = 0.2f;
// Shown in this order at 1/12 s each, so the seven colours make a round of about 0.58 s; the last
// one, white, is the untinted look.
const engine::Color3B COUNTER_TINTS[] = {{228, 68, 55},  {127, 244, 26}, {223, 225, 53}, {56, 40, 201},
                                         {229, 87, 244}, {127, 244, 26}, {255, 255, 255}};

// Builds a new action on each call, because the label and the sprite of a counter each need one of
// their own. The loop has no end of its own and lasts as long as its node.
engine::Action* createCounterTints() {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const engine::Color3B& color : COUNTER_TINTS) steps.push_back(engine::TintTo::create(TINT_SECONDS, color));
    return engine::RepeatForever::create(engine::Sequence::createWithActions(steps));
}

// Fades the node and every descendant that draws, then removes it.
void fadeOutAndRemove(engine::Node* node) {
    // Null is accepted because a counter entry exists from the moment its unit joins, before a
    // push has given it a node.
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    // Opacity passes down one level for each node that has the flag. Set on the node and its
    // direct children, it carries the fade as far as the grandchildren.
    for (const auto& child : node->getChildren()) child->setCascadeOpacityEnabled(true);
    // RemoveSelf comes last, so the node stays in the scene for the 0.2 s of the fade, even though
    // the caller forgets it at once.
    node->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS), engine::RemoveSelf::create()));
}

// The build-up timings of a piece before it strikes.
constexpr float CROUCH_SECONDS = 0.433f;
constexpr float CROUCH_DEPTH = 23;
constexpr float CROUCH_SCALE = 0.9f;
constexpr float SPRING_SECONDS = 1.0f / 30;
constexpr float SPRING_HEIGHT = 30;
constexpr float LAND_SECONDS = 1.0f / 15;
constexpr float SETTLE_DEPTH = 5;
} // namespace

// An entry in joinCounters_ is what makes a unit count as joined: the push for all units and the
// charge both walk this map. Clearing it starts with nobody joined.
void Dock::initJoinAttackAnimation() { joinCounters_.clear(); }

// Joins a unit to the attack: the power-up signs if asked for, then the jump, then a counter at
// zero. A unit without a piece in the dock is left out and gets no entry.
void Dock::runJoinAttackAnimation(Unit* unit, bool powerUp) {
    engine::Sprite* piece = getUnit(unit);
    if (!piece) return;
    if (powerUp) {
        // A repeated power-up gets a new arrow, so the old one has to leave the scene first;
        // overwriting the map entry alone would leave two arrows showing.
        if (auto found = arrows_.find(unit); found != arrows_.end() && found->second) found->second->removeFromParent();
        if (engine::Node* arrow = lib::extension::util::readCCBI(POWER_UP_DIRECTORY, "arrow.ccbi")) {
            // The arrow is not a child of the piece, so it is placed from the piece's position at
            // this moment and takes over its z order.
            arrow->setPosition(piece->getPosition() + engine::Vec2(0, ARROW_LIFT));
            addToScene(arrow, piece->getLocalZOrder());
            arrows_[unit] = arrow;
        }
        // Unlike the arrow, the particle is kept: a second power-up of the same unit finds the
        // entry and loads nothing.
        if (!particles_.contains(unit))
            if (engine::Node* particle = lib::extension::util::readCCBI(POWER_UP_DIRECTORY, "particle.ccbi")) {
                particle->setPosition(piece->getPosition());
                addToScene(particle, piece->getLocalZOrder());
                particles_[unit] = particle;
            }
    }
    runFocusItemAnimation(unit);
    // Creates the entry or sets an existing one back to zero. A counter node already there is kept
    // and shows the new total at the next push.
    joinCounters_[unit].count = 0;
}

void Dock::runJoinAttackPushComboAnimation(unsigned count) {
    std::vector<Unit*> units;
    // The units are copied out first because the overload called below goes into joinCounters_
    // itself, and the walk must not depend on the map staying as it is. The map's keys are const
    // while that overload takes a plain pointer, hence the cast.
    for (auto& [unit, counter] : joinCounters_) units.push_back(const_cast<Unit*>(unit));
    for (Unit* unit : units) runJoinAttackPushComboAnimation(unit, count);
}

// Adds to the unit's total and shows it over the piece with a short bounce. After joining at 0,
// pushes of 2 and 3 leave the label at "5".
void Dock::runJoinAttackPushComboAnimation(Unit* unit, unsigned count) {
    engine::Sprite* piece = getUnit(unit);
    if (!piece) return;
    // The lookup creates a missing entry, so a push also joins a unit that had not joined before.
    JoinCounter& counter = joinCounters_[unit];
    counter.count += count;
    if (!counter.node) {
        counter.node = lib::extension::util::readCCBI(BEAT_NUMBER_DIRECTORY, "1.ccbi");
        // The total is already raised here, so getJoinAttackCount stays right without a picture,
        // and the next push tries to load it again.
        if (!counter.node) return;
        // The height is scaled because the content size ignores scale: a piece at y 100, 120 high
        // at scale 0.5, gives 160.
        const float top = piece->getPositionY() + piece->getContentSize().height * piece->getScaleY();
        counter.node->setPosition({piece->getPositionX(), top});
        addToScene(counter.node.get(), COUNTER_Z);
        // The tints are started only when the node is made; starting them on every push would pile
        // up endless actions on the same nodes.
        for (const int tag : {CounterLabelTag, CounterSpriteTag})
            if (engine::Node* coloured = lib::extension::util::getOffspringByTag(counter.node.get(), tag))
                coloured->runAction(createCounterTints());
    }
    if (auto* label =
            dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(counter.node.get(), CounterLabelTag)))
        label->setString(std::to_string(counter.count));
    engine::Node* node = counter.node.get();
    // The bounce is made of relative moves, so one cut off halfway would leave the counter too
    // high. Stopping it and setting y again gives each push the same start; the tints run on the
    // children and go on undisturbed.
    node->stopActionByTag(CounterBounceAction);
    const float y = piece->getPositionY() + piece->getContentSize().height * piece->getScaleY();
    node->setPositionY(y);
    auto* bounce = engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(BOUNCE_SECONDS, {0, BOUNCE_HEIGHT}), BOUNCE_RATE),
        engine::EaseOut::create(engine::MoveBy::create(BOUNCE_SECONDS, {0, -BOUNCE_HEIGHT}), BOUNCE_RATE));
    bounce->setTag(CounterBounceAction);
    node->runAction(bounce);
}

// Uses find instead of the index operator, so that asking for a count does not join the unit.
unsigned Dock::getJoinAttackCount(const Unit* unit) const {
    const auto found = joinCounters_.find(unit);
    return found == joinCounters_.end() ? 0 : found->second.count;
}

// Plays the charge on all joined units at once and calls back a single time, when the blow can
// follow.
void Dock::runJoinAttackChargeAnimation(engine::Callback<void()> callback) {
    // Units without a piece are dropped before the loop. The callback travels with the last unit,
    // and would be lost if that one had no piece to animate.
    std::vector<const Unit*> counted;
    for (const auto& [unit, counter] : joinCounters_)
        if (getUnit(unit)) counted.push_back(unit);
    // With no unit to charge the caller still goes on.
    if (counted.empty()) {
        if (callback) callback();
        return;
    }
    for (size_t index = 0; index < counted.size(); ++index) {
        const Unit* unit = counted[index];
        engine::Sprite* piece = getUnit(unit);
        const std::string file = std::to_string(unit->GetElement()) + ".ccbi";
        // The file is named after the element's number, so 3 loads "3.ccbi". If it can't be read
        // only this effect is missing; the piece still moves and the callback still comes.
        if (engine::Node* charge = lib::extension::util::readCCBIOnce(COLLECT_POWER_DIRECTORY, file)) {
            charge->setPosition(centreOf(piece));
            piece->addChild(charge, 4);
        }
        // Of three units, indexes 0 and 1 get no callback and index 2 gets it. The movements start
        // together and last equally long, so the last one speaks for all.
        runAttackUnitIconAnimation(piece, index + 1 == counted.size() ? callback : nullptr);
    }
}

// A piece at y 100 and scale 0.5 sinks to 77 while shrinking to 0.45, springs to 130 at full
// scale, lands on 100, dips to 95 and comes back, in about 0.6 s.
void Dock::runAttackUnitIconAnimation(engine::Sprite* piece, engine::Callback<void()> callback) {
    const float scale = piece->getScaleX();
    // The resting place is taken before the movement, and the landing moves to this absolute
    // point, so the dip that follows starts exactly from it.
    const engine::Vec2 start = piece->getPosition();
    std::vector<engine::FiniteTimeAction*> steps{
        engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(CROUCH_SECONDS, scale * CROUCH_SCALE),
                                                      engine::MoveBy::create(CROUCH_SECONDS, {0, -CROUCH_DEPTH})),
                                2),
        engine::Spawn::create(engine::ScaleTo::create(SPRING_SECONDS, scale),
                              engine::MoveTo::create(SPRING_SECONDS, start + engine::Vec2(0, SPRING_HEIGHT))),
        engine::MoveTo::create(LAND_SECONDS, start),
        engine::CallFunc::create([] { lib::extension::sound::SoundSingleton::PlaySE("sound/se/buildup"); }),
        engine::MoveBy::create(SPRING_SECONDS, {0, -SETTLE_DEPTH}),
        engine::MoveBy::create(SPRING_SECONDS, {0, SETTLE_DEPTH}),
    };
    // Appended as the last step, so the caller goes on when the piece is back at its place.
    if (callback) steps.push_back(engine::CallFunc::create(std::move(callback)));
    piece->runAction(engine::Sequence::createWithActions(steps));
}

// Ends the show of the whole attack. The fades are started while the maps still know the nodes;
// once the maps are cleared, every unit's count reads 0.
void Dock::detachJoinAttackPushComboAnimation() {
    for (auto& [unit, counter] : joinCounters_) fadeOutAndRemove(counter.node.get());
    for (auto& [unit, arrow] : arrows_) fadeOutAndRemove(arrow.get());
    for (auto& [unit, particle] : particles_) fadeOutAndRemove(particle.get());
    joinCounters_.clear();
    arrows_.clear();
    particles_.clear();
}

// ---- synchro beat ----

void Dock::runSynchroBeatInvocationAnimation(Unit* unit) {
    engine::Sprite* piece = getUnit(unit);
    if (!piece) return;
    // A mark already on the piece is taken off first, so a repeated call starts the animation
    // afresh instead of stacking a second one.
    stopSynchroBeatInvocationAnimation(unit);
    if (engine::Node* mark = lib::extension::util::readCCBI(SYNCHRO_DIRECTORY, "invocation.ccbi")) {
        // The mark is a child of the piece, so it needs the centre in the piece's own space and
        // moves along with it. Its z order 4 lies above the badge, number and state icon at 1 to
        // 3.
        mark->setPosition(centreOf(piece));
        piece->addChild(mark, 4);
        synchroInvocations_[unit] = mark;
    }
}

void Dock::stopSynchroBeatInvocationAnimation(Unit* unit) {
    const auto found = synchroInvocations_.find(unit);
    if (found == synchroInvocations_.end()) return;
    if (found->second) found->second->removeFromParent();
    synchroInvocations_.erase(found);
}

void Dock::stopSynchroBeatInvocationAnimation() {
    for (auto& [unit, mark] : synchroInvocations_)
        if (mark) mark->removeFromParent();
    synchroInvocations_.clear();
}

void Dock::runSynchroBeatReservationAnimation(Unit* unit) {
    engine::Sprite* piece = getUnit(unit);
    // A reserved unit keeps the mark it has, so repeated calls don't restart the animation, unlike
    // the invocation mark.
    if (!piece || synchroReservations_.contains(unit)) return;
    if (engine::Node* mark = lib::extension::util::readCCBI(SYNCHRO_DIRECTORY, "reservation.ccbi")) {
        mark->setPosition(centreOf(piece));
        piece->addChild(mark, 4);
        synchroReservations_[unit] = mark;
    }
}

void Dock::runSynchroBeatReservationAnimation(Object* member) {
    if (!member || !member->GetDeck()) return;
    // Covers the units in the deck the member has in play at the time of the call; those without a
    // piece are passed over by the overload for one unit.
    for (Unit* unit : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber())))
        runSynchroBeatReservationAnimation(unit);
}

void Dock::stopSynchroBeatReservationAnimation(Unit* unit) {
    const auto found = synchroReservations_.find(unit);
    if (found == synchroReservations_.end()) return;
    if (found->second) found->second->removeFromParent();
    synchroReservations_.erase(found);
}

void Dock::stopSynchroBeatReservationAnimation(Object* member) {
    if (!member || !member->GetDeck()) return;
    // Asks for the deck list again instead of remembering which units were marked; a unit without
    // a mark is simply skipped.
    for (Unit* unit : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber())))
        stopSynchroBeatReservationAnimation(unit);
}

void Dock::stopSynchroBeatReservationAnimation() {
    for (auto& [unit, mark] : synchroReservations_)
        if (mark) mark->removeFromParent();
    synchroReservations_.clear();
}

} // namespace reversi::scene::battle::parts
