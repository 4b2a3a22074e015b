/*
 * Plays a drop in two timed stages and reports its amount to the scene at the end.
 * attachDropAnimation shows the falling picture and starts a timer; when that expires, two
 * sparkles fly to the icon, and the first of them posts the notification. The layout, parent scene
 * and notification id have to be set beforehand, because the later stages read them from the
 * members. The callbacks hold references to both this object and the item, so neither depends on
 * the caller keeping it alive.
 */
#include "reversi/scene/battle/parts/ItemDrop.h"

#include "engine/actions/Actions.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr float PARTICLE_WAIT_SECONDS = 0.05f;
constexpr float PARTICLE_FLIGHT_SECONDS = 0.5f;
constexpr float PARTICLE_FADE_SECONDS = 0.1f;
constexpr float FLIGHT_RATE = 3;

// Null marks a type without a drop, and isDropType relies on that, so a new drop type needs only
// its case here to be accepted. The file numbers run against the grades: 7 gives 3.ccbi and 9
// gives 1.ccbi.
const char* dropFile(int32_t type) {
    switch (type) {
    case ItemDrop::Money: return "4.ccbi";
    case ItemDrop::TreasureBronze: return "3.ccbi";
    case ItemDrop::TreasureSilver: return "2.ccbi";
    case ItemDrop::TreasureGold: return "1.ccbi";
    default: return nullptr;
    }
}

} // namespace

ItemDrop::DropItem* ItemDrop::DropItem::create() { return engine::makeAutoreleased<DropItem>(); }
ItemDrop::CCNotificationData* ItemDrop::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}
ItemDrop* ItemDrop::create() { return engine::makeAutoreleased<ItemDrop>(); }

// The scene is kept as a plain pointer without a reference, so it has to outlive the running
// drops. Without a scene attachDropAnimation returns false.
void ItemDrop::setParentNode(AbstractBaseScene* scene, int depth) {
    parentScene = scene;
    parentDepth = depth;
}

bool ItemDrop::isDropType(int32_t type) { return dropFile(type) != nullptr; }

bool ItemDrop::attachDropAnimation(DropItem* item) {
    // Only money and the three treasure grades have a drop; any other type has no picture and no icon to fly to.
    if (!item || !isDropType(item->dropType) || !parentScene) return false;
    const engine::RefPtr<DropItem> keep(item);
    if (item->dropType != Money) lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_tresure");
    // A picture that cannot be read is skipped, while the timer below still runs and the amount is
    // still reported.
    if (engine::Node* drop = lib::extension::util::readCCBIOnce(DIRECTORY, dropFile(item->dropType))) {
        drop->setPosition(item->startPoint);
        parentScene->addChild(drop, parentDepth);
    }
    // The delay runs on a node of its own, independent of the picture, and that node removes
    // itself after the callback.
    auto* timer = engine::Node::create();
    parentScene->addChild(timer, parentDepth);
    const engine::RefPtr<ItemDrop> self(this);
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(DROP_SECONDS),
        engine::CallFunc::create([self, keep] { self->attachDropParticleAnimation(keep.get()); }),
        engine::RemoveSelf::create()));
    return true;
}

void ItemDrop::attachDropParticleAnimation(DropItem* item) {
    using namespace engine;
    const char* key = item->dropType == Money ? "money_icon" : "treasure_icon";
    // The icon's position is looked up when the sparkles start, from the layout held at that
    // moment.
    const Vec2 target = lib::extension::util::getCenterPositionForKeyByLayout(key, layout_);
    const RefPtr<ItemDrop> self(this);
    const RefPtr<DropItem> keep(item);
    // Only the first of the two sparkles carries the arrival callback; with one on each, the
    // amount would be reported twice.
    bool first = true;
    for (const char* file :
         {"battle/production/drop_treasure_particle/1.plist", "battle/production/drop_treasure_particle/2.plist"}) {
        // A missing particle file still flies an empty node, so the amount always arrives.
        Node* sparkle = lib::extension::CustomParticleSystem::create(file);
        if (!sparkle) sparkle = Node::create();
        sparkle->setPosition(item->startPoint);
        parentScene->addChild(sparkle, parentDepth);
        FiniteTimeAction* arrival =
            first ? CallFunc::create([self, keep] { self->onDropParticleAnimationFinished(keep.get()); }) : nullptr;
        sparkle->runAction(
            Sequence::create(DelayTime::create(PARTICLE_WAIT_SECONDS),
                             EaseInOut::create(MoveTo::create(PARTICLE_FLIGHT_SECONDS, target), FLIGHT_RATE),
                             FadeOut::create(PARTICLE_FADE_SECONDS), arrival, RemoveSelf::create()));
        first = false;
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_move");
}

// The three treasure grades all end in the same notification kind, so the receiver learns the
// amount but not the grade. The else branch can assume treasure because attachDropAnimation has
// already refused other types.
void ItemDrop::onDropParticleAnimationFinished(DropItem* item) {
    if (item->dropType == Money)
        notifyDropMoney(item->dropAmount);
    else
        notifyDropTreasure(item->dropAmount);
}

void ItemDrop::notifyDropMoney(uint32_t amount) { notifyDrop(CCNotificationData::KindMoney, amount); }
void ItemDrop::notifyDropTreasure(uint32_t amount) { notifyDrop(CCNotificationData::KindTreasure, amount); }

// Money and treasure go out under the same notification id, and dropKind is what tells them apart.
void ItemDrop::notifyDrop(int32_t kind, uint32_t amount) {
    if (!parentScene) return;
    auto* data = CCNotificationData::create();
    data->dropKind = kind;
    data->dropAmount = amount;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(notificationId_, data);
    parentScene->postCCNotification(parentScene, notificationId_, payload);
}

} // namespace reversi::scene::battle::parts
