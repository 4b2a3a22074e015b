/*
 * Puts one enemy on screen out of loose parts: picture, shadow, lock-on ring and turn number hang
 * on the scene, while the gauge, icons and strength sign sit in a sprite batch. `init` makes the
 * permanent parts hidden, `updatePosition` places them from the layout, `swapParentScene` moves
 * them to other parents and `detach` takes them away. Since no single parent holds them, such
 * steps walk both `sceneParts` and `batchParts`, and a new part has to be added to one of these
 * lists. The attached battle object supplies life, turn order and front unit. News goes back to
 * the scene as notices sent by `post`.
 */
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
// These are added to `baseDepth` and stack the parts from the back: shadow at 0, picture 1,
// attribute sign 2, ring 3, turn number 4.
constexpr int Z_RING = 3;
constexpr int Z_NEXT_VALUE = 4;
constexpr int Z_SIGN = 2;
// The anchor is the middle of the left edge, so a bar scaled in x keeps its left end in place.
const engine::Vec2 BAR_ANCHOR{0, 0.5f};

// The frame as a sprite; an empty sprite stands in for a missing frame (logged by the cache), so the view's
// flow never depends on a picture being there.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// Accepts null, so callers can pass parts that were never made. Actions are stopped first, so that
// none goes on running on a removed node.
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
    : parentScene(scene), batchNode(batch), layoutDictionary(layout), enemyRecord(record) {}

// The scene and the batch hold the parts as well, so they would stay on screen if the view did not
// remove them here.
Enemy::~Enemy() { detach(); }

// Makes the parts that exist for the whole life of the view. The picture and shadow are not among
// them and stay null here, which is why later code checks them before use.
bool Enemy::init() {
    lockOnRing = frameSprite("target.png");
    lockOnRing->setVisible(false);
    addTargetAnimation();
    strengthSign = frameSprite("strong_enemy.png");
    strengthSign->setVisible(false);
    nextIcon = frameSprite("next.png");
    nextValueLabel = engine::Label::createWithBMFont("number/white_small1.fnt", "6");
    // A font that can't be loaded gives an empty label, so the calls below need no null check.
    if (!nextValueLabel) nextValueLabel = engine::Label::create();
    gaugeBar = frameSprite("hp/2/gauge1.png");
    gaugeBackground = frameSprite("hp/2/bg.png");
    gaugeFadeBar = frameSprite("hp/2/gauge_fade1.png");
    gaugeFrame = frameSprite("hp/2/frame.png");
    attributeIcon = frameSprite("hp/attribute/icon1.png");
    for (engine::Sprite* bar : {gaugeBar.get(), gaugeFadeBar.get(), gaugeBackground.get()})
        bar->setAnchorPoint(BAR_ANCHOR);
    conditionIcons = std::make_unique<enemy::ConditionIconCom>(this);
    // Everything shows once the entrance is over.
    for (engine::Node* part : batchParts()) part->setVisible(false);
    nextValueLabel->setVisible(false);
    if (parentScene) {
        parentScene->addChild(lockOnRing.get(), baseDepth + Z_RING);
        parentScene->addChild(nextValueLabel.get(), baseDepth + Z_NEXT_VALUE);
    }
    // Without a batch these parts still exist and can be placed, but nothing draws them.
    if (batchNode) {
        batchNode->addChild(strengthSign.get(), Z_STRENGTH);
        batchNode->addChild(nextIcon.get(), Z_NEXT_ICON);
        batchNode->addChild(gaugeBar.get(), Z_GAUGE_BAR);
        batchNode->addChild(gaugeBackground.get());
        batchNode->addChild(gaugeFadeBar.get());
        batchNode->addChild(gaugeFrame.get(), Z_GAUGE_FRAME);
        batchNode->addChild(attributeIcon.get(), Z_ATTRIBUTE_ICON);
    }
    conditionIcons->setVisible(false);
    return true;
}

// Returns a snapshot of the parts that exist now. The pointers own nothing: they are good only as
// long as the members still hold the nodes, so `detach` clears the members after its loops.
std::vector<engine::Node*> Enemy::sceneParts() const {
    std::vector<engine::Node*> parts;
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{enemySprite.get(), shadowSprite.get(), emphasisNode.get(),
                                              lockOnRing.get(), nextValueLabel.get(), attributeAdvantageNode.get()})
        if (part) parts.push_back(part);
    return parts;
}

std::vector<engine::Node*> Enemy::batchParts() const {
    std::vector<engine::Node*> parts;
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{strengthSign.get(), nextIcon.get(), gaugeBar.get(), gaugeBackground.get(),
                                              gaugeFadeBar.get(), gaugeFrame.get(), attributeIcon.get()})
        if (part) parts.push_back(part);
    return parts;
}

