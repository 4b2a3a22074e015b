/*
 * Plays one clipped effect over each target node and ends the skill when the first of them ends.
 * The subclasses decide the targets: the up family turns the result's owners into dock items of
 * the player's units, the down family into sprites of alive enemies. run asks for the nodes,
 * places the clips on the stage layer and plays the subclass's sound once for all of them.
 */
#include "reversi/scene/battle/parts/skill/player/SkillAnimationEnhance.h"

#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/SkillTargets.h"

namespace reversi::scene::battle::parts::skill::player {

using reversi::battle::player::Object;
using reversi::battle::player::Unit;

namespace {
constexpr int kSkillEffectFolder = 1;

// Slot numbers start at 1 and dock indices at 0, so slot 3 becomes index 2 and slot 0 is dropped.
// A unit named twice is added once, which keeps two effects from stacking on one dock item.
void addIndex(std::vector<int>& indices, const Unit* unit) {
    const int index = unit->GetSlotNumber() - 1;
    if (index >= 0 && std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
}
} // namespace

void SkillAnimationEnhanceBase::run() {
    const std::vector<engine::Node*> targets = getTargetNodes();
    // All clips share this callback. The first to end removes the rest, so they disappear together
    // and the skill does not wait for slower ones.
    const engine::Callback<void()> done(this, &SkillAnimationEnhanceBase::onFirstEffectEnd);
    for (engine::Node* target : targets)
        if (engine::ClippingNode* clip = clips_.add(target, getCCBIRootPath(), getCCBIFileName(), done))
            placeOver(target, clip, stage()->layer());
    // No target node, or no clip that could be made: the skill ends silently instead of waiting
    // for an effect that never plays.
    if (clips_.empty()) {
        finish();
        return;
    }
    lib::extension::sound::SoundSingleton::PlaySE(getSound());
}

std::string SkillAnimationEnhanceBase::getCCBIRootPath() const { return effectDirectory("skill", kSkillEffectFolder); }

void SkillAnimationEnhanceBase::onFirstEffectEnd() {
    clips_.removeAll();
    finish();
}

std::vector<int> SkillAnimationEnhanceUpBase::getTargetDockItemIndices() const {
    std::vector<int> indices;
    for (auto* owner : ownersOf(stage()->skillResult())) {
        const auto* unit = dynamic_cast<const Unit*>(owner);
        if (unit && unit->GetOwner() && !unit->GetOwner()->IsCom()) addIndex(indices, unit);
    }
    return indices;
}

std::vector<int> SkillAnimationDefenseUp::getTargetDockItemIndices() const {
    // Starts from the units named directly, then adds the whole current deck for an entry owned by
    // the player himself. addIndex merges the two, so a unit reached both ways still counts once.
    std::vector<int> indices = SkillAnimationEnhanceUpBase::getTargetDockItemIndices();
    for (auto* owner : ownersOf(stage()->skillResult())) {
        const auto* player = dynamic_cast<const Object*>(owner);
        if (!player || player->IsCom() || !player->GetDeck()) continue;
        for (const Unit* unit : player->GetDeck()->GetDeckSlotList(static_cast<int32_t>(player->GetDeckNumber())))
            addIndex(indices, unit);
    }
    return indices;
}

std::vector<engine::Node*> SkillAnimationEnhanceUpBase::getTargetNodes() const {
    const std::vector<engine::Node*> items = stage()->dockItems();
    std::vector<engine::Node*> nodes;
    // An index past the end of the dock, or one whose item is null, is skipped; the remaining
    // targets still get their effect.
    for (int index : getTargetDockItemIndices())
        if (index < static_cast<int>(items.size()) && items[index]) nodes.push_back(items[index]);
    return nodes;
}

std::string SkillAnimationEnhanceUpBase::getSound() const { return "sound/se/skill_up"; }

std::vector<int> SkillAnimationEnhanceDownBase::getTargetEnemiesNumberOfGroup() const {
    return aliveEnemyNumbers(ownersOf(stage()->skillResult()), false);
}

std::vector<engine::Node*> SkillAnimationEnhanceDownBase::getTargetNodes() const {
    std::vector<engine::Node*> nodes;
    // An enemy number without a sprite is left out, and if none remains run finishes at once.
    for (int number : getTargetEnemiesNumberOfGroup())
        if (engine::Node* sprite = stage()->enemySprite(number)) nodes.push_back(sprite);
    return nodes;
}

std::string SkillAnimationEnhanceDownBase::getSound() const { return "sound/se/skill_down"; }

} // namespace reversi::scene::battle::parts::skill::player
