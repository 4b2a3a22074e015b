/*
 * Plays the closing aura once with its sound and posts Finished to the scene when the animation
 * ends, or straight away if the production does not load. The scene can thus wait for that one
 * notice in either case.
 */
#include "reversi/scene/battle/parts/crazybeat/Aura.h"

#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
constexpr const char* kSound = "sound/se/tb_wheel";
}

Aura* Aura::create(mode::CrazyBeat* scene, int notificationId) {
    return engine::makeAutoreleasedFrom<Aura>(scene, notificationId);
}

Aura::~Aura() { detachAura(); }

void Aura::attachAura(int z) {
    shown = true;
    aura = lib::extension::util::readCCBIOnce(
        DIRECTORY, "1.ccbi", engine::Callback<void(engine::Node*)>::weak(this, &Aura::appearAnimationCallback));
    lib::extension::sound::SoundSingleton::PlaySE(kSound);
    // Without its picture the play still closes.
    if (!aura) {
        notifyFinishing();
        return;
    }
    scene->addChild(aura.get(), z);
}

void Aura::appearAnimationCallback(engine::Node* /*node*/) {
    // The ended production is only let go here; `shown` stays true until detachAura().
    aura = nullptr;
    notifyFinishing();
}

void Aura::notifyFinishing() {
    scene->postCCNotification(scene, notificationId, CCNotificationData::create(E_Notification::Finished));
}

void Aura::detachAura() {
    // Makes repeated calls harmless, which matters because the destructor detaches again.
    if (!shown) return;
    shown = false;
    if (aura) {
        aura->stopAllActions();
        aura->removeFromParent();
    }
    aura = nullptr;
}

} // namespace reversi::scene::battle::parts::crazybeat