void Enemy::attachEnemyObject(reversi::battle::player::EnemyObject* object) {
    enemyObject = object;
    // A null object leaves the flag as it was, so detaching the object does not bring a dead view
    // back to life.
    if (object) isDead_ = object->IsDied();
    if (conditionIcons) conditionIcons->setTargetPlayer(object);
}

// Needs the object attached first; without an object, deck or front unit the answer is "0". An
// image key "205" is returned as it is, while an empty key with master id 37 gives "37".
std::string Enemy::getFrontMasterId() const {
    auto* unit = enemyObject && enemyObject->GetDeck() ? enemyObject->GetDeck()->TopStackUnitList() : nullptr;
    if (!unit) return "0";
    // An enemy's unit has no master of its own: its pictures go by the image its stage record names, which for
    // the player's units is the master id.
    return unit->GetImageKey().empty() ? std::to_string(unit->GetMasterUnitId()) : unit->GetImageKey();
}

uint32_t Enemy::getEnemySize() const {
    auto* unit = enemyObject && enemyObject->GetDeck() ? enemyObject->GetDeck()->TopStackUnitList() : nullptr;
    // No unit, or a size of 0, counts as size 1, so the result always fits layout keys such as
    // `enemy_1`.
    return unit && unit->GetSize() > 0 ? unit->GetSize() : 1;
}

int Enemy::getElement() const {
    auto* unit = enemyObject && enemyObject->GetDeck() ? enemyObject->GetDeck()->TopStackUnitList() : nullptr;
    return unit ? unit->GetElement() : 1;
}

// The layout describes one sample enemy per size. Heights are taken from it unchanged, while each
// part keeps its horizontal distance from the sample's picture. With the sample at 160, a part at
// 170 and `x` = 240, the part lands at 250.
void Enemy::updatePosition(float x, uint32_t size) {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    positionX = x;
    size_ = size;
    const engine::Vec2 base = getCenterPositionForKeyByLayout(fmt::format("enemy_{}", size), layoutDictionary);
    homePosition = {x, base.y};
    if (enemySprite) enemySprite->setPosition(homePosition);
    const auto place = [&](engine::Node* part, const char* key) {
        // Parts not made yet are passed over; they need another call once they exist.
        if (!part) return;
        const engine::Vec2 at = getCenterPositionForKeyByLayout(fmt::format("{}{}", key, size), layoutDictionary);
        part->setPosition(x + at.x - base.x, at.y);
    };
    place(shadowSprite.get(), "enemy_shadow_");
    place(strengthSign.get(), "enemy_strength_");
    place(nextIcon.get(), "enemy_next_icon_");
    place(nextValueLabel.get(), "enemy_next_value_");
    place(gaugeFrame.get(), "gauge_frame_com_");
    place(attributeIcon.get(), "attribute_icon_com_");
    // Uses the picture's own key, so the offset cancels out and the ring is centred on
    // `homePosition`.
    place(lockOnRing.get(), "enemy_");
    // The bars grow from the key's left edge.
    const std::string barKey = fmt::format("gauge_bar_com_{}", size);
    // The helper returns a centre, but the bars are anchored at their left end, so the raw x is
    // read from the dictionary. With x = 130 in the layout, the sample at 160 and the enemy at
    // 240, the bars start at 210. A missing entry or x counts as 0.
    const auto entry = layoutDictionary.find(barKey);
    float left = 0;
    if (entry != layoutDictionary.end() && entry->second.getType() == engine::Value::E_Type::Map) {
        const auto& map = entry->second.asValueMap();
        const auto xs = map.find("x");
        if (xs != map.end()) left = xs->second.asFloat();
    }
    const engine::Vec2 bar = getCenterPositionForKeyByLayout(barKey, layoutDictionary);
    for (engine::Node* part : {gaugeBar.get(), gaugeFadeBar.get(), gaugeBackground.get()})
        part->setPosition(x + left - base.x, bar.y);
    if (conditionIcons) conditionIcons->updatePosition(x, base, layoutDictionary, size);
}

void Enemy::lockOn() {
    // Both the view's flag and the battle object are asked, so an enemy that has died in the model
    // gets no ring even if its view is not marked dead yet.
    if (isDead_ || !lockOnRing || !enemySprite || !enemyObject || enemyObject->IsDied()) return;
    lockOnRing->setVisible(true);
}

void Enemy::removeLockOn() {
    if (isDead_ || !lockOnRing) return;
    lockOnRing->setVisible(false);
}

