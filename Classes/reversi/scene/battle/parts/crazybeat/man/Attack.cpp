/*
 * Carries planned attacks through a chain of reports. runAttackAnimation() sets a delay for each
 * attack, and when it runs out AttackDue goes out. The receiver is then expected to call
 * attachAttackEffect(), which leads to EffectArrived, and after that attachAttackAnimation(),
 * which leads to HitEnded. The same AnimationData travels through all steps, and inFlight keeps it
 * alive from the effect to the end of the hit.
 */
#include "reversi/scene/battle/parts/crazybeat/man/Attack.h"

#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include <algorithm>

namespace reversi::scene::battle::parts::crazybeat::man {

namespace {
// Attack type 1 goes to a single target; any other type is handled as an attack on all targets.
constexpr int kSingle = 1;
}

Attack::AnimationData* Attack::AnimationData::create(const AttackAnimationData& planned, bool isLast) {
    auto* made = engine::makeAutoreleasedFrom<AnimationData>();
    made->data = planned;
    made->last = isLast;
    return made;
}

// Data is null for a report that concerns no particular attack, such as AllScheduled.
Attack::CCNotificationData* Attack::CCNotificationData::create(E_NotificationId kind, AnimationData* data) {
    auto* made = engine::makeAutoreleasedFrom<CCNotificationData>();
    made->kind = kind;
    made->data = data;
    return made;
}

Attack* Attack::create(mode::CrazyBeat* scene, mode::CrazyBeat* reportTo, int notificationId, int value,
                       reversi::battle::player::Unit* unit) {
    return engine::makeAutoreleasedFrom<Attack>(scene, reportTo, notificationId, value, unit);
}

Attack::Attack(mode::CrazyBeat* drawInto, mode::CrazyBeat* reportScene, int id, int z,
               reversi::battle::player::Unit* unit)
    : BaseAttack(drawInto, id), scene(drawInto), reportTo(reportScene), notificationId(id), value(z), firstUnit(unit) {}

// Delay nodes still waiting in the scene are removed. The pointers are weak because a node removes
// itself once its delay has run, and then yields null here.
Attack::~Attack() {
    for (auto& timer : timers)
        if (engine::Node* node = timer.get()) node->removeFromParent();
}

// Whole attacks come first, 0.2 s apart, then the singles after an extra gap of one step. For
// index 3 with two wholes and two singles the base is 3 / 2 = 1 pair, 0.1 s: the wholes are due at
// 0.1 and 0.3, the singles at 0.1 + 3 * 0.2 = 0.7 and at 0.9. The last flag goes to the final
// whole, or to the final single if there are no wholes.
std::vector<Attack::Timing> Attack::scheduleTimes(int index, const std::vector<int>& attackTypes) {
    const int n = static_cast<int>(attackTypes.size());
    // The split is taken from the number of attacks and the combo count, not from the types
    // themselves, so both must agree for the times to fit.
    const int singles = std::min(
        n, static_cast<int>(reversi::battle::compute::battle::AbstractCellFlip::GetSingleAttackEndComboCount()));
    const int wholes = n - singles;
    // Integer division on purpose of pairing: indices 0 and 1 start together, 2 and 3 start 0.1 s
    // later.
    const float base = static_cast<float>(index / 2) * UNIT_PAIR_STEP;
    std::vector<Timing> times;
    int w = 0;
    int j = 0;
    for (int type : attackTypes) {
        Timing timing;
        if (type != kSingle) {
            timing.delay = base + static_cast<float>(w) * ATTACK_STEP;
            timing.last = w + 1 == wholes;
            ++w;
        } else {
            const float after = wholes == 0 ? 0.0f : static_cast<float>(wholes + 1) * ATTACK_STEP;
            timing.delay = base + after + static_cast<float>(j) * ATTACK_STEP;
            timing.last = wholes == 0 && j + 1 == singles;
            ++j;
        }
        times.push_back(timing);
    }
    return times;
}

void Attack::runAttackAnimation(const Plan& plan) {
    for (const auto& [index, records] : plan.GetPlan()) {
        std::vector<int> types;
        for (const AttackAnimationData& record : records) types.push_back(record.attackType);
        const std::vector<Timing> times = scheduleTimes(index, types);
        for (std::size_t r = 0; r < records.size(); ++r) {
            engine::RefPtr<AnimationData> data = AnimationData::create(records[r], times[r].last);
            engine::Node* timer = engine::Node::create();
            engine::WeakPtr<Attack> self(this);
            // The lambda owns the data but holds this object weakly, so a delay that outlives the
            // object does nothing.
            timer->runAction(engine::Sequence::create(engine::DelayTime::create(times[r].delay),
                                                      engine::CallFunc::create([self, data]() {
                                                          if (Attack* alive = self.get())
                                                              alive->onFinishingIdle(data.get());
                                                      }),
                                                      engine::RemoveSelf::create()));
            scene->addChild(timer);
            timers.emplace_back(timer);
        }
    }
    // Sent for an empty plan too, after zero delays have been set.
    report(E_NotificationId::AllScheduled, nullptr);
}

void Attack::onFinishingIdle(AnimationData* data) { report(E_NotificationId::AttackDue, data); }

// Prefers the attack's own unit, then the unit given at creation; with neither, the element is 0.
int Attack::unitElement(const AnimationData& data) const {
    const reversi::battle::player::Unit* unit = data.data.unit ? data.data.unit : firstUnit;
    return unit ? unit->GetElement() : 0;
}

void Attack::attachAttackEffect(AnimationData* data, int z) {
    AttackAnimationData& attack = data->data;
    // The effect's callback gets a bare pointer, so a reference has to be held here first. It is
    // released in callbackDoneSingleAttackAnimation(), which the case without targets must reach
    // as well.
    inFlight.emplace_back(data);
    // An attack whose every hit was reflected has no target on this side.
    if (attack.targetPositions.empty()) {
        onEffectArrived(nullptr, data);
        return;
    }
    const Landed landed = Landed::weak(this, &Attack::onEffectArrived);
    const int element = unitElement(*data);
    if (attack.attackType == kSingle) {
        // The points are written into the shared data, so they are available to whoever receives
        // the later reports.
        attack.destinationPoints[0] = getRandomDamagePoint(attack.targetPositions[0], DESTINATION_RANGE);
        attachSingleAttackEffect(element, attack.attackerPosition, attack.targetPositions[0], z, landed, data);
        return;
    }
    for (std::size_t t = 0; t < attack.targetPositions.size(); ++t)
        attack.destinationPoints[t] = getRandomDamagePoint(attack.targetPositions[t], DESTINATION_RANGE);
    attachAllAttackEffect(element, attack.attackerPosition, attack.targetPositions, z, landed, data);
}

void Attack::onEffectArrived(engine::Node* /*node*/, void* data) {
    report(E_NotificationId::EffectArrived, static_cast<AnimationData*>(data));
}

void Attack::attachAttackAnimation(AnimationData* data, const Plan& plan, int z) {
    const AttackAnimationData& attack = data->data;
    // Ends at once without targets, so the hit reports still go out and the entry leaves inFlight.
    if (attack.targetPositions.empty()) {
        callbackDoneSingleAttackAnimation(nullptr, data);
        return;
    }
    const Landed done = Landed::weak(this, &Attack::callbackDoneSingleAttackAnimation);
    const int element = unitElement(*data);
    if (attack.attackType == kSingle) {
        attachSingleAttackAnimation(element, attack.targetPositions[0], scene, z, done, data);
        return;
    }
    // A whole attack plays one animation at the layout's "all_attack" position rather than one per
    // target. Its sound name ends in the element, for example "sound/se/all_attack_3".
    attachAllAttackAnimation(element, plan.GetLayoutPositionByKey(ALL_ATTACK_KEY), z, done, data);
    lib::extension::sound::SoundSingleton::PlaySE(ALL_ATTACK_SOUND + std::to_string(element));
}

void Attack::callbackDoneSingleAttackAnimation(engine::Node* /*node*/, void* raw) {
    // The local reference keeps the data valid through both reports and the erase, since the entry
    // in inFlight may be the last other owner. HitEnded goes out before LastHitEnded.
    engine::RefPtr<AnimationData> data(static_cast<AnimationData*>(raw));
    report(E_NotificationId::HitEnded, data.get());
    if (data->last) report(E_NotificationId::LastHitEnded, data.get());
    std::erase_if(inFlight, [&](const engine::RefPtr<AnimationData>& held) { return held.get() == data.get(); });
}

void Attack::report(E_NotificationId kind, AnimationData* data) {
    reportTo->postCCNotification(reportTo, notificationId, CCNotificationData::create(kind, data));
}

} // namespace reversi::scene::battle::parts::crazybeat::man
