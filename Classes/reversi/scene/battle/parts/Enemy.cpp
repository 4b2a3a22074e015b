#include "reversi/scene/battle/parts/Enemy.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/enemy/ConditionIconCom.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

namespace {

// Batch depths of the gauge parts and signs.
constexpr int Z_GAUGE_BAR = 3;
constexpr int Z_GAUGE_FRAME = 4;
constexpr int Z_ATTRIBUTE_ICON = 5;
constexpr int Z_NEXT_ICON = 7;
constexpr int Z_STRENGTH = 9;
// Scene depths above the base depth.
constexpr int Z_PICTURE = 1;
constexpr int Z_RING = 3;
constexpr int Z_NEXT_VALUE = 4;
constexpr int Z_DEFEAT = 5;
constexpr int Z_SIGN = 2;
const engine::Vec2 BAR_ANCHOR{0, 0.5f};
constexpr int TAG_DEFEAT_PICTURE = 1;

// The frame as a sprite; an empty sprite stands in for a missing frame (logged by the cache), so the view's
// flow never depends on a picture being there.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

void removeNode(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParent();
}

} // namespace

Enemy::CCNotificationData* Enemy::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

Enemy* Enemy::create(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout,
                     const lib::orm::VStagePlayerEnemy& record) {
    auto* enemy = new Enemy(scene, batch, layout, record);
    enemy->init();
    enemy->autorelease();
    return enemy;
}

Enemy::Enemy(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout,
             const lib::orm::VStagePlayerEnemy& record)
    : parentScene_(scene), batchNode_(batch), layout_(layout), enemyRecord_(record) {}

Enemy::~Enemy() { detach(); }

bool Enemy::init() {
    lockOnRing_ = frameSprite("target.png");
    lockOnRing_->setVisible(false);
    addTargetAnimation();
    strengthSign_ = frameSprite("strong_enemy.png");
    strengthSign_->setVisible(false);
    nextIcon_ = frameSprite("next.png");
    nextValueLabel_ = engine::Label::createWithBMFont("number/white_small1.fnt", "6");
    if (!nextValueLabel_) nextValueLabel_ = engine::Label::create();
    gaugeBar_ = frameSprite("hp/2/gauge1.png");
    gaugeBackground_ = frameSprite("hp/2/bg.png");
    gaugeFadeBar_ = frameSprite("hp/2/gauge_fade1.png");
    gaugeFrame_ = frameSprite("hp/2/frame.png");
    attributeIcon_ = frameSprite("hp/attribute/icon1.png");
    for (engine::Sprite* bar : {gaugeBar_.get(), gaugeFadeBar_.get(), gaugeBackground_.get()})
        bar->setAnchorPoint(BAR_ANCHOR);
    conditionIcons_ = std::make_unique<enemy::ConditionIconCom>(this);
    // Everything shows once the entrance is over.
    for (engine::Node* part : batchParts()) part->setVisible(false);
    nextValueLabel_->setVisible(false);
    if (parentScene_) {
        parentScene_->addChild(lockOnRing_.get(), baseDepth_ + Z_RING);
        parentScene_->addChild(nextValueLabel_.get(), baseDepth_ + Z_NEXT_VALUE);
    }
    if (batchNode_) {
        batchNode_->addChild(strengthSign_.get(), Z_STRENGTH);
        batchNode_->addChild(nextIcon_.get(), Z_NEXT_ICON);
        batchNode_->addChild(gaugeBar_.get(), Z_GAUGE_BAR);
        batchNode_->addChild(gaugeBackground_.get());
        batchNode_->addChild(gaugeFadeBar_.get());
        batchNode_->addChild(gaugeFrame_.get(), Z_GAUGE_FRAME);
        batchNode_->addChild(attributeIcon_.get(), Z_ATTRIBUTE_ICON);
    }
    conditionIcons_->setVisible(false);
    return true;
}

std::vector<engine::Node*> Enemy::sceneParts() const {
    std::vector<engine::Node*> parts;
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{enemySprite_.get(), shadowSprite_.get(), emphasisNode_.get(),
                                              lockOnRing_.get(), nextValueLabel_.get(), attributeAdvantageNode_.get()})
        if (part) parts.push_back(part);
    return parts;
}

std::vector<engine::Node*> Enemy::batchParts() const {
    std::vector<engine::Node*> parts;
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             strengthSign_.get(), nextIcon_.get(), gaugeBar_.get(), gaugeBackground_.get(), gaugeFadeBar_.get(),
             gaugeFrame_.get(), attributeIcon_.get()})
        if (part) parts.push_back(part);
    return parts;
}

void Enemy::attachEnemyObject(reversi::battle::player::EnemyObject* object) {
    enemyObject_ = object;
    if (object) isDead_ = object->IsDied();
    if (conditionIcons_) conditionIcons_->setTargetPlayer(object);
}

std::string Enemy::getFrontMasterId() const {
    auto* unit = enemyObject_ && enemyObject_->GetDeck() ? enemyObject_->GetDeck()->TopStackUnitList() : nullptr;
    return unit ? std::to_string(unit->GetMasterUnitId()) : "0";
}