// The ring's visibility is the only record of the lock, so whatever hides the ring also ends the
// lock.
bool Enemy::hasLockOn() const { return lockOnRing && lockOnRing->isVisible(); }

engine::Node* Enemy::getLockOnRing() const { return lockOnRing.get(); }

bool Enemy::containsEnemyPoint(const engine::Vec2& point) const {
    // Without a picture no touch counts, so an enemy can't be chosen before its picture is made or
    // after `removeEnemy`.
    if (!enemySprite || !enemyObject || enemyObject->IsDied()) return false;
    return enemySprite->getBoundingBox().contains(point);
}

void Enemy::attachAttributeAdvantageHelper(const char* file) {
    // A sign already showing blocks a new one: to change from advantage to disadvantage, call
    // `detachAttributeAdvantageAndDisadvantage` first.
    if (isDead_ || attributeAdvantageNode || !parentScene) return;
    attributeAdvantageNode =
        lib::extension::util::readCCBI("battle/production/attribute_advantage/Published-iOS/", file);
    if (!attributeAdvantageNode) return;
    // The place is copied once; `updatePosition` does not move the sign afterwards.
    attributeAdvantageNode->setPosition(attributeIcon->getPosition());
    parentScene->addChild(attributeAdvantageNode.get(), baseDepth + Z_SIGN);
}

void Enemy::attachAttributeAdvantage() { attachAttributeAdvantageHelper("1.ccbi"); }
void Enemy::attachAttributeDisadvantage() { attachAttributeAdvantageHelper("2.ccbi"); }

void Enemy::detachAttributeAdvantageAndDisadvantage() {
    removeNode(attributeAdvantageNode.get());
    // Must be null again, or the next attach would take the old sign for one still showing.
    attributeAdvantageNode = nullptr;
}

void Enemy::popupStrength(float delay) {
    using namespace engine;
    if (!strengthSign) return;
    // After the delay the sign appears at double size, bounces down to normal in 0.15 s, stays for
    // 0.67 s and fades in 0.25 s, about 1.07 s in all. The closing `Hide` returns it to the hidden
    // state that `init` gave it.
    strengthSign->runAction(Sequence::create(DelayTime::create(delay), Show::create(), ScaleTo::create(0, 2),
                                             EaseBounceOut::create(ScaleTo::create(0.15f, 1)),
                                             DelayTime::create(0.6666667f), FadeOut::create(0.25f), Hide::create()));
}

void Enemy::updateNextValue() {
    if (!nextValueLabel || !enemyObject) return;
    nextValueLabel->setString(std::to_string(enemyObject->GetTurnOrderPlace()));
}

void Enemy::emphasizeAnimation() {
    // One emphasis at a time: a repeated call keeps the running one.
    if (emphasisNode || !parentScene) return;
    const int32_t screen = native::PreferenceSingleton::GetInstance()->window.screenType;
    // Screen types 4, 5 and 6 take the second animation, all others the first.
    const char* file = screen >= 4 && screen <= 6 ? "enemy2.ccbi" : "enemy1.ccbi";
    emphasisNode = lib::extension::util::readCCBI("ui/tutorial/Published-iOS/", file);
    // This depth does not depend on `baseDepth`, so it stays the same when the view is moved to
    // another scene.
    if (emphasisNode) parentScene->addChild(emphasisNode.get(), EMPHASIS_DEPTH);
}

void Enemy::detachEmphasizeAnimation() {
    removeNode(emphasisNode.get());
    emphasisNode = nullptr;
}

// Takes away the picture and what belongs to it, but keeps the gauge, labels and ring as nodes,
// unlike `detach`. It does not touch `isDead_`.
void Enemy::removeEnemy() {
    removeNode(enemySprite.get());
    removeNode(shadowSprite.get());
    enemySprite = nullptr;
    shadowSprite = nullptr;
    detachEmphasizeAnimation();
    if (lockOnRing) lockOnRing->setVisible(false);
    detachAttributeAdvantageAndDisadvantage();
}

// Can be called repeatedly: a second call finds empty lists and null members. That matters because
// the row calls it after a defeat and when clearing, and the destructor calls it once more. Timers
// go first, so no delayed notice is sent from a view without parts. The battle object stays
// attached.
void Enemy::detach() {
    for (const auto& timer : timers_)
        if (engine::Node* node = timer.get()) removeNode(node);
    timers_.clear();
    for (engine::Node* part : sceneParts()) removeNode(part);
    for (engine::Node* part : batchParts()) removeNode(part);
    enemySprite = shadowSprite = lockOnRing = strengthSign = nextIcon = nullptr;
    gaugeFrame = gaugeBar = gaugeFadeBar = gaugeBackground = attributeIcon = nullptr;
    emphasisNode = attributeAdvantageNode = nullptr;
    nextValueLabel = nullptr;
    if (conditionIcons) conditionIcons->detach();
}

