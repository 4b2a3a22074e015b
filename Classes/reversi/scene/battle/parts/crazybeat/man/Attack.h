#pragma once
// The player's attacks at the end of the beat mode: each planned attack is due at its time, its effect flies
// from the unit's dock slot to its targets, and its hit plays there. The scene answers each report.
#include "reversi/battle/animation/crazybeat/Manage.h"
#include "reversi/scene/battle/parts/BaseAttack.h"

#include "engine/core/RefPtr.h"

#include <vector>

namespace reversi::battle::player {
class Unit;
}
namespace reversi::scene::battle::mode {
class CrazyBeat;
}

namespace reversi::scene::battle::parts::crazybeat::man {

class Attack : public BaseAttack {
public:
    using Plan = reversi::battle::animation::crazybeat::Manage;
    using AttackAnimationData = Plan::AttackAnimationData;

    enum class E_NotificationId : int32_t {
        AllScheduled = 1,
        AttackDue = 2,
        EffectArrived = 3,
        HitEnded = 4,
        LastHitEnded = 5,
    };

    // One planned attack on its way.
    class AnimationData : public engine::Ref {
    public:
        static AnimationData* create(const AttackAnimationData& data, bool last);
        AttackAnimationData data;
        bool last = false;

    protected:
        ~AnimationData() override = default;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(E_NotificationId kind, AnimationData* data);
        E_NotificationId kind = E_NotificationId::AllScheduled;
        engine::RefPtr<AnimationData> data;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr float ATTACK_STEP = 0.2f;
    static constexpr float UNIT_PAIR_STEP = 0.1f;
    static constexpr int DESTINATION_RANGE = 50;
    static constexpr const char* ALL_ATTACK_KEY = "all_attack";
    static constexpr const char* ALL_ATTACK_SOUND = "sound/se/all_attack_";

    static Attack* create(mode::CrazyBeat* scene, mode::CrazyBeat* reportTo, int notificationId, int value,
                          reversi::battle::player::Unit* unit);
    Attack(mode::CrazyBeat* scene, mode::CrazyBeat* reportTo, int notificationId, int value,
           reversi::battle::player::Unit* unit);

    // When each attack is due, in seconds from now, and whether it is its unit's last: `count` attacks
    // of combo battle `index`, the first `wholes` of them whole.
    struct Timing {
        float delay = 0.0f;
        bool last = false;
    };
    static std::vector<Timing> scheduleTimes(int index, const std::vector<int>& attackTypes);
    // Schedules every planned attack; reports kind 1 once all are scheduled.
    void runAttackAnimation(const Plan& plan);
    // The effect of a due attack flies to its targets; kind 3 when it arrives.
    void attachAttackEffect(AnimationData* data, int z);
    // The hit of an arrived attack; kinds 4 (and 5 for the last) when it ends.
    void attachAttackAnimation(AnimationData* data, const Plan& plan, int z);

protected:
    ~Attack() override;

private:
    void onFinishingIdle(AnimationData* data);
    void onEffectArrived(engine::Node* node, void* data);
    void callbackDoneSingleAttackAnimation(engine::Node* node, void* data);
    void report(E_NotificationId kind, AnimationData* data);
    int unitElement(const AnimationData& data) const;

    mode::CrazyBeat* scene;    // not owned
    mode::CrazyBeat* reportTo; // not owned
    int notificationId;
    int value;
    reversi::battle::player::Unit* firstUnit; // not owned
    // Attacks between their effect and the end of their hit.
    std::vector<engine::RefPtr<AnimationData>> inFlight;
    std::vector<engine::WeakPtr<engine::Node>> timers;
};

} // namespace reversi::scene::battle::parts::crazybeat::man
