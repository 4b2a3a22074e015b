/*
 * Carries a timing beat from the ring to its grade. attachTimingBeatAnimation() starts the ring
 * and stores it with its base scale; decisionTimingBeatFromPoint() later reads the ring's current
 * scale against that base, lets the player's technic manager pick the grade, then fades the ring
 * and shows the grade's production. The ring must therefore be attached before a tap is graded;
 * without one the value is 0 and the callback comes at once.
 */
#include "reversi/scene/battle/parts/common/TimingBeat.h"

#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"

#include <fmt/format.h>

namespace reversi::scene::battle::parts::common {

namespace {
const char* const kDirectory = "battle/production/timing_beat/Published-iOS/";
const char* const kSheet = "battle/production/timing_beat/Published-iOS/timing_beat/sprite.plist";
const char* const kRingFrame = "timing_beat/circle.png";
// Shares of the base scale: with a base of 0.9 the ring starts at 0.72, swells to 1.35 and shrinks
// to 0.3.
constexpr float kStartShare = 0.8f;
constexpr float kSwellShare = 1.5f;
constexpr float kSwellTime = 0.5f;
constexpr float kEaseRate = 2.0f;
constexpr float kFadeInTime = 1.0f / 6;
constexpr float kEndWait = 0.1f;
constexpr float kFadeOutTime = 1.0f;
} // namespace

// The sheet must be loaded before a ring is attached, because the ring is made from a frame name.
TimingBeat::TimingBeat() { engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet); }

std::string TimingBeat::getGradeName(unsigned grade) {
    switch (grade) {
    case Miss: return "miss";
    case Good: return "good";
    case Great: return "great";
    case Excellent: return "excellent";
    default:
        // The diagnostic is formatted and dropped.
        (void)fmt::format("[Board] Unknown beat_type: {}", grade);
        return "miss";
    }
}

engine::Sprite* TimingBeat::attachTimingBeatAnimation(engine::Node* /*previous*/, engine::Node* parent,
                                                      const engine::Vec2& position, float scale, int shrinkMilliseconds,
                                                      float easeRate, NodeCallback callback) {
    baseScale_ = scale;
    engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName(kRingFrame);
    // An empty sprite stands in for a missing picture, so the timing still runs and the callback
    // is still heard.
    if (!ring) ring = engine::Sprite::create();
    ring->setPosition(position);
    ring->setScale(kStartShare * scale);
    ring->setOpacity(0);
    parent->addChild(ring, kRingOrder);
    const float shrink = static_cast<float>(shrinkMilliseconds) / 1000;
    auto* size = engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(kSwellTime, kSwellShare * scale), kEaseRate),
        engine::EaseIn::create(engine::ScaleTo::create(shrink, scale * kFinalShare), easeRate));
    // The spawn lasts as long as its longer branch, normally the swell and shrink, so the wait
    // starts when the ring is at its smallest. With a shrink of 800 ms the callback comes after
    // 0.5 + 0.8 + 0.1 = 1.4 s, before the removal, so the ring is still in its parent then.
    ring->runAction(engine::Sequence::create(
        engine::Spawn::create(size, engine::FadeTo::create(kFadeInTime, 255)), engine::DelayTime::create(kEndWait),
        engine::CallFuncN::create(std::move(callback)), engine::RemoveSelf::create()));
    ring_ = ring;
    return ring;
}

void TimingBeat::attachGradeAnimation(unsigned grade, engine::Node* parent, const engine::Vec2& position) {
    engine::Node* production = lib::extension::util::readCCBIOnce(kDirectory, getGradeName(grade) + ".ccbi");
    if (!production) return;
    production->setPosition(position);
    parent->addChild(production, kGradeOrder);
}

void TimingBeat::runDecisionTimingBeatAnimation(unsigned grade, GradeCallback callback) {
    if (!ring_) {
        // With no ring to fade, the callback runs inside this call, before
        // decisionTimingBeatFromPoint() shows the grade.
        callback(engine::Integer::create(static_cast<int>(grade)));
        return;
    }
    // This freezes the ring at its tapped size and also cancels the end callback given to
    // attachTimingBeatAnimation(), so a graded ring reports through `callback` alone.
    ring_->stopAllActions();
    ring_->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::FadeOut::create(kFadeOutTime), kEaseRate),
        engine::CallFunc::create([callback, grade] { callback(engine::Integer::create(static_cast<int>(grade))); })));
}

unsigned TimingBeat::decisionTimingBeatFromPoint(reversi::battle::player::Object* player, engine::Node* parent,
                                                 const engine::Vec2& position, GradeCallback callback) {
    // Scale relative to the final size: 1 when fully shrunk, 4.5 at the peak (1.5 / 0.333). A ring
    // at 0.45 with a base of 0.9 gives 1.5. The check on the base avoids a division by zero.
    const float value = ring_ && baseScale_ > 0 ? ring_->getScale() / baseScale_ / kFinalShare : 0;
    const auto grade = static_cast<unsigned>(player->GetTechnicManage()->GetTimingBeatType(value));
    runDecisionTimingBeatAnimation(grade, std::move(callback));
    attachGradeAnimation(grade, parent, position);
    return grade;
}

} // namespace reversi::scene::battle::parts::common
