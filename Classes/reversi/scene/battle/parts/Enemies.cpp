/*
 * Builds the row of enemy views, centres it on the screen and brings the living enemies on stage
 * one after another. `popup` does this in two passes: the first makes the views and measures their
 * pictures, the second places them, because no centre is known until the total width is. Delayed
 * steps run on timer nodes hung on the scene, and the row keeps weak references to them so that
 * `clear` can cancel those still waiting. The map of views filled here is the state that the touch
 * and defeat handling works on.
 */
#include "reversi/scene/battle/parts/Enemies.h"

#include <cassert>
#include <cmath>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

namespace {
constexpr float FRAME_MARGIN = 5;
}

Enemies* Enemies::create(AbstractBaseScene* scene, const engine::ValueMap& layout) {
    auto* row = new Enemies(scene, layout);
    row->autorelease();
    return row;
}

Enemies::Enemies(AbstractBaseScene* scene, const engine::ValueMap& layout) : parentScene(scene), layout_(layout) {}

Enemies::~Enemies() { clear(); }

void Enemies::clear() {
    // Timers go first, so that no pending entrance or notice runs on a row being emptied. One that
    // has finished and been freed yields null here and is skipped.
    for (const auto& timer : timers_)
        if (engine::Node* node = timer.get()) {
            node->stopAllActions();
            node->removeFromParent();
        }
    timers_.clear();
    // The copy holds a reference to each view and keeps the loop valid even if a `detach` leads
    // back to a change of `enemyViews`.
    const EnemyMap views = enemyViews;
    for (const auto& [number, view] : views) view->detach();
    enemyViews.clear();
    defeatQueue.clear();
}

void Enemies::schedule(float delay, engine::Callback<void()> call) {
    // Without a scene there is nothing to carry the timer, so the call is dropped, not run at
    // once.
    if (!parentScene) return;
    auto* timer = engine::Node::create();
    parentScene->addChild(timer);
    timers_.emplace_back(timer);
    timer->runAction(engine::Sequence::create(delay > 0 ? engine::DelayTime::create(delay) : nullptr,
                                              engine::CallFunc::create(std::move(call)), engine::RemoveSelf::create()));
}

// Counts frames up from _01 and stops at the first number not found, so a gap in the numbering
// ends the measurement. Frames 100 and 120 wide give 125; a unit without frames gives 0.
int32_t Enemies::enemyWidth(const std::string& masterId) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(fmt::format("unit/{}/waiting.plist", masterId));
    float widest = 0;
    for (int i = 1;; ++i) {
        // Probing for the end of the frames is no miss.
        engine::SpriteFrame* frame = cache.findSpriteFrame(fmt::format("unit/{}_{:02}.png", masterId, i));
        if (!frame) break;
        widest = std::max(widest, frame->getOriginalSize().width + FRAME_MARGIN);
    }
    return static_cast<int32_t>(widest);
}

// The first pass lays the widths side by side from x = 0, the second shifts the row by half the
// free space. Widths 100 and 60 give centres 50 and 130 with a total of 160; on a screen of 320
// the shift is 80, so they end at 130 and 210. A row wider than the screen gets a negative shift
// and sticks out equally on both sides.
std::vector<int32_t> Enemies::layoutCentres(const std::vector<int32_t>& widths, float screen) {
    std::vector<int32_t> centres;
    int32_t total = 0;
    for (int32_t width : widths) {
        centres.push_back(total + width / 2);
        total += width;
    }
    for (int32_t& centre : centres)
        centre = static_cast<int32_t>(static_cast<float>(centre) + (screen - static_cast<float>(total)) * 0.5f);
    return centres;
}

void Enemies::popup(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, reversi::battle::Manage* manage,
                    int32_t appearNotificationId, int32_t enemyNotificationId, float firstDelay) {
    auto* players = manage ? manage->GetPlayerManage() : nullptr;
    // A missing manager is passed on as a null group and a null `man`: the row ends up empty, but
    // the end of the entrance is still scheduled.
    popup(scene, batch, players ? players->GetComGroup() : nullptr, players ? players->GetManPlayer() : nullptr,
          appearNotificationId, enemyNotificationId, firstDelay);
}

