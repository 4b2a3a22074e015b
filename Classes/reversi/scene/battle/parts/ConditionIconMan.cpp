/*
 * Turns the target player's lasting skill buffs into a small rotating icon display. A refresh
 * gathers the effect managers of the player and the deck's units, picks at most one attack, one
 * defence and one damage cut buff, and stores each as a ConditionData. When that list differs from
 * the previous one, the icon groups are rebuilt and their fade cycles start again together.
 * Emphasizing a skill freezes the cycles on one group while a glow plays, and the glow's end
 * refreshes and restarts them. The default icon fills the place while the list is empty.
 */
#include "reversi/scene/battle/parts/ConditionIconMan.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/BattleNames.h"
#include "reversi/scene/battle/parts/PartsSprites.h"

namespace reversi::scene::battle::parts {

namespace {
constexpr uint32_t DEFENSE_ICON = 6;
// Added to the element, so damage cuts get icons 7 to 11, clear of the attack icons 1 to 5 and the
// defence icon 6.
constexpr uint32_t DAMAGE_CUT_ELEMENT_ICON_BASE = 6;
constexpr uint32_t FIRST_ELEMENT = 1;
constexpr uint32_t LAST_ELEMENT = 5;
constexpr uint32_t ANY_ELEMENT = 6;
constexpr float FADE_SECONDS = 0.2f;
constexpr float SHOWN_SECONDS = 1;
constexpr const char* DEFAULT_ICON = "menu/status.png";
constexpr const char* GLOW_DIRECTORY = "battle/production/status_effect/Published-iOS/";

bool isElement(uint32_t value) { return value >= FIRST_ELEMENT && value <= LAST_ELEMENT; }

// The cycle of group `index` of `count`: its turn comes one second after the one before.
engine::Action* createTurnCycle(size_t index, size_t count) {
    // Every group's sequence lasts equally long, or the groups would drift apart when repeated.
    // With three groups, each takes 3.4 seconds: index 1 waits 1, fades and shows for 1.4, then
    // waits 1 more. Each later group begins fading in at 1.0 after the one before, and is fully
    // visible at 1.2, just as that one starts to fade out.
    std::vector<engine::FiniteTimeAction*> steps;
    if (index > 0) steps.push_back(engine::DelayTime::create(static_cast<float>(index)));
    steps.push_back(engine::FadeIn::create(FADE_SECONDS));
    steps.push_back(engine::DelayTime::create(SHOWN_SECONDS));
    steps.push_back(engine::FadeOut::create(FADE_SECONDS));
    if (index + 1 < count) steps.push_back(engine::DelayTime::create(static_cast<float>(count - 1 - index)));
    return engine::RepeatForever::create(engine::Sequence::createWithActions(steps));
}
} // namespace

ConditionIconMan* ConditionIconMan::create(Reversi* reversi) {
    return engine::makeAutoreleasedFrom<ConditionIconMan>(reversi);
}

// Uses the battle scene as both parent and source of the layout; without a scene the layout is
// empty and the container gets no parent.
ConditionIconMan::ConditionIconMan(Reversi* reversi)
    : ConditionIconMan(reversi, reversi, reversi ? reversi->getLayout() : engine::ValueMap{}) {}

ConditionIconMan::ConditionIconMan(Reversi* reversi, engine::Node* parent, const engine::ValueMap& layout)
    : PartsBase(reversi) {
    container_ = engine::Node::create();
    container_->setCascadeOpacityEnabled(true);
    container_->setCascadeColorEnabled(true);
    if (parent) parent->addChild(container_.get(), Z_ORDER);
    // Both positions must be known before attachDefaultIcon, which places its icon and label by
    // them.
    iconPosition_ = lib::extension::util::getCenterPositionForKeyByLayout("man_buf_icon", layout);
    valuePosition_ = lib::extension::util::getCenterPositionForKeyByLayout("man_buf_value", layout);
    attachDefaultIcon();
}

ConditionIconMan::~ConditionIconMan() {
    // The parent holds its own reference to the container, so without this the icons would outlive
    // their owner on the screen.
    if (container_) container_->removeFromParent();
}

// ---- finding the buffs ----

ConditionIconMan::ManageList ConditionIconMan::getConditionManageList() const {
    // The player's own effects come first, then the units by slot from 1. The defence and damage
    // cut searches take the first match, so this order decides which buff is shown. Missing
    // managers are left out, and the searches can use the entries unchecked.
    ManageList list;
    if (!target_) return list;
    if (const EffectManage* own = target_->GetEffectManage()) list.push_back(own);
    const reversi::battle::player::Deck* deck = target_->GetDeck();
    if (!deck) return list;
    // Every slot is asked, so a unit behind an empty slot still counts.
    const auto deckId = static_cast<int32_t>(target_->GetDeckNumber());
    for (int32_t slot = 1; slot <= static_cast<int32_t>(reversi::battle::player::Deck::SLOT_COUNT); ++slot)
        if (const Unit* unit = deck->GetDeckSlot(deckId, slot))
            if (const EffectManage* effects = unit->GetEffectManage()) list.push_back(effects);
    return list;
}

ConditionIconMan::EffectSource* ConditionIconMan::getAttackCondition(const ManageList& list) {
    // The element loop is the outer one, so the lowest element wins over the order of the list: a
    // unit's boost for element 1 is chosen before the player's own boost for element 3.
    for (uint32_t element = FIRST_ELEMENT; element <= LAST_ELEMENT; ++element)
        for (const EffectManage* manage : list)
            if (EffectSource* source = manage->GetAttackUpEnchantEffectSourceBySkillAndElement(element)) return source;
    return nullptr;
}

ConditionIconMan::EffectSource* ConditionIconMan::getDefenseCondition(const ManageList& list) {
    // The first manager with a defence boost from a skill decides; its first such source is taken,
    // and boosts are neither summed nor compared.
    for (const EffectManage* manage : list) {
        const auto found = EffectSource::FilterTakeSkillType(manage->GetListByEffectType(EffectData::DefenseUp, false),
                                                             EffectSource::TakeSkill);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

ConditionIconMan::EffectSource* ConditionIconMan::getDamageCutCondition(const ManageList& list) {
    for (const EffectManage* manage : list)
        for (EffectSource* source : EffectSource::FilterTakeSkillType(
                 manage->GetListByEffectType(EffectData::DamageCut, false), EffectSource::TakeSkill)) {
            const EffectData* data = source->GetMasterData();
            if (!data) continue;
            // A cut scoped to an element needs a value from 1 to 5; other scopes pass as they are.
            // The icon number is worked out later from the trigger fields, so a source accepted
            // here can still end up without an icon.
            if (data->getTargetScopeType() != EffectData::kScopeElement || isElement(data->getTargetScopeValue()))
                return source;
        }
    return nullptr;
}

std::optional<uint32_t> ConditionIconMan::getConditionTypeByEffectData(const EffectData* data) {
    if (!data) return std::nullopt;
    switch (data->getEffectType()) {
    case EffectData::DefenseUp: return DEFENSE_ICON;
    case EffectData::DamageCut: {
        // Damage cuts are numbered by trigger: element 3 gives icon 9, while element value 6 and
        // triggers other than race or element share the defence icon.
        const uint32_t trigger = data->getTargetTriggerType();
        const uint32_t value = data->getTargetTriggerValue();
        if (trigger == EffectData::TriggerRace) return std::nullopt;
        if (trigger != EffectData::TriggerElement) return DEFENSE_ICON;
        if (isElement(value)) return value + DAMAGE_CUT_ELEMENT_ICON_BASE;
        if (value == ANY_ELEMENT) return DEFENSE_ICON;
        engine::log::debug("[Battle] Unknown TargetTriggerType (TargetTriggerType: {}, TargetTriggerValue: {}", trigger,
                           value);
        return std::nullopt;
    }
    case EffectData::AttackUp: {
        // Attack boosts are numbered by scope instead, and the element is itself the icon number:
        // element 3 gives icon 3.
        if (data->getTargetScopeType() != EffectData::kScopeElement) return std::nullopt;
        if (isElement(data->getTargetScopeValue())) return data->getTargetScopeValue();
        engine::log::debug("[Battle] Unknown TargetScopeType (TargetScopeType: {}, TargetScopeValue: {}",
                           data->getTargetScopeType(), data->getTargetScopeValue());
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::string ConditionIconMan::getIconSpriteFrameNameByConditionType(unsigned type) {
    return fmt::format("status/player/{}.png", type);
}

// ---- conditions ----

void ConditionIconMan::addConditionData(const ConditionData& data) {
    // Keeps expired buffs out of the list, so a label built from it never reads 0.
    if (isConditionTurnNumExpired(data)) return;
    conditions_.push_back(data);
}

void ConditionIconMan::addConditionData(uint32_t type, uint32_t turns, uint32_t effectType) {
    addConditionData(ConditionData{type, turns, effectType});
}

void ConditionIconMan::addConditionData(const EffectSource* source) {
    // The searches return null when they find nothing, so a null source is the normal case of no
    // buff.
    if (!source || !source->GetMasterData()) return;
    // A buff without an icon is not shown.
    const std::optional<uint32_t> type = getConditionTypeByEffectData(source->GetMasterData());
    if (!type) return;
    // The turns are signed here. They are checked before the cast, since -1 would become a huge
    // unsigned number and pass the later test for zero.
    const int32_t turns = source->GetExtincitionTurn();
    if (turns <= 0) return;
    addConditionData(*type, static_cast<uint32_t>(turns), source->GetMasterData()->getEffectType());
}

bool ConditionIconMan::conditionsChanged() const {
    // The sizes must match before the walk, because `before` advances without an end check of its
    // own.
    if (conditions_.size() != previousConditions_.size()) return true;
    auto before = previousConditions_.begin();
    for (const ConditionData& now : conditions_) {
        if (now.conditionType != before->conditionType || now.turns != before->turns) return true;
        ++before;
    }
    return false;
}

void ConditionIconMan::refresh() {
    const ManageList list = getConditionManageList();
    // Copied before the list is cleared, since conditionsChanged compares the two. The adding
    // order of attack, defence and damage cut is fixed, so equal buffs land in equal positions.
    previousConditions_ = conditions_;
    conditions_.clear();
    addConditionData(getAttackCondition(list));
    addConditionData(getDefenseCondition(list));
    addConditionData(getDamageCutCondition(list));
    detachDefaultIcon();
    if (conditions_.empty()) attachDefaultIcon();
    // With the same types and turns the groups stay untouched and their cycles run on without a
    // jump.
    if (conditionsChanged()) changeIcon();
}

void ConditionIconMan::changeIcon() {
    // The groups leave the container first; clearing the lists alone would leave the old icons on
    // display, as the container still holds them.
    for (auto& group : iconGroups_) group->removeFromParent();
    icons_.clear();
    turnLabels_.clear();
    iconGroups_.clear();
    for (const ConditionData& data : conditions_) {
        // The effect type serves as the tag by which attachSkillEmphasize finds the group again.
        const int tag = static_cast<int>(data.effectType);
        engine::Sprite* icon = spriteOrEmpty(getIconSpriteFrameNameByConditionType(data.conditionType));
        icon->setTag(tag);
        icon->setPosition(iconPosition_);
        engine::Label* label = status::labelOrEmpty(FONT, std::to_string(data.turns));
        label->setTag(tag);
        label->setPosition(valuePosition_);
        engine::Node* group = engine::Node::create();
        group->setCascadeOpacityEnabled(true);
        group->setTag(tag);
        // Groups start invisible because a later one first waits out its delay; at full opacity it
        // would cover the first group.
        group->setOpacity(0);
        group->addChild(icon);
        group->addChild(label);
        container_->addChild(group);
        icons_.push_back(icon);
        turnLabels_.push_back(label);
        iconGroups_.push_back(group);
    }
    // A single buff has nothing to alternate with, so it stays fully visible and gets no cycle.
    if (iconGroups_.size() == 1) {
        iconGroups_.front()->setOpacity(255);
        return;
    }
    size_t index = 0;
    for (auto& group : iconGroups_) group->runAction(createTurnCycle(index++, iconGroups_.size()));
}

// ---- the default icon and the glow ----

void ConditionIconMan::attachDefaultIcon() {
    // Removing any earlier pair first makes repeated calls leave one icon and one label.
    detachDefaultIcon();
    engine::Sprite* icon = spriteOrEmpty(DEFAULT_ICON);
    icon->setPosition(iconPosition_);
    container_->addChild(icon, 0, DEFAULT_ICON_TAG);
    engine::Label* label = status::labelOrEmpty(FONT, "--");
    label->setPosition(valuePosition_);
    container_->addChild(label, 0, DEFAULT_LABEL_TAG);
}

void ConditionIconMan::detachDefaultIcon() {
    container_->removeChildByTag(DEFAULT_ICON_TAG);
    container_->removeChildByTag(DEFAULT_LABEL_TAG);
}

void ConditionIconMan::attachSkillEmphasize(Unit* unit, unsigned effectType) {
    if (!unit || !unit->GetEffectManage()) return;
    // A list of just this unit's effects lets the same searches tell whether the unit itself holds
    // such a buff. Other effect types leave buff null and end the call.
    const ManageList own{unit->GetEffectManage()};
    const EffectSource* buff = nullptr;
    if (effectType == EffectData::DefenseUp)
        buff = getDefenseCondition(own);
    else if (effectType == EffectData::DamageCut)
        buff = getDamageCutCondition(own);
    else if (effectType == EffectData::AttackUp)
        buff = getAttackCondition(own);
    if (!buff) return;
    engine::Node* shown = nullptr;
    for (auto& group : iconGroups_)
        if (group->getTag() == static_cast<int>(effectType)) shown = group.get();
    if (!shown) return;
    // The cycles must stop before the opacity is set, or their fades would overwrite it. The
    // chosen group stays lit under the glow and the others are hidden.
    for (auto& group : iconGroups_) {
        group->stopAllActions();
        group->setOpacity(group.get() == shown ? 255 : 0);
    }
    engine::Node* glow = lib::extension::util::readCCBIOnce(
        GLOW_DIRECTORY, "glow_icon.ccbi",
        lib::extension::util::CCBICallback::weak(this, &ConditionIconMan::onGlowEnded));
    if (!glow) {
        refresh();
        return;
    }
    glow->setPosition(iconPosition_);
    container_->addChild(glow);
}

void ConditionIconMan::onGlowEnded(engine::Node*) { skillEmphasizeAnimationFinish(); }

void ConditionIconMan::skillEmphasizeAnimationFinish() {
    // Neither list changes between refresh and the check below, so both get the same answer and
    // the icons are rebuilt exactly once.
    refresh();
    // The glow stopped the icons' turns; unchanged icons take them up again.
    if (!conditionsChanged()) changeIcon();
}

void ConditionIconMan::swapParentScene(engine::Node* scene, int z) {
    if (!container_) return;
    engine::RefPtr<engine::Node> kept = container_;
    // Passing false keeps the fade cycles on the groups; a cleanup would drop them. With a null
    // scene the container stays detached but owned, and a later call can attach it again.
    kept->removeFromParentAndCleanup(false);
    if (scene) scene->addChild(kept.get(), z);
}

} // namespace reversi::scene::battle::parts
