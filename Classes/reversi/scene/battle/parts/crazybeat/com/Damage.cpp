/*
 * Puts a damage number into the scene, runs the action built by the base class on it, and reports
 * to the scene under the given id when that action calls back.
 */
#include "reversi/scene/battle/parts/crazybeat/com/Damage.h"

#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat::com {

Damage::CCNotificationData* Damage::CCNotificationData::create() {
    return engine::makeAutoreleasedFrom<CCNotificationData>();
}

Damage* Damage::create(mode::CrazyBeat* scene, int notificationId) {
    return engine::makeAutoreleasedFrom<Damage>(scene, notificationId);
}

Damage::Damage(mode::CrazyBeat* owner, int id) : BaseDamage(owner), scene(owner), notificationId(id) {}

void Damage::attachDamage(int damage, const engine::Vec2& position, E_DamageType type, int z, int element,
                          int32_t deadLock) {
    engine::Label* number = createDamage(damage, type, element, deadLock);
    // Without a label no action runs, so this call leads to no report.
    if (!number) return;
    number->setPosition(position);
    scene->addChild(number, z);
    // The callback is bound weakly to this object, while the label itself belongs to the scene.
    number->runAction(
        createDamageAction(*number, engine::Callback<void()>::weak(this, &Damage::damageCallback), deadLock));
}

void Damage::damageCallback() { scene->postCCNotification(scene, notificationId, CCNotificationData::create()); }

} // namespace reversi::scene::battle::parts::crazybeat::com
