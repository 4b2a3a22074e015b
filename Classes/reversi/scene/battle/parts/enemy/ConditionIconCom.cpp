/*
 * Shows the conditions acting on a target player as icons that take turns fading in and out at one
 * spot. refresh() collects the conditions from the effect managers of the player and its deck
 * units, and changeIcon() rebuilds the icons when the list differs from the previous one. All
 * icons hang under one root node in the enemy's scene, so visibility and removal act on that node;
 * updatePosition() supplies the coordinates used by existing and later icons.
 */
#include "reversi/scene/battle/parts/enemy/ConditionIconCom.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::parts::enemy {

namespace {

using reversi::battle::effect::data::EffectSource;
constexpr float FADE_SECONDS = 0.2f;
constexpr float SHOW_SECONDS = 1;
// One pass lasts at least 1.4 s, so this many last 1400000 s or more, over 16 days: endless in
// practice.
constexpr unsigned LOOPS = 1000000;

bool sameConditions(const std::vector<ConditionData>& a, const std::vector<ConditionData>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].conditionType != b[i].conditionType || a[i].turns != b[i].turns) return false;
    return true;
}

} // namespace

// Without an enemy or a scene the root node still exists but has no parent, so the other methods
// keep working on it unseen.
ConditionIconCom::ConditionIconCom(Enemy* enemyView) : enemyView_(enemyView) {
    rootNode = engine::Node::create();
    rootNode->setCascadeOpacityEnabled(true);
    if (AbstractBaseScene* scene = GetParentScene()) scene->addChild(rootNode.get(), ROOT_DEPTH);
}

ConditionIconCom::~ConditionIconCom() { detach(); }

AbstractBaseScene* ConditionIconCom::GetParentScene() const {
    return enemyView_ ? enemyView_->getParentScene() : nullptr;
}

// Maps the effect type to the number used in the icon's file name: 1014 gives 3 and so
// "status/3.png". Types without an icon give 0.
uint32_t ConditionIconCom::getConditionTypeByEffectData(uint32_t effectType) {
    switch (effectType) {
    case 1: return 1;
    case 2: return 2;
    case 1014: return 3;
    case 12: return 4;
    default: return 0;
    }
}

std::string ConditionIconCom::getIconSpriteFrameNameByConditionType(uint32_t type) {
    return fmt::format("status/{}.png", type);
}

void ConditionIconCom::addConditionData(const ConditionData& data) {
    // Expired conditions are dropped here, which covers the other two overloads as they end in
    // this one.
    if (isConditionTurnNumExpired(data)) return;
    currentConditions.push_back(data);
}

void ConditionIconCom::addConditionData(uint32_t conditionType, uint32_t turnCount, uint32_t effectType) {
    addConditionData(ConditionData{conditionType, turnCount, effectType});
}

void ConditionIconCom::addConditionData(const EffectSource* source) {
    if (!source || !source->GetMasterData()) return;
    const uint32_t type = source->GetMasterData()->getEffectType();
    const int32_t turns = source->GetExtincitionTurn();
    // Negative turns are raised to 0 before the cast and then dropped as expired; cast directly,
    // -1 would become 4294967295 turns.
    addConditionData(getConditionTypeByEffectData(type), static_cast<uint32_t>(std::max(turns, 0)), type);
}

// Without a target player the list comes out empty, which clears icons shown before.
void ConditionIconCom::refresh() {
    std::vector<const reversi::battle::effect::Manage*> managers;
    if (targetPlayer_) {
        managers.push_back(targetPlayer_->GetEffectManage());
        if (auto* deck = targetPlayer_->GetDeck()) {
            const auto deckId = static_cast<int32_t>(targetPlayer_->GetDeckNumber());
            const auto slots = static_cast<int32_t>(deck->GetDeckSlotCount(deckId));
            // Deck slots count from 1, so the last slot is included; empty slots are skipped.
            for (int32_t slot = 1; slot <= slots; ++slot)
                if (auto* unit = deck->GetDeckSlot(deckId, slot)) managers.push_back(unit->GetEffectManage());
        }
    }
    previousConditions = currentConditions;
    currentConditions.clear();
    // A condition type appears at most once. The player's own manager is asked first, then the
    // units in slot order, and the first one with a matching effect ends the search.
    for (uint32_t type : SHOWN_EFFECT_TYPES) {
        for (const auto* manage : managers) {
            if (!manage) continue;
            const auto taken =
                EffectSource::FilterTakeSkillType(manage->GetListByEffectType(type, false), EffectSource::TakeSkill);
            if (taken.empty()) continue;
            addConditionData(taken.front());
            break;
        }
    }
    // Rebuilding restarts the fading from the first icon, so an unchanged list leaves the running
    // cycle alone.
    if (!sameConditions(currentConditions, previousConditions)) changeIcon();
}

