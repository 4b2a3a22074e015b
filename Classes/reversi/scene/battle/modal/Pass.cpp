/*
 * Plays the banner for a passed turn and then hands control back to the battle. onEnter starts the
 * animation, whose end leads to callbackNextScene; a banner that cannot be read gets there through
 * the scheduler instead. Either way the parent is notified and the modal removes itself.
 */
#include "reversi/scene/battle/modal/Pass.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const MAN_PASS_FILE = "1.ccbi";
const char* const COM_PASS_FILE = "2.ccbi";
const char* const RISE_SOUND = "sound/se/gacha_8";
} // namespace

Pass* Pass::create(bool isManTurn) { return engine::makeAutoreleased<Pass>(isManTurn); }

engine::Scene* Pass::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(false));
    return scene;
}

bool Pass::init(bool manTurn) {
    // The flag has to be set before onEnter, which picks the banner file by it.
    if (!TouchSwallowingModal::init()) return false;
    manTurn_ = manTurn;
    return true;
}

void Pass::onEnter() {
    TouchSwallowingModal::onEnter();
    attachPassAnimation();
}

void Pass::attachPassAnimation() {
    engine::Node* banner = lib::extension::util::readCCBIOnce(
        productionDirectory("pass"), manTurn_ ? MAN_PASS_FILE : COM_PASS_FILE,
        lib::extension::util::CCBICallback::weak(this, &Pass::onAttachPassAnimationFinished));
    if (!banner) {
        // Leaving is put off to the next scheduler tick, because calling callbackNextScene here
        // would remove the modal while it is still being entered.
        scheduleOnce(engine::Scheduler::Tick::weak(this, &Pass::onBannerMissing), "pass", 0);
        return;
    }
    // The sound runs as an action of the banner, so it starts with the banner's first update and
    // not inside this call.
    banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(0),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &Pass::onRiseSoundBegin))));
    addCentred(banner);
}

void Pass::onRiseSoundBegin() { lib::extension::sound::SoundSingleton::PlaySE(RISE_SOUND); }

void Pass::onAttachPassAnimationFinished(engine::Node* /*node*/) { callbackNextScene(); }

void Pass::onBannerMissing(float /*dt*/) { callbackNextScene(); }

void Pass::callbackNextScene() {
    // Keeps the modal alive while the parent reacts to the notification. Touches are given up
    // first, so the modal no longer holds them when the parent carries on.
    engine::RefPtr<Pass> alive(this);
    leaveTouchDispatcher();
    notifyParent();
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::battle::modal
