// The technic gauge's productions: the beat titles over the gauge, the power-up of a new technic level, the
// ready effect of a full gauge and the good-job cheer.
#include <cmath>
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/TechnicBeat.h"
#include "reversi/scene/battle/parts/TechnicBeatNames.h"

namespace reversi::scene::battle::parts {

using namespace technic_beat;
using TechnicManage = reversi::battle::player::technic::Manage;

namespace {
// Shows the picture on the sprite: a cached frame of that name, else the file.
void showPicture(engine::Sprite* sprite, const std::string& reference) {
    // The frame cache is asked first because one reference may name either a frame of a loaded
    // sheet or a picture file of its own.
    if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(reference)) {
        sprite->setSpriteFrame(reference);
        return;
    }
    sprite->setTexture(reference);
    // A new texture does not by itself mean a new rect, so the rect is set to the full picture; a
    // sprite that showed a smaller digit before would otherwise crop this one.
    if (engine::Texture2D* texture = sprite->getTexture()) sprite->setTextureRect({{0, 0}, texture->getContentSize()});
}

// Accepts null, so callers can hand over a reference that may be empty. The parent keeps the node
// alive during the fade, so the caller may drop its own reference straight after the call.
void fadeQuicklyAndRemove(engine::Node* node) {
    if (node)
        node->runAction(engine::Sequence::create(engine::FadeOut::create(QUICK_FADE), engine::RemoveSelf::create()));
}
} // namespace

// Types without a case fall back to their enum number, so a type of value 9 would load "9.ccbi".
std::string TechnicBeat::beatTitleFile(E_Beat_Type type) {
    switch (type) {
    case E_Beat_Type::BoardSynchro: return "1.ccbi";
    case E_Beat_Type::Corner: return "2.ccbi";
    case E_Beat_Type::Line: return "3.ccbi";
    case E_Beat_Type::Pass: return "4.ccbi";
    // The all-colour beat shares the board-advantage title.
    case E_Beat_Type::BoardAdvantage:
    case E_Beat_Type::AllColor: return "5.ccbi";
    case E_Beat_Type::Fast: return "7.ccbi";
    default: return fmt::format("{}.ccbi", static_cast<int>(type));
    }
}

// ---- entered beats ----

void TechnicBeat::entryBeat(E_Beat_Type type, bool flag) { entryBeat(type, true, flag); }

// Only queues the beat: neither points nor titles change until
// attachEntriedBeatAnimationsAndClear() runs. With `counts` false the beat still gets its title
// but adds no points.
void TechnicBeat::entryBeat(E_Beat_Type type, bool counts, bool flag) { entriedBeats_.push_back({type, counts, flag}); }

// Turns the queue into one sum of points and one title per type. Two entries of Corner add their
// points twice but share a single title, and the titles follow the order of the enum, not the
// order of entry, because the map sorts them.
void TechnicBeat::attachEntriedBeatAnimationsAndClear(Object* member) {
    if (entriedBeats_.empty()) return;
    double points = 0;
    std::map<E_Beat_Type, int32_t> titles;
    for (const BeatEntry& entry : entriedBeats_) {
        if (entry.counts) points += TechnicManage::GetTechnicPoint(entry.type, member);
        const auto* technic = member ? member->GetTechnicManage() : nullptr;
        // Without a member or its technic manager the count falls back to 1.
        titles[entry.type] = technic ? technic->GetObtainTechnicCount(entry.type) : 1;
    }
    // The flag of the last entry holds for all titles of the batch. It is read here because back()
    // needs a queue that is not empty, which the check at the top ensures.
    const bool flag = entriedBeats_.back().flag;
    addPoint(points);
    attachBeatAnimations(titles, flag);
    entriedBeats_.clear();
}

// Staggers the titles: each one gets an empty starter node in the scene whose only work is to wait
// and then call startBeatTitle(). Numbering goes on from the starters still waiting, so with two
// pending the next titles get orders 2 and 3, start after 0.2 s and 0.3 s and stand below the
// earlier ones.
void TechnicBeat::attachBeatAnimations(const std::map<E_Beat_Type, int32_t>& beats, bool flag) {
    if (!scene_) return;
    auto order = static_cast<int32_t>(pendingBeats_.size());
    for (const auto& [type, count] : beats) {
        BeatAnimationObject* title = BeatAnimationObject::create();
        title->type = type;
        title->order = order;
        title->flag = flag;
        // The callback holds this strong reference, so the title's data lasts through the delay.
        // The gauge and the starter are held weakly: the starter belongs to the scene and may
        // outlive the gauge, in which case the callback does nothing.
        engine::RefPtr<BeatAnimationObject> kept(title);
        engine::Node* starter = engine::Node::create();
        scene_->addChild(starter);
        pendingBeats_.push_back(starter);
        engine::WeakPtr<TechnicBeat> self(this);
        engine::WeakPtr<engine::Node> weakStarter(starter);
        starter->runAction(
            engine::Sequence::create(engine::DelayTime::create(TITLE_INTERVAL * static_cast<float>(order)),
                                     engine::CallFunc::create([self, weakStarter, kept] {
                                         if (TechnicBeat* owner = self.get())
                                             owner->startBeatTitle(weakStarter.get(), kept.get());
                                     })));
        ++order;
    }
}

