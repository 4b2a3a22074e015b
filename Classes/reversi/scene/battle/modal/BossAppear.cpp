/*
 * Plays the boss warning over the battle, then reports to the scene, starts the stage's music and
 * removes itself. onEnter starts the banner and the warning music together, and everything after
 * that hangs on onAnimationComplete. A missing banner reaches the same method through a scheduled
 * call, so the report is made on both paths.
 */
#include "reversi/scene/battle/modal/BossAppear.h"

#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/sound/Controller.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const BANNER_FILE = "1.ccbi";
const char* const WARNING_MUSIC = "sound/bgm/warning";
} // namespace

BossAppear* BossAppear::create() { return engine::makeAutoreleased<BossAppear>(); }

engine::Scene* BossAppear::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void BossAppear::onEnter() {
    TouchSwallowingModal::onEnter();
    engine::Node* banner = lib::extension::util::readCCBIOnce(
        productionDirectory("boss_appear"), BANNER_FILE,
        lib::extension::util::CCBICallback::weak(this, &BossAppear::onAnimationComplete));
    // The fallback goes through the scheduler and is not called directly, so the modal does not
    // report and remove itself while still inside onEnter.
    if (banner)
        addCentred(banner);
    else
        scheduleOnce(engine::Scheduler::Tick::weak(this, &BossAppear::onBannerMissing), "boss", 0);
    lib::extension::sound::SoundSingleton::PlayBGM(WARNING_MUSIC, false);
}

void BossAppear::onBannerMissing(float /*dt*/) { onAnimationComplete(nullptr); }

void BossAppear::onAnimationComplete(engine::Node* /*node*/) {
    // Holds a reference until the method returns, since handling the report or removeFromParent
    // could otherwise release the last one while members are still in use.
    engine::RefPtr<BossAppear> alive(this);
    notifyParent();
    if (battleManage_) {
        // Outside the normal mode this is null, and the last-floor flag passed below is then
        // false.
        const reversi::battle::mode::Normal* normal = battleManage_->GetRunningNormalMode();
        reversi::battle::sound::Controller::PlayBGMFromStageData(battleManage_->GetStage().mStageMain,
                                                                 normal && normal->HasLastFloor());
    }
    removeFromParent();
}

} // namespace reversi::scene::battle::modal
