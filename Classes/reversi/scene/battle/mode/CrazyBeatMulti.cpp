// The joined result of a multiplayer beat: every peer adds the same chains, reseeds the shared random source
// alike and shows the members' chains in one cut-in before the common attack.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/Flip.h"

#include <algorithm>

namespace reversi::scene::battle::mode {

namespace {
// Marsaglia's default xorshift128 words: every peer draws the same numbers from here on.
constexpr int kXorSeed[] = {123456789, 362436069, 521288629, 88675123};
// Played once for each player, as that player's sound node fires onCutinTimingNotification.
constexpr const char* kCutInSound = "sound/se/skill_accumulate";
constexpr float kPortraitX = 14.0f;
constexpr float kPortraitY = 80.0f;
constexpr float kPortraitHeight = 145.0f;
// The tags of one player's place in the cut-in. Both portrait nodes get the same picture and both
// number nodes the same count.
struct CutInTags {
    int portraits[2];
    int numbers[2];
};
// Indexed by the player's position, counted from 0. The tags don't rise evenly (11, 12, then 15,
// 16), so they are listed here and not computed. The number of rows also limits how many players
// fillCutInPlayer can fill.
constexpr CutInTags kCutInTags[] = {
    {{11, 21}, {31, 41}}, {{12, 22}, {32, 42}}, {{15, 25}, {35, 45}}, {{16, 26}, {36, 46}}};
} // namespace

// Turns the peers' chain counts into combos of the entrance player, then starts the cut-in that
// leads on to Finishing. With chains {7: 12, 9: -1, 50: 3} and players 7 and 9 in the battle, only
// 7 is counted and twelve flips are added, as long as the chain limit is at least 12.
void CrazyBeat::resultMultiBeat(const std::map<int64_t, int>& chains, int target) {
    // Stands outside the group check, so the seed is set even when no entrance player is found.
    lib::RandomSingleton::GetInstance()->SetXorSeed(kXorSeed[0], kXorSeed[1], kXorSeed[2], kXorSeed[3]);
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    reversi::battle::player::Group* group = entrance ? entrance->GetGroup() : nullptr;
    std::map<int64_t, int> counted;
    if (group) {
        group->setTargetNumberOfGroupAll(target);
        group->InitComboManage();
        // Only members of this battle count, never below nothing and never more than any play can reach.
        const auto players = manage ? manage->GetBattlePlayerData() : reversi::battle::Manage::PlayerDataMap{};
        for (const auto& [id, count] : chains) {
            // A structured binding can't be captured by a lambda in C++17, hence the plain copy.
            const int64_t member = id;
            const bool known = std::any_of(players.begin(), players.end(), [member](const auto& entry) {
                return entry.second.tPlayerMainId == member;
            });
            // A count of 0 passes this check and is stored, but adds nothing to the total.
            if (!known || count < 0) continue;
            counted[id] = std::min(count, MAX_MULTI_CHAIN);
        }
        int total = 0;
        for (const auto& [id, count] : counted) total += count;
        // The whole team's sum goes to the entrance player's combo manager, one flip per chain. A
        // total of 0 adds none.
        for (int i = 0; i < total; ++i)
            entrance->GetComboManage()->Add(std::make_unique<reversi::battle::player::combo::data::Flip>());
    }
    // Runs without a group too: the cut-in's end is what calls nextTask(Finishing), so skipping it
    // would leave the beat in its current task.
    attachMultiBeatCutIn(chains);
}

void CrazyBeat::attachMultiBeatCutIn(const std::map<int64_t, int>& chains) {
    // The number of entries picks the layout: three entries load cut_in_3.ccbi.
    const std::string file = "cut_in_" + std::to_string(chains.size()) + ".ccbi";
    multiCutIn = lib::extension::util::readCCBIOnce(
        CUT_IN_DIRECTORY, file, engine::Callback<void(engine::Node*)>::weak(this, &CrazyBeat::finishMultiBeatCutIn));
    const auto players = manage ? manage->GetBattlePlayerData() : reversi::battle::Manage::PlayerDataMap{};
    int position = 0;
    // Walks the battle's players and not the chains, so a player without an entry still takes a
    // position, shows 0 and gets a sound.
    for (const auto& [slot, player] : players) {
        const auto found = chains.find(player.tPlayerMainId);
        // Held to the same range that resultMultiBeat counts with: a reported -1 is shown as 0.
        const int count = found == chains.end() ? 0 : std::clamp(found->second, 0, MAX_MULTI_CHAIN);
        if (multiCutIn) fillCutInPlayer(position, player.tPlayerMainId, count);
        // One rising sound per player, the first 0.3 s in.
        engine::Node* sound = engine::Node::create();
        // Each player's delay runs on a node of its own, which the callback receives and removes.
        // Position 2 sounds two steps after the first one.
        sound->runAction(engine::Sequence::create(
            engine::DelayTime::create(CUT_IN_FIRST_SOUND + static_cast<float>(position) * CUT_IN_SOUND_STEP),
            engine::CallFuncN::create(
                engine::Callback<void(engine::Node*)>::weak(this, &CrazyBeat::onCutinTimingNotification))));
        addChild(sound);
        ++position;
    }
    // Without a loaded animation nothing would call back, so the finish is entered directly. The
    // sound nodes are already attached by then.
    if (!multiCutIn) {
        finishMultiBeatCutIn(nullptr);
        return;
    }
    multiCutIn->setPosition({0, 0});
    addChild(multiCutIn.get(), Z_TITLE);
}

// Writes one player's portrait and count into the loaded cut-in. The caller makes sure multiCutIn
// is set, as it is searched here for the tagged nodes.
void CrazyBeat::fillCutInPlayer(int position, int64_t playerId, int count) {
    // With four rows of tags, positions 0 to 3 are filled and a fifth player is passed over.
    if (position < 0 || position >= static_cast<int>(std::size(kCutInTags))) return;
    const CutInTags& tags = kCutInTags[position];
    // The portrait is the first unit of the member's own deck, found by its player id.
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    reversi::battle::player::Group* group = entrance ? entrance->GetGroup() : nullptr;
    reversi::battle::player::Object* member = nullptr;
    if (group)
        for (reversi::battle::player::Object* candidate : group->GetQueueList())
            if (candidate->GetTPlayerMainId() == playerId) {
                member = candidate;
                break;
            }
    // If the member, the deck or the unit is missing, the portraits stay as the animation file has
    // them.
    const reversi::battle::player::Unit* unit =
        member && member->GetDeck() ? member->GetDeck()->GetDeckSlot(MULTI_DECK_ID, 1) : nullptr;
    if (unit) {
        const std::string image = "unit/" + std::to_string(unit->GetMasterUnitId()) + "/battle_dialog.png";
        for (int tag : tags.portraits) {
            auto* sprite =
                dynamic_cast<engine::Sprite*>(lib::extension::util::getOffspringByTag(multiCutIn.get(), tag));
            // The picture has to load before the cut below, which reads the texture's width. A
            // missing node or a failed load skips just this one portrait.
            if (!sprite || !sprite->initWithFile(image)) continue;
            const float width = sprite->getTexture() ? static_cast<float>(sprite->getTexture()->getPixelsWide()) : 0.0f;
            // Keeps a band 145 high, from y 80 to 225, of the dialog picture.
            sprite->setTextureRect({{kPortraitX, kPortraitY}, {width, kPortraitHeight}});
            sprite->setAnchorPoint({0.5f, 0.5f});
        }
    }
    // Independent of the portrait, so the count appears even when no unit was found. A tag that is
    // absent or isn't a label is skipped.
    for (int tag : tags.numbers)
        if (auto* label = dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(multiCutIn.get(), tag)))
            label->setString(std::to_string(count));
}

// Removes the node that carried the delay, since it has no further use once the sound has started.
void CrazyBeat::onCutinTimingNotification(engine::Node* node) {
    lib::extension::sound::SoundSingleton::PlaySE(kCutInSound);
    if (node) node->removeFromParent();
}

// Reached from the animation's callback or, with null, straight from attachMultiBeatCutIn; the
// argument is not used in either case. Entering Finishing runs execFinishAction at once.
void CrazyBeat::finishMultiBeatCutIn(engine::Node* /*node*/) {
    multiCutIn = nullptr;
    nextTask(E_CrazyBeat_TaskId::Finishing);
}

} // namespace reversi::scene::battle::mode
