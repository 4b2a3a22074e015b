/*
 * Shows damage and recovery numbers over the board for the com side and as a total for the man
 * side. Com numbers are built and animated through the base class at a given position; man totals
 * start from anchors placed by the layout and run an animation made here. Around them the
 * background flash, the hit point reaction and the hit point refresh go to a hook if one is set,
 * otherwise to the parts of the battle scene. When a man total has faded, a notification is posted
 * on the scene and the label removes itself.
 */
#include "reversi/scene/battle/parts/Damage.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Background.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr int Z_MAN_TOTAL = Damage::Z_NUMBER;
const engine::Vec2 ANCHOR_TOP{0.5f, 1.0f};
const engine::Vec2 TOTAL_ANCHOR{0.5f, 0.75f};
constexpr float EASE_RATE = 3;

} // namespace

Damage::CCNotificationData* Damage::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

Damage* Damage::create(AbstractBaseScene* scene, const engine::ValueMap& layout) {
    auto* damage = new Damage(scene, layout);
    damage->init();
    damage->autorelease();
    return damage;
}

// reversi_ is null when the scene is not a Reversi. The effects on other parts then happen through
// hooks alone, and without a hook they do nothing.
Damage::Damage(AbstractBaseScene* scene, const engine::ValueMap& layout)
    : BaseDamage(scene), layout_(layout), reversi_(dynamic_cast<Reversi*>(scene)) {}

void Damage::flashBackground() {
    // A set hook replaces the battle scene's part entirely; the two never both run. The three
    // methods below follow the same pattern.
    if (hooks_.flashBackground) return hooks_.flashBackground();
    if (Background* background = reversi_ ? reversi_->getPartsBackground() : nullptr) background->runFlashAnimation();
}

void Damage::shakeManHitPoint() {
    if (hooks_.shakeManHitPoint) return hooks_.shakeManHitPoint();
    if (Battle* status = reversi_ ? reversi_->getPartsBattle() : nullptr) status->runShakeManHPAnimation(0);
}

void Damage::healManHitPoint() {
    if (hooks_.healManHitPoint) return hooks_.healManHitPoint();
    if (Battle* status = reversi_ ? reversi_->getPartsBattle() : nullptr) status->runHealManHpAnimation(0);
}

void Damage::refreshManHitPoint() {
    if (hooks_.refreshManHitPoint) return hooks_.refreshManHitPoint();
    Battle* status = reversi_ ? reversi_->getPartsBattle() : nullptr;
    reversi::battle::Manage* manage = reversi_ ? reversi_->getManage() : nullptr;
    // Every link down to the player manager is checked, so a battle that lacks one of them just
    // skips the refresh.
    if (status && manage && manage->GetPlayerManage())
        status->obtainHitPoint(manage->GetPlayerManage()->GetManPlayer());
}

Damage::~Damage() = default;

bool Damage::init() {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    // Pairs each anchor member with its layout key and z order, so the loop treats both alike. The
    // anchors only mark positions: attachToMan reads them and adds its labels to the scene, not to
    // the anchor.
    const std::pair<engine::RefPtr<engine::Node>*, std::pair<const char*, int>> anchors[] = {
        {&damageAnchor_, {"damage_animation_node_man", Z_DAMAGE_ANCHOR}},
        {&recoveryAnchor_, {"recover_animation_node_man", Z_RECOVERY_ANCHOR}},
    };
    for (const auto& [anchor, where] : anchors) {
        *anchor = engine::Node::create();
        (*anchor)->setPosition(getCenterPositionForKeyByLayout(where.first, layout_));
        (*anchor)->setAnchorPoint(ANCHOR_TOP);
        if (getScene()) getScene()->addChild(anchor->get(), where.second);
    }
    return true;
}

// Needs a scene, unlike init, which tolerates having none. The relation goes to both the label and
// its action.
void Damage::attachToCom(int value, const engine::Vec2& position, E_DamageType type, int element, int32_t relation) {
    engine::Label* label = createDamage(value, type, element, relation);
    label->setPosition(position);
    getScene()->addChild(label, Z_NUMBER);
    label->runAction(createDamageAction(*label, nullptr, relation));
}

void Damage::attachDamageToCom(int value, const engine::Vec2& position, int element, int32_t relation) {
    attachToCom(value, position, E_DamageType::Damage, element, relation);
    // The flash accompanies a Strong relation only; recoveries pass Neutral and do not come this
    // way.
    if (relation == Strong) flashBackground();
}

