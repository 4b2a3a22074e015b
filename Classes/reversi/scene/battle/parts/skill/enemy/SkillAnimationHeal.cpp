/*
 * Shows the healing of the enemies named in the skill result. For each of them the run adds a
 * clipped effect, a glow chosen by the size of its top stack, and the sum of its recovery entries.
 * Only the first clip's effect is waited for; its end removes the clips and reports to the runner.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationHeal.h"

#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/SkillTargets.h"

namespace reversi::scene::battle::parts::skill::enemy {

using reversi::battle::compute::skill::ResultBattle;
using reversi::battle::player::Object;

namespace {
constexpr int kHealFolder = 11;

// The alive enemy players among the owners, each once, in owner order.
std::vector<Object*> healedEnemies(const ResultBattle& result) {
    std::vector<Object*> players;
    for (auto* owner : result.owners) {
        Object* player = playerOf(owner);
        if (!player || !player->IsCom() || player->IsDied()) continue;
        // A player can come up several times, by itself and through its units; it is shown once,
        // with all its recovery in one number.
        if (std::find(players.begin(), players.end(), player) == players.end()) players.push_back(player);
    }
    return players;
}

// Adds up the damage-type entries that belong to the player, its units' included: 300 on the
// player and 200 on one of its units show as 500.
int64_t recoveryFor(const ResultBattle& result, const Object* player) {
    int64_t sum = 0;
    for (const auto& entry : result.GetActions())
        if (dynamic_cast<const reversi::battle::compute::skill::action::ResultDamage*>(entry.get()) &&
            playerOf(entry->owner) == player)
            sum += entry->recovery;
    return sum;
}

std::string glowFile(const Object* player) {
    const auto* deck = player->GetDeck();
    const auto* top = deck ? deck->TopStackUnitList() : nullptr;
    // A top stack of size 2 picks "1_2.ccbi"; without a deck or a stack the size counts as 1.
    return "1_" + std::to_string(top ? top->GetSize() : 1) + ".ccbi";
}
} // namespace

void SkillAnimationHeal::run() {
    EffectStage* effects = stage();
    const ResultBattle* result = effects->skillResult();
    const std::string directory = effectDirectory("skill_enemy", kHealFolder);
    const engine::Callback<void()> done(this, &SkillAnimationHeal::onFirstEffectEnd);
    // A missing result becomes an empty list, so the loop body can rely on `result` being there.
    for (Object* player : result ? healedEnemies(*result) : std::vector<Object*>{}) {
        engine::Sprite* enemy = effects->enemySprite(static_cast<int32_t>(player->GetNumberOfGroup()));
        if (!enemy) continue;
        // Taken once, so that the glow and the number share the same centre.
        const engine::Vec2 at = centreOn(enemy, effects->layer());
        if (engine::ClippingNode* clip = clips_.add(enemy, directory, "2.ccbi", done))
            placeOver(enemy, clip, effects->layer());
        // The glow has no part in ending the skill and, being outside the clips, leaves by its own
        // timeline.
        if (engine::Node* glow = playOnce(directory, glowFile(player), nullptr)) {
            glow->setPosition(at);
            effects->layer()->addChild(glow, SkillZEffect);
        }
        effects->attachRecoveryToCom(recoveryFor(*result, player), at, -1);
    }
    // Enemies without a usable picture leave no clip and thus no callback to wait for.
    if (clips_.empty()) {
        finish();
        return;
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/cure");
}

void SkillAnimationHeal::onFirstEffectEnd() {
    clips_.removeAll();
    finish();
}

} // namespace reversi::scene::battle::parts::skill::enemy