void Enemies::popup(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, reversi::battle::player::Group* group,
                    const Object* man, int32_t appearNotificationId, int32_t enemyNotificationId, float firstDelay) {
    clear();
    parentScene = scene;
    // `order` and `widths` grow together, so `centres[i]` belongs to `order[i]` even when group
    // members that are not enemies were skipped.
    std::vector<Enemy*> order;
    std::vector<int32_t> widths;
    const uint32_t count = group ? group->GetCount() : 0;
    for (uint32_t i = 0; i < count; ++i) {
        auto* object = dynamic_cast<reversi::battle::player::EnemyObject*>(group->GetPlayer(i));
        if (!object) continue;
        Enemy* view = Enemy::create(scene, batch, layout_, object->GetStagePlayerEnemy());
        view->setNotificationId(enemyNotificationId);
        enemyViews[static_cast<int32_t>(object->GetNumberOfGroup())] = view;
        // The object must be attached before the width is measured, as `getFrontMasterId` reads
        // the unit from it.
        view->attachEnemyObject(object);
        order.push_back(view);
        widths.push_back(enemyWidth(view->getFrontMasterId()));
    }
    const float screen = native::PreferenceSingleton::GetInstance()->window.designWidth;
    const std::vector<int32_t> centres = layoutCentres(widths, screen);
    float t = firstDelay;
    for (size_t i = 0; i < order.size(); ++i) {
        Enemy* view = order[i];
        view->setPositionX(static_cast<float>(centres[i]));
        // A dead enemy keeps its place in the row, since its width is already counted, but it
        // takes no entrance step.
        if (view->getEnemyObject()->IsDied()) {
            view->removeEnemy();
            continue;
        }
        // The captured reference keeps the view alive while its entrance waits.
        engine::RefPtr<Enemy> keep(view);
        schedule(t, [keep] { keep->appearScheduleEnemy(0); });
        if (man && man->GetTargetStrength(view->getEnemyObject()) == 1) view->popupStrength(t);
        // With `firstDelay` 1 and three living enemies the entrances start at 1.0, 1.3 and 1.6
        // seconds, and the closing notice follows at 1.9.
        t += ENTRANCE_STEP_SECONDS;
    }
    appearNotificationId_ = appearNotificationId;
    schedule(t, engine::Callback<void()>(this, &Enemies::onAppearObservationFinish));
    // The turn numbers are set now and read again when the entrance ends, so a change in between
    // still shows.
    assignSequenceNumberOfGroup();
    obtainHitPoint();
}

void Enemies::onAppearObservationFinish() {
    if (parentScene) {
        auto* payload = util::CCNotificationManager::create();
        payload->setCCNotificationData(appearNotificationId_, nullptr);
        parentScene->postCCNotification(parentScene, appearNotificationId_, payload);
    }
    assignSequenceNumberOfGroup();
}

Enemy* Enemies::get(int32_t number) const {
    Enemy* view = find(number);
    // Where asserts are compiled out, an unknown number comes back as null; use `find` when the
    // number may be absent.
    assert(view && "the callers use the numbers of the current floor");
    return view;
}

Enemy* Enemies::find(int32_t number) const {
    const auto found = enemyViews.find(number);
    return found == enemyViews.end() ? nullptr : found->second.get();
}

// The view's own flag decides here, while `assignSequenceNumberOfGroup` asks the battle object.
std::vector<Enemy*> Enemies::getAliveEnemies() const {
    std::vector<Enemy*> alive;
    for (const auto& [number, view] : enemyViews)
        if (!view->isDead()) alive.push_back(view.get());
    return alive;
}

// Defeated views are included, unlike in `getEnemiesPositionList`, so the two results can differ
// in length.
std::vector<float> Enemies::getPlacements() const {
    std::vector<float> placements;
    for (const auto& [number, view] : enemyViews) placements.push_back(view->getPositionX());
    return placements;
}

std::map<int32_t, engine::Vec2> Enemies::getEnemiesPositionList() const {
    std::map<int32_t, engine::Vec2> positions;
    for (const auto& [number, view] : enemyViews)
        if (!view->isDead()) positions[number] = view->getHomePosition();
    return positions;
}

void Enemies::lockOn(int32_t number) {
    if (Enemy* view = find(number)) view->lockOn();
}

bool Enemies::hasLockOn(int32_t number) const {
    Enemy* view = find(number);
    return view && view->hasLockOn();
}

void Enemies::removeLockOn() {
    for (const auto& [number, view] : enemyViews) view->removeLockOn();
}

void Enemies::emphasizeEnemiesAnimation() {
    for (Enemy* view : getAliveEnemies()) view->emphasizeAnimation();
}

void Enemies::detachEmphasizeAnimation() {
    for (Enemy* view : getAliveEnemies()) view->detachEmphasizeAnimation();
}

void Enemies::detachAttributeAdvantageAndDisadvantage() {
    for (const auto& [number, view] : enemyViews) view->detachAttributeAdvantageAndDisadvantage();
}

void Enemies::assignSequenceNumberOfGroup() {
    for (const auto& [number, view] : enemyViews)
        if (view->getEnemyObject() && !view->getEnemyObject()->IsDied()) view->updateNextValue();
}

void Enemies::obtainHitPoint() {
    for (const auto& [number, view] : enemyViews) view->obtainHitPoint();
}

void Enemies::refreshCondition() {
    for (Enemy* view : getAliveEnemies()) view->refreshCondition();
}

} // namespace reversi::scene::battle::parts