void Damage::attachRecoveryToCom(int value, const engine::Vec2& position, int element) {
    attachToCom(value, position, E_DamageType::Recovery, element, Neutral);
}

std::string Damage::manText(int value, E_DamageType type) {
    switch (type) {
    // Damage of 12 reads "-12", while 0 reads "0". A negative value already carries its sign, so
    // -3 reads "-3" and not "--3".
    case E_DamageType::Damage: return value >= 1 ? fmt::format("-{}", value) : std::to_string(value);
    case E_DamageType::Recovery:
        // A recovery of nothing reads "-0", as the players know it.
        return value > 0 ? fmt::format("+{}", value) : value < 0 ? std::to_string(value) : "-0";
    }
    (void)fmt::format("[Battle][Damage] Unknown damage_type: {}", static_cast<int>(type));
    return "";
}

void Damage::attachToMan(int value, E_DamageType type) {
    const bool damage = type == E_DamageType::Damage;
    const char* font = damage ? "number/red_gradation_small.fnt" : "number/green_gradation_small.fnt";
    engine::Label* label = engine::Label::createWithBMFont(font, manText(value, type));
    // Without the bitmap font a plain label carries the same text, so the animation and its
    // closing notification still take place.
    if (!label) {
        label = engine::Label::create();
        label->setString(manText(value, type));
    }
    engine::Node* anchor = damage ? damageAnchor_.get() : recoveryAnchor_.get();
    label->setAnchorPoint(TOTAL_ANCHOR);
    label->setPosition(anchor ? anchor->getPosition() : engine::Vec2());
    getScene()->addChild(label, Z_MAN_TOTAL);
    label->runAction(createTotalDamageAnimationMan(type));
    // Comes before the shake or heal reaction, which the callers start once this method returns.
    refreshManHitPoint();
}

void Damage::attachDamageToMan(int value) {
    attachToMan(value, E_DamageType::Damage);
    shakeManHitPoint();
}

void Damage::attachRecoveryToMan(int value) {
    attachToMan(value, E_DamageType::Recovery);
    healManHitPoint();
}

engine::Action* Damage::createTotalDamageAnimationMan(E_DamageType type) {
    using namespace engine;
    // The moves last 17/60 of a second and the rest 44/60, 61/60 together, which is when the fade
    // starts. The steps add up to 8 (65 - 36.5 - 20.52 + 8.02 - 8), so the label settles 8 above
    // its start. Changing a duration here means changing the fade's delay too.
    auto* bounce = Sequence::create(EaseOut::create(MoveBy::create(0.1f, 0, 65), EASE_RATE),
                                    EaseIn::create(MoveBy::create(4.0f / 60, 0, -36.5f), EASE_RATE),
                                    MoveBy::create(1.0f / 60, 0, -20.52f), MoveBy::create(0.05f, 0, 8.02f),
                                    MoveBy::create(0.05f, 0, -8), DelayTime::create(44.0f / 60));
    auto* fade = Sequence::create(DelayTime::create(61.0f / 60), FadeTo::create(5.0f / 60, 0));
    // The flattening runs from 10/60 to 11/60, together with the last drop of the bounce, so the
    // number looks squashed as it lands.
    auto* squash = Sequence::create(ScaleTo::create(1.0f / 6, 1), ScaleTo::create(1.0f / 60, 1.2f, 0.8f),
                                    ScaleTo::create(0.05f, 1));
    // The callback runs 66/60 of a second later, when the fade is over; the captured reference
    // keeps this object alive until then.
    auto keep = RefPtr<Damage>(this);
    // The post comes before the removal: a removed node's sequence goes no further.
    return Sequence::create(Spawn::create(bounce, fade, squash),
                            CallFunc::create([keep, type] { keep->onTotalFinished(type); }), RemoveSelf::create());
}

void Damage::onTotalFinished(E_DamageType type) {
    auto* data = CCNotificationData::create();
    // The type travels in the payload, since damage and recovery totals end with the same
    // notification and a listener could not tell them apart otherwise.
    data->damageType = static_cast<int32_t>(type);
    auto* payload = util::CCNotificationManager::create();
    // The data is stored under the same name that is posted below; the two must stay equal for a
    // listener to look it up by the notification's name.
    payload->setCCNotificationData(NOTIFICATION_TOTAL_FINISHED, data);
    getScene()->postCCNotification(getScene(), NOTIFICATION_TOTAL_FINISHED, payload);
}

} // namespace reversi::scene::battle::parts