void TechnicBeat::startBeatTitle(engine::Node* starter, BeatAnimationObject* title) {
    // The starter leaves the list before the title is shown, so it no longer counts towards the
    // order of later titles and detachBeatAnimation() does not touch it again.
    pendingBeats_.remove_if([starter](const engine::RefPtr<engine::Node>& node) { return node.get() == starter; });
    if (starter) starter->removeFromParent();
    if (!scene_) return;
    engine::Node* shown = lib::extension::util::readCCBIOnce(
        TITLE_DIRECTORY, beatTitleFile(title->type),
        lib::extension::util::CCBICallback::weak(this, &TechnicBeat::onBeatTitleEnded));
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/tp_tb");
    // The sound has played by now, so a title whose production cannot be loaded is still heard.
    if (!shown) return;
    // Order 0 stands at height 0, order 2 at -60 * 2 = -120, so later titles lie lower.
    shown->setPositionY(TITLE_STEP * static_cast<float>(title->order));
    scene_->addChild(shown, TITLE_Z);
    // Kept so that detachBeatAnimation() can cut the title short; onBeatTitleEnded() drops it when
    // it plays to its end.
    beatNodes_.push_back(shown);
}

void TechnicBeat::onBeatTitleEnded(engine::Node* title) {
    beatNodes_.remove_if([title](const engine::RefPtr<engine::Node>& node) { return node.get() == title; });
}

// Shows a single title without touching the points; attachDirectBeat() adds those itself.
void TechnicBeat::attachBeatAnimation(E_Beat_Type type) { attachBeatAnimations({{type, 1}}, false); }

// Clears both stages of a title: those on screen fade out, and those still waiting are stopped so
// that their callback cannot bring up a title afterwards.
void TechnicBeat::detachBeatAnimation() {
    for (auto& node : beatNodes_) fadeQuicklyAndRemove(node.get());
    beatNodes_.clear();
    for (auto& starter : pendingBeats_) {
        starter->stopAllActions();
        starter->removeFromParent();
    }
    pendingBeats_.clear();
}

// The way round the queue: points and title come at once, and beats entered with entryBeat() stay
// queued.
void TechnicBeat::attachDirectBeat(E_Beat_Type type, Object* member) {
    addPoint(TechnicManage::GetTechnicPoint(type, member));
    attachBeatAnimation(type);
}

void TechnicBeat::attachBoardSynchroAnimation(Object* member) { attachDirectBeat(E_Beat_Type::BoardSynchro, member); }
void TechnicBeat::attachCornerBeatAnimation(Object* member) { attachDirectBeat(E_Beat_Type::Corner, member); }
void TechnicBeat::attachLineBeatAnimation(Object* member) { attachDirectBeat(E_Beat_Type::Line, member); }
void TechnicBeat::attachPassBeatAnimation(Object* member) { attachDirectBeat(E_Beat_Type::Pass, member); }
void TechnicBeat::attachBoardAdvantageAnimation(Object* member) {
    attachDirectBeat(E_Beat_Type::BoardAdvantage, member);
}
void TechnicBeat::attachAllColorAnimation(Object* member) { attachDirectBeat(E_Beat_Type::AllColor, member); }
void TechnicBeat::attachFastBeatAnimation(Object* member) { attachDirectBeat(E_Beat_Type::Fast, member); }

// ---- gauge effects ----

