/*
 * Runs a line attack in stages: run() marks the chosen cell and plays a charge on its unit, then
 * onChargeEnd() reads the skill's directions, fires the lasers and starts the flips. The stages
 * share origin_, directions_ and lasersRunning_. Which event leads to the finishing step depends
 * on the turn: the end of the flips if there are cells to turn, the last laser if there are none,
 * or onChargeEnd() itself if there are no directions either.
 */
#include <array>
#include <map>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::parts::skill::player {

namespace {
constexpr uint32_t kLineScope = 50;
constexpr int kWayAttackFolder = 16;
constexpr float kChargeScale = 0.8f;
constexpr float kChargeTime = 0.5f;
constexpr float kReturnTime = 1.0f / 60.0f;
constexpr float kWaveGap = 1.0f / 30.0f;
// Scope values 9 to 12 name two opposite directions each.
constexpr std::array<std::array<int32_t, 2>, 4> kPairs = {{{1, 5}, {2, 6}, {3, 7}, {8, 4}}};
// Degrees, indexed by direction - 1. From direction 1 to 7 the angle falls by 45 a step, 270 down
// to 0, and direction 8 wraps round to 315.
constexpr std::array<float, 8> kRotations = {270, 225, 180, 135, 90, 45, 0, 315};

void invalidDirection(int64_t value) {
    engine::log::debug("[skill::player::SkillAnimationWayAttack] Invalid direction: {}", value);
}

// Gives -1, 0 or 1, as each comparison counts as 0 or 1.
int sign(int v) { return (v > 0) - (v < 0); }
} // namespace

// Keeps the order of the input and any duplicates: {3, 9, 20} gives {3, 1, 5}, where 9 opens into
// the first pair and 20 is logged and dropped.
std::vector<int32_t> SkillAnimationWayAttack::directionsOf(const std::vector<uint32_t>& scopeValues) {
    std::vector<int32_t> directions;
    for (uint32_t value : scopeValues) {
        if (value >= 1 && value <= 8) {
            directions.push_back(static_cast<int32_t>(value));
        } else if (value >= 9 && value <= 12) {
            for (int32_t direction : kPairs[value - 9]) directions.push_back(direction);
        } else {
            invalidDirection(value);
        }
    }
    return directions;
}

// A direction outside 1 to 8 is logged and gets 0, the same angle as direction 7.
float SkillAnimationWayAttack::rotationOf(int32_t direction) {
    if (direction >= 1 && direction <= 8) return kRotations[direction - 1];
    invalidDirection(direction);
    return 0;
}

void SkillAnimationWayAttack::run() {
    EffectStage* effects = stage();
    buildBoardClip();
    const auto* practice = effects->practicePlayer();
    origin_ = practice ? practice->GetSelectPoint() : Point();
    effects->setCellAura(origin_, true);
    engine::Node* unit = effects->cellUnitSprite(origin_);
    // With no sprite to charge there is no action to wait for, so the next stage is called
    // directly.
    if (!unit) {
        onChargeEnd();
        return;
    }
    // Read before the charge starts: ScaleBy multiplies the current scale, so a unit at 0.5
    // shrinks to 0.4, and ScaleTo needs the absolute 0.5 to bring it back.
    const float scale = unit->getScale();
    unit->runAction(engine::Sequence::create(
        engine::ScaleBy::create(kChargeTime, kChargeScale), engine::ScaleTo::create(kReturnTime, scale),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &SkillAnimationWayAttack::onChargeEnd))));
}

void SkillAnimationWayAttack::onChargeEnd() {
    EffectStage* effects = stage();
    // Only turn-over effects with a line scope add a value. Without a skill the list stays empty,
    // and so do the directions.
    std::vector<uint32_t> values;
    if (const unit::MasterSkill* skill = effects->practiceTopUnitSkill())
        for (const auto* effect : skill->GetBattleUnitEffectList())
            if (effect && effect->getEffectType() == kTurnOverEffect && effect->getTargetScopeType() == kLineScope)
                values.push_back(effect->getTargetScopeValue());
    directions_ = directionsOf(values);
    const std::vector<Point> cells = turnOverCells();
    for (const Point& cell : cells) effects->setCellEmphasis(cell, true);
    const engine::Vec2 position = effects->cellPosition(origin_);
    const std::string directory = effectDirectory("skill", kWayAttackFolder);
    for (int32_t direction : directions_) {
        ++lasersRunning_;
        engine::Node* laser = playOnce(directory, "laser.ccbi",
                                       engine::Callback<void()>::weak(this, &SkillAnimationWayAttack::onLaserEnd));
        if (!laser) continue;
        laser->setPosition(position);
        laser->setScale(effects->boardScale());
        laser->setRotation(rotationOf(direction));
        boardClip()->addChild(laser);
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_penetration");
    // With directions but no cells neither branch runs: the finishing step is then left to
    // onLaserEnd().
    if (!cells.empty()) {
        turnOverStep();
    } else if (directions_.empty()) {
        finishingStep(origin_);
    }
}

void SkillAnimationWayAttack::onLaserEnd() {
    // The second condition keeps the lasers from finishing the skill while there are cells to
    // flip; onAllTurnOversEnded() does it in that case.
    if (--lasersRunning_ == 0 && turnOverCells().empty()) finishingStep(origin_);
}

void SkillAnimationWayAttack::turnOverStep() {
    EffectStage* effects = stage();
    const auto* result = effects->skillResult();
    const Point trigger = result ? result->triggerPoint : origin_;
    // Each direction from the trigger keeps the result's order; the n-th cells of all directions flip together.
    std::vector<std::vector<Point>> groups;
    // Maps a direction's sign pair to its index in groups. With the trigger at (3, 3), cells (4,
    // 3) and (5, 3) share the key (1, 0), while (3, 2) gets (0, -1).
    std::map<std::pair<int, int>, std::size_t> groupOf;
    for (const Point& cell : turnOverCells()) {
        const std::pair<int, int> key{sign(cell.x - trigger.x), sign(cell.y - trigger.y)};
        // groups.size() is the index the new group is about to take, so a group has to be appended
        // whenever the key was new.
        auto [found, added] = groupOf.emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[found->second].push_back(cell);
        effects->changeCellOrder(cell, SkillZEffect);
    }
    // Wave n starts n/30 s after the first. Groups of three and one cells start two flips at 0,
    // one at 1/30 and one at 2/30; wave 3 finds no cell and ends the loop.
    for (std::size_t wave = 0;; ++wave) {
        bool any = false;
        for (const auto& group : groups) {
            if (wave >= group.size()) continue;
            any = true;
            startTurnOver(group[wave], static_cast<float>(wave) * kWaveGap);
        }
        if (!any) break;
    }
}

void SkillAnimationWayAttack::onAllTurnOversEnded() { finishingStep(origin_); }

} // namespace reversi::scene::battle::parts::skill::player
