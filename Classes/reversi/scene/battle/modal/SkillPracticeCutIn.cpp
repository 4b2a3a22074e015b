/*
 * Plays a skill's cut-in and then hands the prepared data back to the parent. On entering, the
 * modal reads the animation, puts in the unit's picture and the skill's name, and starts the
 * sound. The end of the animation and a file that could not be read both lead to
 * onUnitCutInAnimationFinish, which reports and removes the modal. The data must be prepared
 * before the node enters, because onEnter already reads the unit from it.
 */
#include "reversi/scene/battle/modal/SkillPracticeCutIn.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const CUT_IN_DIRECTORY = "battle/effect/skill_cut_in/cut_in/Published-iOS/";
const char* const CUT_IN_FILE = "1.ccbi";
const char* const ACCUMULATE_SOUND = "sound/se/skill_accumulate";
} // namespace

SkillPracticeCutIn::CCNotificationData* SkillPracticeCutIn::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SkillPracticeCutIn* SkillPracticeCutIn::create() { return engine::makeAutoreleased<SkillPracticeCutIn>(); }

engine::Scene* SkillPracticeCutIn::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool SkillPracticeCutIn::init() {
    if (!BattleModal::init()) return false;
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    setContentSize({window.designWidth, window.designHeight});
    return true;
}

void SkillPracticeCutIn::onEnter() {
    BattleModal::onEnter();
    engine::Node* cutIn = lib::extension::util::readCCBIOnce(
        CUT_IN_DIRECTORY, CUT_IN_FILE,
        lib::extension::util::CCBICallback::weak(this, &SkillPracticeCutIn::onUnitCutInAnimationFinish));
    if (cutIn) {
        addCentred(cutIn);
        dressCutIn(cutIn);
    } else {
        // Goes through the scheduler instead of reporting here, so that the modal is not removed
        // from its parent while onEnter is still running.
        scheduleOnce(engine::Scheduler::Tick::weak(this, &SkillPracticeCutIn::onCutInMissing), "cut in", 0);
    }
    lib::extension::sound::SoundSingleton::PlaySE(ACCUMULATE_SOUND);
}

void SkillPracticeCutIn::dressCutIn(engine::Node* cutIn) {
    const reversi::battle::player::Unit* unit = data_.skillUnit;
    if (!unit) return;
    const std::string key = std::to_string(unit->GetMasterUnitId());
    // The unit's size doubles as the tag of the sprite to fill, so a unit of size 2 uses the
    // sprite tagged 2. The tags in the cut-in must follow the values of GetSize.
    auto* picture = dynamic_cast<engine::Sprite*>(
        lib::extension::util::getOffspringByTag(cutIn, static_cast<int>(unit->GetSize())));
    if (picture) {
        // The sheet has to be in the cache before the frame is asked for by name. Master unit id
        // 12 loads unit/12/waiting.plist and shows the frame unit/12_01.png.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("unit/" + key + "/waiting.plist");
        picture->setSpriteFrame("unit/" + key + "_01.png");
        picture->setVisible(true);
    }
    engine::Node* nameHolder = lib::extension::util::getOffspringByTag(cutIn, TAG_SKILL_NAME);
    const unit::MasterSkill* skill = unit->GetSkill();
    if (!nameHolder || !skill) return;
    if (engine::Label* name =
            lib::extension::util::createGameTTF(skill->getName(), SKILL_NAME_SIZE, false, false, false)) {
        const engine::Size size = nameHolder->getContentSize();
        // A child's position counts from its parent's lower left corner, so a holder of 400 by 60
        // puts the name at (200, 30), its middle.
        name->setPosition({size.width / 2, size.height / 2});
        nameHolder->addChild(name);
    }
}

void SkillPracticeCutIn::onCutInMissing(float /*dt*/) { onUnitCutInAnimationFinish(nullptr); }

void SkillPracticeCutIn::onUnitCutInAnimationFinish(engine::Node* /*node*/) {
    // Leaving the parent can release the last other reference, so this one keeps the object valid
    // until the method returns.
    engine::RefPtr<SkillPracticeCutIn> alive(this);
    auto* payload = CCNotificationData::create();
    payload->ownerPlayer = data_.ownerPlayer;
    payload->targetPlayer = data_.targetPlayer;
    payload->skillUnit = data_.skillUnit;
    payload->targetCell = data_.targetCell;
    notifyParent(payload);
    removeAllChildren();
    removeFromParentAndCleanup(true);
}

// Claims the touch whatever the base class answers.
bool SkillPracticeCutIn::onTouchBegan(engine::Touch& touch) {
    BattleModal::onTouchBegan(touch);
    return true;
}

} // namespace reversi::scene::battle::modal