uint32_t Enemy::getEnemySize() const {
    auto* unit = enemyObject_ && enemyObject_->GetDeck() ? enemyObject_->GetDeck()->TopStackUnitList() : nullptr;
    return unit && unit->GetSize() > 0 ? unit->GetSize() : 1;
}

int Enemy::getElement() const {
    auto* unit = enemyObject_ && enemyObject_->GetDeck() ? enemyObject_->GetDeck()->TopStackUnitList() : nullptr;
    return unit ? unit->GetElement() : 1;
}

void Enemy::updatePosition(float x, uint32_t size) {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    positionX_ = x;
    size_ = size;
    const engine::Vec2 base = getCenterPositionForKeyByLayout(fmt::format("enemy_{}", size), layout_);
    homePosition_ = {x, base.y};
    if (enemySprite_) enemySprite_->setPosition(homePosition_);
    const auto place = [&](engine::Node* part, const char* key) {
        if (!part) return;
        const engine::Vec2 at = getCenterPositionForKeyByLayout(fmt::format("{}{}", key, size), layout_);
        part->setPosition(x + at.x - base.x, at.y);
    };
    place(shadowSprite_.get(), "enemy_shadow_");
    place(strengthSign_.get(), "enemy_strength_");
    place(nextIcon_.get(), "enemy_next_icon_");
    place(nextValueLabel_.get(), "enemy_next_value_");
    place(gaugeFrame_.get(), "gauge_frame_com_");
    place(attributeIcon_.get(), "attribute_icon_com_");
    place(lockOnRing_.get(), "enemy_");
    // The bars grow from the key's left edge.
    const std::string barKey = fmt::format("gauge_bar_com_{}", size);
    const auto entry = layout_.find(barKey);
    float left = 0;
    if (entry != layout_.end() && entry->second.getType() == engine::Value::E_Type::Map) {
        const auto& map = entry->second.asValueMap();
        const auto xs = map.find("x");
        if (xs != map.end()) left = xs->second.asFloat();
    }
    const engine::Vec2 bar = getCenterPositionForKeyByLayout(barKey, layout_);
    for (engine::Node* part : {gaugeBar_.get(), gaugeFadeBar_.get(), gaugeBackground_.get()})
        part->setPosition(x + left - base.x, bar.y);
    if (conditionIcons_) conditionIcons_->updatePosition(x, base, layout_, size);
}

void Enemy::lockOn() {
    if (isDead_ || !lockOnRing_ || !enemySprite_ || !enemyObject_ || enemyObject_->IsDied()) return;
    lockOnRing_->setVisible(true);
}

void Enemy::removeLockOn() {
    if (isDead_ || !lockOnRing_) return;
    lockOnRing_->setVisible(false);
}

bool Enemy::hasLockOn() const { return lockOnRing_ && lockOnRing_->isVisible(); }

engine::Node* Enemy::getLockOnRing() const { return lockOnRing_.get(); }

bool Enemy::containsEnemyPoint(const engine::Vec2& point) const {
    if (!enemySprite_ || !enemyObject_ || enemyObject_->IsDied()) return false;
    return enemySprite_->getBoundingBox().contains(point);
}

void Enemy::attachAttributeAdvantageHelper(const char* file) {
    if (isDead_ || attributeAdvantageNode_ || !parentScene_) return;
    attributeAdvantageNode_ =
        lib::extension::util::readCCBI("battle/production/attribute_advantage/Published-iOS/", file);
    if (!attributeAdvantageNode_) return;
    attributeAdvantageNode_->setPosition(attributeIcon_->getPosition());
    parentScene_->addChild(attributeAdvantageNode_.get(), baseDepth_ + Z_SIGN);
}

void Enemy::attachAttributeAdvantage() { attachAttributeAdvantageHelper("1.ccbi"); }
void Enemy::attachAttributeDisadvantage() { attachAttributeAdvantageHelper("2.ccbi"); }

void Enemy::detachAttributeAdvantageAndDisadvantage() {
    removeNode(attributeAdvantageNode_.get());
    attributeAdvantageNode_ = nullptr;
}

void Enemy::popupStrength(float delay) {
    using namespace engine;
    if (!strengthSign_) return;
    strengthSign_->runAction(Sequence::create(DelayTime::create(delay), Show::create(), ScaleTo::create(0, 2),
                                              EaseBounceOut::create(ScaleTo::create(0.15f, 1)),
                                              DelayTime::create(0.6666667f), FadeOut::create(0.25f), Hide::create()));
}

void Enemy::updateNextValue() {
    if (!nextValueLabel_ || !enemyObject_) return;
    nextValueLabel_->setString(std::to_string(enemyObject_->GetTurnOrderPlace()));
}