// Hiding covers the ring and the strength sign too, and showing does not bring them back. A
// locked-on enemy that is hidden and shown again has lost its lock until `lockOn` is called.
void Enemy::setVisible(bool visible) {
    // The ring and the strength sign show only when asked for: showing the view leaves them as they are.
    for (engine::Node* part : sceneParts())
        if (!visible || part != lockOnRing.get()) part->setVisible(visible);
    for (engine::Node* part : batchParts())
        if (!visible || part != strengthSign.get()) part->setVisible(visible);
    if (conditionIcons) conditionIcons->setVisible(visible);
}

void Enemy::refreshCondition() {
    if (conditionIcons) conditionIcons->refresh();
}

// Moves the existing parts to another scene and batch without building them anew. They must leave
// their old parents before being added to the new ones, and the members keep them alive in
// between.
void Enemy::swapParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int depth) {
    const engine::RefPtr<Enemy> keep(this);
    if (lockOnRing) lockOnRing->removeAllChildren();
    // Passing false leaves the running actions on the nodes, so the picture and the ring have
    // theirs stopped explicitly below before their animations start afresh.
    for (engine::Node* part : sceneParts()) part->removeFromParentAndCleanup(false);
    for (engine::Node* part : batchParts()) part->removeFromParentAndCleanup(false);
    parentScene = scene;
    batchNode = batch;
    baseDepth = depth;
    if (parentScene) {
        if (enemySprite) {
            parentScene->addChild(enemySprite.get(), baseDepth + Z_PICTURE);
            enemySprite->stopAllActions();
            attachEnemySpriteFrameAnimation();
        }
        if (shadowSprite) parentScene->addChild(shadowSprite.get(), baseDepth);
        if (lockOnRing) {
            parentScene->addChild(lockOnRing.get(), baseDepth + Z_RING);
            lockOnRing->stopAllActions();
            addTargetAnimation();
        }
        if (nextValueLabel) parentScene->addChild(nextValueLabel.get(), baseDepth + Z_NEXT_VALUE);
        if (emphasisNode) parentScene->addChild(emphasisNode.get(), EMPHASIS_DEPTH);
    }
    if (batchNode) {
        const std::pair<engine::Node*, int> parts[] = {{strengthSign.get(), Z_STRENGTH},
                                                       {nextIcon.get(), Z_NEXT_ICON},
                                                       {gaugeBar.get(), Z_GAUGE_BAR},
                                                       {gaugeBackground.get(), 0},
                                                       {gaugeFadeBar.get(), 0},
                                                       {gaugeFrame.get(), Z_GAUGE_BAR},
                                                       {attributeIcon.get(), Z_ATTRIBUTE_ICON}};
        // Parts that do not exist are skipped, as in `batchParts`.
        for (const auto& [part, z] : parts)
            if (part) batchNode->addChild(part, z);
    }
}

// Reports an event of this enemy under the id currently set for the view. Without a battle object
// the number is 0, so a receiver can't tell that case from enemy 0 by the number alone.
void Enemy::post(E_NotificationId kind, int32_t damageValue, int32_t hitPointValue) {
    if (!parentScene) return;
    auto* data = CCNotificationData::create();
    data->notificationKind = kind;
    data->enemyNumber = enemyObject ? static_cast<int32_t>(enemyObject->GetNumberOfGroup()) : 0;
    data->enemyView = this;
    data->damageValue = damageValue;
    data->hitPointValue = hitPointValue;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(notificationId, data);
    parentScene->postCCNotification(parentScene, notificationId, payload);
}

// The scene and the id are read when the timer fires, not when it is set, so a notice still
// waiting during a swap goes to the new scene under the new id.
void Enemy::postLater(float delay, E_NotificationId kind) {
    if (!parentScene) return;
    auto* timer = engine::Node::create();
    parentScene->addChild(timer);
    // Remembered so that `detach` can cancel the notice.
    timers_.emplace_back(timer);
    // The weak reference keeps the timer from prolonging the view's life; if the view is gone by
    // then, nothing is posted.
    engine::WeakPtr<Enemy> self(this);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([self, kind] {
                                                  if (Enemy* alive = self.get()) alive->post(kind);
                                              }),
                                              engine::RemoveSelf::create()));
}

} // namespace reversi::scene::battle::parts
