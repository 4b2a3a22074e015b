/*
 * Runs the smoke in two steps: a covering animation that reports Covered, then a fade-away that
 * replaces it and reports Gone. Both nodes are held by reference, so they can be taken off the
 * target at any time, at the latest in the destructor.
 */
#include "reversi/scene/battle/parts/crazybeat/Smog.h"

#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
constexpr const char* kSound = "sound/se/tb_wheel";
using Done = engine::Callback<void(engine::Node*)>;
} // namespace

Smog* Smog::create(engine::Node* target, mode::CrazyBeat* scene, int notificationId) {
    return engine::makeAutoreleasedFrom<Smog>(target, scene, notificationId);
}

Smog::~Smog() { dettachSmog(); }

// The node is returned without being added to a parent, and it stays held here so that the later
// steps can remove it.
engine::Node* Smog::setAnimation() {
    smog = lib::extension::util::readCCBI(DIRECTORY, "1.ccbi", Done::weak(this, &Smog::defaultAnimationCallBack));
    lib::extension::sound::SoundSingleton::PlaySE(kSound);
    return smog.get();
}

void Smog::defaultAnimationCallBack(engine::Node* /*node*/) { report(E_Notification::Covered); }

void Smog::setFadeAwayAnimation(int z) {
    if (smog) smog->removeFromParent();
    smog = nullptr;
    fadeAway =
        lib::extension::util::readCCBIOnce(DIRECTORY, "2.ccbi", Done::weak(this, &Smog::fadeAwayAnimationCallBack));
    // Without a fade-away no callback will come, so Gone is reported at once and the scene's
    // sequence can go on.
    if (!fadeAway) {
        report(E_Notification::Gone);
        return;
    }
    target->addChild(fadeAway.get(), z);
}

void Smog::fadeAwayAnimationCallBack(engine::Node* /*node*/) {
    // The reference is dropped before the report, so getFadeAway() is already null when Gone is
    // sent.
    fadeAway = nullptr;
    report(E_Notification::Gone);
}

// Sends no report, and may be called repeatedly because both references end up null.
void Smog::dettachSmog() {
    for (engine::RefPtr<engine::Node>* node : {&smog, &fadeAway}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
}

void Smog::report(E_Notification kind) {
    scene->postCCNotification(scene, notificationId, CCNotificationData::create(kind));
}

} // namespace reversi::scene::battle::parts::crazybeat