void Enemy::emphasizeAnimation() {
    if (emphasisNode_ || !parentScene_) return;
    const int32_t screen = native::PreferenceSingleton::GetInstance()->window.screenType;
    const char* file = screen >= 4 && screen <= 6 ? "enemy2.ccbi" : "enemy1.ccbi";
    emphasisNode_ = lib::extension::util::readCCBI("ui/tutorial/Published-iOS/", file);
    if (emphasisNode_) parentScene_->addChild(emphasisNode_.get(), EMPHASIS_DEPTH);
}

void Enemy::detachEmphasizeAnimation() {
    removeNode(emphasisNode_.get());
    emphasisNode_ = nullptr;
}

void Enemy::removeEnemy() {
    removeNode(enemySprite_.get());
    removeNode(shadowSprite_.get());
    enemySprite_ = nullptr;
    shadowSprite_ = nullptr;
    detachEmphasizeAnimation();
    if (lockOnRing_) lockOnRing_->setVisible(false);
    detachAttributeAdvantageAndDisadvantage();
}

void Enemy::detach() {
    for (const auto& timer : timers_)
        if (engine::Node* node = timer.get()) removeNode(node);
    timers_.clear();
    for (engine::Node* part : sceneParts()) removeNode(part);
    for (engine::Node* part : batchParts()) removeNode(part);
    enemySprite_ = shadowSprite_ = lockOnRing_ = strengthSign_ = nextIcon_ = nullptr;
    gaugeFrame_ = gaugeBar_ = gaugeFadeBar_ = gaugeBackground_ = attributeIcon_ = nullptr;
    emphasisNode_ = attributeAdvantageNode_ = nullptr;
    nextValueLabel_ = nullptr;
    if (conditionIcons_) conditionIcons_->detach();
}

void Enemy::setVisible(bool visible) {
    for (engine::Node* part : sceneParts()) part->setVisible(visible);
    for (engine::Node* part : batchParts()) part->setVisible(visible);
    // The ring and the strength sign show only when asked for.
    if (lockOnRing_ && visible) lockOnRing_->setVisible(false);
    if (strengthSign_ && visible) strengthSign_->setVisible(false);
    if (conditionIcons_) conditionIcons_->setVisible(visible);
}

void Enemy::refreshCondition() {
    if (conditionIcons_) conditionIcons_->refresh();
}

void Enemy::swapParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int depth) {
    const engine::RefPtr<Enemy> keep(this);
    if (lockOnRing_) lockOnRing_->removeAllChildren();
    for (engine::Node* part : sceneParts()) part->removeFromParentAndCleanup(false);
    for (engine::Node* part : batchParts()) part->removeFromParentAndCleanup(false);
    parentScene_ = scene;
    batchNode_ = batch;
    baseDepth_ = depth;
    if (parentScene_) {
        if (enemySprite_) {
            parentScene_->addChild(enemySprite_.get(), baseDepth_ + Z_PICTURE);
            enemySprite_->stopAllActions();
            attachEnemySpriteFrameAnimation();
        }
        if (shadowSprite_) parentScene_->addChild(shadowSprite_.get(), baseDepth_);
        if (lockOnRing_) {
            parentScene_->addChild(lockOnRing_.get(), baseDepth_ + Z_RING);
            lockOnRing_->stopAllActions();
            addTargetAnimation();
        }
        if (nextValueLabel_) parentScene_->addChild(nextValueLabel_.get(), baseDepth_ + Z_NEXT_VALUE);
        if (emphasisNode_) parentScene_->addChild(emphasisNode_.get(), EMPHASIS_DEPTH);
    }
    if (batchNode_) {
        const std::pair<engine::Node*, int> parts[] = {{strengthSign_.get(), Z_STRENGTH},
                                                       {nextIcon_.get(), Z_NEXT_ICON},
                                                       {gaugeBar_.get(), Z_GAUGE_BAR},
                                                       {gaugeBackground_.get(), 0},
                                                       {gaugeFadeBar_.get(), 0},
                                                       {gaugeFrame_.get(), Z_GAUGE_BAR},
                                                       {attributeIcon_.get(), Z_ATTRIBUTE_ICON}};
        for (const auto& [part, z] : parts)
            if (part) batchNode_->addChild(part, z);
    }
}

void Enemy::post(E_NotificationId kind, int32_t damageValue, int32_t hitPointValue) {
    if (!parentScene_) return;
    auto* data = CCNotificationData::create();
    data->notificationKind = kind;
    data->enemyNumber = enemyObject_ ? static_cast<int32_t>(enemyObject_->GetNumberOfGroup()) : 0;
    data->enemyView = this;
    data->damageValue = damageValue;
    data->hitPointValue = hitPointValue;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(notificationId_, data);
    parentScene_->postCCNotification(parentScene_, notificationId_, payload);
}

void Enemy::postLater(float delay, E_NotificationId kind) {
    if (!parentScene_) return;
    auto* timer = engine::Node::create();
    parentScene_->addChild(timer);
    timers_.emplace_back(timer);
    engine::WeakPtr<Enemy> self(this);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([self, kind] {
                                                  if (Enemy* alive = self.get()) alive->post(kind);
                                              }),
                                              engine::RemoveSelf::create()));
}

} // namespace reversi::scene::battle::parts
