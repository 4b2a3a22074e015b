/*
 * Shows the stage's title on entering, starts the music and reports to the parent when the title's
 * animation ends. A title that cannot be read takes the same way out through a scheduled call, so
 * the battle waiting for the report goes on in both cases.
 */
#include "reversi/scene/battle/modal/Start.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const TITLE_FILE = "1.ccbi";
const char* const START_MUSIC = "sound/bgm/stagestart";
} // namespace

Start* Start::create() { return engine::makeAutoreleased<Start>(); }

engine::Scene* Start::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void Start::onEnter() {
    TouchSwallowingModal::onEnter();
    engine::Node* title = lib::extension::util::readCCBIOnce(
        productionDirectory("battle_title"), TITLE_FILE,
        lib::extension::util::CCBICallback::weak(this, &Start::onTitleAnimationFinish));
    if (title) {
        addCentred(title);
        const auto* input = getPrepareDataAs<PrepareData>();
        // The name is written only if the tagged node really is a label; otherwise the title plays
        // as the file has it.
        if (auto* name = dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(title, TAG_STAGE_NAME))) {
            // Without prepared data the label is emptied, so no placeholder text from the file
            // stays visible.
            name->setString(input ? input->stageCopy.mStageMain.getName() : "");
            name->setFontName(native::PreferenceSingleton::GAME_FONT_NAME);
        }
    } else {
        // Without its title the battle must still begin.
        scheduleOnce(engine::Scheduler::Tick::weak(this, &Start::onTitleMissing), "title", 0);
    }
    lib::extension::sound::SoundSingleton::PlayBGM(START_MUSIC, false);
}

void Start::onExit() {
    removeAllChildren();
    TouchSwallowingModal::onExit();
}

void Start::onTitleMissing(float /*dt*/) { onTitleAnimationFinish(nullptr); }

void Start::onTitleAnimationFinish(engine::Node* /*node*/) {
    engine::RefPtr<Start> alive(this);
    // Stops taking touches before the parent is told, so that whatever the parent starts in answer
    // does not compete with this modal for them.
    leaveTouchDispatcher();
    notifyParent();
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::battle::modal
