#pragma once
// The damage numbers of the beat mode, at the points the player's attacks hit.
#include "reversi/scene/battle/parts/BaseDamage.h"

#include "engine/core/Types.h"

namespace reversi::scene::battle::mode {
class CrazyBeat;
}

namespace reversi::scene::battle::parts::crazybeat::com {

class Damage : public BaseDamage {
public:
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        int32_t kind = 1;

    protected:
        ~CCNotificationData() override = default;
    };

    static Damage* create(mode::CrazyBeat* scene, int notificationId);
    Damage(mode::CrazyBeat* owner, int id);

    // The number in the scene at the position and z-order; it rises, fades and reports kind 1.
    void attachDamage(int damage, const engine::Vec2& position, E_DamageType type, int z, int element,
                      int32_t deadLock);

protected:
    ~Damage() override = default;

private:
    void damageCallback();

    mode::CrazyBeat* scene; // not owned
    int notificationId;
};

} // namespace reversi::scene::battle::parts::crazybeat::com
