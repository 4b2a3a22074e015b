/*
 * Creates the attack view, takes over the stage it plays on and answers the lookups its animations
 * need. setStage has to come before the position helpers are of use, as they read the enemies from
 * the stage. Lookups that find nothing give an empty list, a null or the origin, so callers
 * needn't test for a missing entry first.
 */
#include "reversi/scene/battle/parts/Attack.h"

#include "engine/actions/Actions.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Combo.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::parts {

namespace {
// One shared empty list, so the getters can return a reference even for an unknown unit.
const std::vector<Attack::AttackDatumMan> kNoAttacks;
} // namespace

Attack* Attack::create(AbstractBaseScene* scene, int32_t notificationId) {
    auto* attack = new Attack(scene, notificationId);
    attack->init();
    attack->autorelease();
    return attack;
}

Attack::Attack(AbstractBaseScene* scene, int32_t notificationId) : BaseAttack(scene, notificationId) {}

Attack::~Attack() = default;

void Attack::setStage(Stage stage) {
    stage_ = std::move(stage);
    if (!stage_.reversi) stage_.reversi = dynamic_cast<Reversi*>(getScene());
    // The stage has plain pointers; these references keep the three parts alive as long as they
    // are set.
    enemiesHold_ = stage_.enemies;
    damageHold_ = stage_.damage;
    comboHold_ = stage_.combo;
}

const std::vector<Attack::AttackDatumMan>& Attack::getWholeAttacks(Unit* unit) const {
    const auto found = wholeAttacks_.find(unit);
    return found == wholeAttacks_.end() ? kNoAttacks : found->second;
}

const std::vector<Attack::AttackDatumMan>& Attack::getSingleAttacks(Unit* unit) const {
    const auto found = singleAttacks_.find(unit);
    return found == singleAttacks_.end() ? kNoAttacks : found->second;
}

Enemy* Attack::findEnemy(int32_t number) const { return stage_.enemies ? stage_.enemies->find(number) : nullptr; }

engine::Vec2 Attack::dockCentre(Unit* unit) const {
    const auto found = dockViews_.find(unit);
    // The views are held weakly, so one that is gone reads as null.
    engine::Node* view = found == dockViews_.end() ? nullptr : found->second.get();
    if (!view) return {};
    const engine::Size& size = view->getContentSize();
    const engine::Vec2& anchor = view->getAnchorPoint();
    // Moves from the anchor to the middle: with anchor (0, 0) and size 100 by 80 the offset is
    // (50, 40), with anchor (0.5, 0.5) it is zero.
    return view->getPosition() + engine::Vec2((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height);
}

std::vector<engine::Vec2> Attack::alivePositions() const {
    std::vector<engine::Vec2> points;
    if (!stage_.enemies) return points;
    for (Enemy* enemy : stage_.enemies->getAliveEnemies()) points.push_back(enemy->getHomePosition());
    return points;
}

} // namespace reversi::scene::battle::parts