void ConditionIconCom::changeIcon() {
    using namespace engine;
    if (!rootNode) return;
    for (const auto& container : iconContainers) container->removeFromParent();
    iconContainers.clear();
    const auto count = static_cast<int>(currentConditions.size());
    for (int m = 0; m < count; ++m) {
        const ConditionData& data = currentConditions[static_cast<size_t>(m)];
        Node* container = Node::create();
        // The actions fade the container alone; cascading passes its opacity on to the icon and
        // the number.
        container->setCascadeOpacityEnabled(true);
        // Starts invisible, so icons waiting for their turn do not show before their first
        // fade-in.
        container->setOpacity(0);
        if (Sprite* icon =
                Sprite::createWithSpriteFrameName(getIconSpriteFrameNameByConditionType(data.conditionType))) {
            icon->setPosition(iconPosition);
            icon->setTag(ICON_TAG);
            container->addChild(icon);
        }
        if (Label* turns = Label::createWithBMFont("number/white_small1.fnt", std::to_string(data.turns))) {
            turns->setPosition(valuePosition);
            turns->setTag(TURNS_TAG);
            container->addChild(turns);
        }
        rootNode->addChild(container);
        iconContainers.emplace_back(container);
        // Icon m waits m seconds before its 1.4 s on screen and count - 1 - m seconds after it, so
        // all cycles have equal length and stay in step. With three icons a cycle takes 3.4 s:
        // they show from 0 to 1.4, 1 to 2.4 and 2 to 3.4, neighbours crossfading for 0.4 s.
        auto* cycle =
            Sequence::create(m > 0 ? DelayTime::create(static_cast<float>(m)) : nullptr, FadeIn::create(FADE_SECONDS),
                             DelayTime::create(SHOW_SECONDS), FadeOut::create(FADE_SECONDS),
                             m < count - 1 ? DelayTime::create(static_cast<float>(count - 1 - m)) : nullptr);
        container->runAction(Repeat::create(cycle, LOOPS));
    }
}

void ConditionIconCom::updatePosition(float x, const engine::Vec2& basePoint, const engine::ValueMap& layout,
                                      uint32_t size) {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    const engine::Vec2 icon = getCenterPositionForKeyByLayout(fmt::format("enemy_buf_icon_{}", size), layout);
    const engine::Vec2 value = getCenterPositionForKeyByLayout(fmt::format("enemy_buf_value_{}", size), layout);
    // Only x is shifted from the layout to the enemy's place: with x 300, a layout x of 120 and a
    // base x of 100, the icon lands at 320. The y comes straight from the layout.
    iconPosition = {x + icon.x - basePoint.x, icon.y};
    valuePosition = {x + value.x - basePoint.x, value.y};
    // Existing icons are moved in place, found by their tags, so their fading is not interrupted.
    for (const auto& container : iconContainers) {
        if (engine::Node* sprite = container->getChildByTag(ICON_TAG)) sprite->setPosition(iconPosition);
        if (engine::Node* label = container->getChildByTag(TURNS_TAG)) label->setPosition(valuePosition);
    }
}

void ConditionIconCom::setVisible(bool visible) {
    if (rootNode) rootNode->setVisible(visible);
}

// Removing the root takes the icon containers with it. Afterwards changeIcon() and setVisible() do
// nothing, and the destructor may call this again.
void ConditionIconCom::detach() {
    iconContainers.clear();
    if (rootNode) {
        rootNode->stopAllActions();
        rootNode->removeFromParent();
    }
    rootNode = nullptr;
}

} // namespace reversi::scene::battle::parts::enemy
