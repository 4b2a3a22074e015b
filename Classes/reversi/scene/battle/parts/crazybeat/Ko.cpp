/*
 * Plays the title animation with its sound in the scene and adds the background from a second
 * animation; when the title's animation calls back, the scene is sent Ended under the id given at
 * creation.
 */
#include "reversi/scene/battle/parts/crazybeat/Ko.h"

#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
constexpr const char* kSound = "sound/se/cb_ko";
}

Ko* Ko::create(mode::CrazyBeat* scene, int notificationId) {
    return engine::makeAutoreleasedFrom<Ko>(scene, notificationId);
}

void Ko::attachKo(int z, bool full) {
    engine::Node* title = lib::extension::util::readCCBIOnce(
        DIRECTORY, "1.ccbi", engine::Callback<void(engine::Node*)>::weak(this, &Ko::koAnimationCallback));
    // The sound starts before the null check, so it is heard even when the title could not be
    // read.
    lib::extension::sound::SoundSingleton::PlaySE(kSound);
    if (!title) return;
    // The parts go before the title enters the scene, so the short form never shows them; a tag
    // that is not found is skipped.
    if (!full)
        for (int tag : SHORT_FORM_REMOVED_TAGS)
            if (engine::Node* part = lib::extension::util::getOffspringByTag(title, tag)) part->removeFromParent();
    scene->addChild(title, z);
}

void Ko::attachKoBackground(int z) {
    if (engine::Node* ground = lib::extension::util::readCCBIOnce(DIRECTORY, "2.ccbi")) scene->addChild(ground, z);
}

void Ko::koAnimationCallback(engine::Node* /*node*/) {
    scene->postCCNotification(scene, notificationId, CCNotificationData::create(E_Notification::Ended));
}

} // namespace reversi::scene::battle::parts::crazybeat