void TechnicBeat::attachGaugeMaxAnimation() {
    if (!gauge_) return;
    // The power-up is optional: if it does not load, the bursts and the sound below still come.
    if (engine::Node* powerUp = lib::extension::util::readCCBIOnce(POWER_UP_DIRECTORY, "1.ccbi")) {
        const double magnification = calcCurrentTechnicBeatLevel();
        // The level is split into two single digits: 1.5 gives 1 and round(15) % 10 = 5. The
        // remainder keeps each in 0 to 9, as there is one picture per digit.
        const int whole = static_cast<int>(magnification) % 10;
        const int decimal = static_cast<int>(std::round(magnification * 10)) % 10;
        const auto digitFrame = [](int digit) {
            return fmt::format("{}technique_gauge_power_up/n_{}.png", POWER_UP_DIRECTORY, digit);
        };
        // Each digit is set on two sprites, front and back. A tag that is missing or is not a
        // sprite is passed over, leaving that part as the production has it.
        for (const auto& [tag, digit] : {std::pair{WholeDigitTag, whole}, std::pair{WholeDigitTagBack, whole},
                                         std::pair{DecimalDigitTag, decimal}, std::pair{DecimalDigitTagBack, decimal}})
            if (auto* sprite = dynamic_cast<engine::Sprite*>(lib::extension::util::getOffspringByTag(powerUp, tag)))
                showPicture(sprite, digitFrame(digit));
        gauge_->addChild(powerUp, EFFECT_Z);
    }
    // The gauge's pictures depend on the number of members, so the bursts take theirs from the
    // matching configuration.
    const Config config = Config::forMembers(memberCount());
    addBurst(BACKGROUND_KEY, config.background);
    addBurst(BAR_KEY, config.bar);
    addBurst(FRAME_KEY, config.frame);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/tp_max");
}

// Lays a brightening copy over one part of the gauge at that part's layout position. The copy
// fades in 0.117 s and removes itself, so no reference is kept. It needs gauge_ to be set, which
// attachGaugeMaxAnimation() checks first.
void TechnicBeat::addBurst(const std::string& key, const std::string& frame) {
    engine::Sprite* copy = spriteOrEmpty(frame);
    copy->setBlendFunc(engine::BlendFunc::ADDITIVE);
    copy->setPosition(positionOf(layoutKey(key)));
    gauge_->addChild(copy, EFFECT_Z);
    copy->runAction(engine::Sequence::create(engine::FadeOut::create(FLASH_FADE), engine::RemoveSelf::create()));
}

void TechnicBeat::attachReadyCrazyBeatAnimation() {
    // There is one slot for the ready effect, shared by the solo and the multiplayer version, so
    // the previous one goes first; otherwise it would stay in the scene with nothing left to
    // remove it.
    detachGaugeFullAnimation();
    engine::TimelineManager* manager = nullptr;
    readyEffect_ =
        lib::extension::util::readCCBIWithAnimationManager(SOLO_GAUGE_DIRECTORY, "1.ccbi", nullptr, &manager);
    // The manager is stored even when the effect failed to load, so readyManager_ never keeps
    // pointing at the effect before.
    readyManager_ = manager;
    if (!readyEffect_) return;
    if (scene_) scene_->addChild(readyEffect_.get(), EFFECT_Z);
    if (manager) manager->runAnimationsForSequenceNamed("launch");
}

void TechnicBeat::attachReadyMultiBeatAnimation() {
    detachGaugeFullAnimation();
    engine::TimelineManager* manager = nullptr;
    readyEffect_ =
        lib::extension::util::readCCBIWithAnimationManager(MULTI_GAUGE_DIRECTORY, "1.ccbi", nullptr, &manager);
    readyManager_ = manager;
    if (!readyEffect_) return;
    // Unlike the solo effect, this one is moved to the member's place in the multiplayer layout.
    readyEffect_->setPosition(positionOf(multiKey(EFFECT_KEY)));
    if (scene_) scene_->addChild(readyEffect_.get(), EFFECT_Z);
    if (manager) manager->runAnimationsForSequenceNamed("launch");
}

// May be called with no effect present. Effect and manager are cleared together, since the manager
// belongs to the effect being removed.
void TechnicBeat::detachGaugeFullAnimation() {
    fadeQuicklyAndRemove(readyEffect_.get());
    readyEffect_ = nullptr;
    readyManager_ = nullptr;
}

void TechnicBeat::attachAnimationGoodJob() {
    if (!scene_) return;
    engine::Node* cheer = lib::extension::util::readCCBIOnce(GOOD_JOB_DIRECTORY, "goodjob.ccbi");
    if (!cheer) return;
    const std::string key = fmt::format("name_base_{}_{}", memberCount(), memberLetter());
    // Only x follows the member's name plate; the height is fixed at GOOD_JOB_Y. With four members
    // the key starts with "name_base_4_".
    cheer->setPosition({positionOf(key).x, GOOD_JOB_Y});
    scene_->addChild(cheer, GOOD_JOB_Z);
}

} // namespace reversi::scene::battle::parts
