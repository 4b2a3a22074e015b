#pragma once
// The enemy views of the current floor, keyed by each enemy's number in its group: laid out in a centred row,
// brought on stage one after another, chosen as target by touch, and defeated as a queue whose end is reported
// to the battle scene. Every walk over the views goes in ascending number order.
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"

namespace engine {
class Node;
class SpriteBatchNode;
} // namespace engine
namespace reversi::battle {
class Manage;
namespace player {
class Group;
class Object;
} // namespace player
} // namespace reversi::battle
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class Enemy;

class Enemies : public engine::Ref {
public:
    using Object = reversi::battle::player::Object;
    using EnemyMap = std::map<int32_t, engine::RefPtr<Enemy>>;

    static constexpr float ENTRANCE_STEP_SECONDS = 0.3f;
    static constexpr float ALL_DEAD_DELAY_SECONDS = 1.0f / 3;
    // The id of the battle scene under which the end of a defeat sequence is posted.
    static constexpr int32_t ENEMY_NOTIFICATION_ID = 15;

    static Enemies* create(AbstractBaseScene* scene, const engine::ValueMap& layout);
    Enemies(AbstractBaseScene* scene, const engine::ValueMap& layout);

    // Rebuilds the row for the battle's enemy group and starts the entrance.
    void popup(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, reversi::battle::Manage* manage,
               int32_t appearNotificationId, int32_t enemyNotificationId, float firstDelay);
    // The same for a given enemy group against the player `man` (who may be null).
    void popup(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, reversi::battle::player::Group* group,
               const Object* man, int32_t appearNotificationId, int32_t enemyNotificationId, float firstDelay);

    // The view of that number; the number must be in the row.
    Enemy* get(int32_t number) const;
    // The view of that number, or null.
    Enemy* find(int32_t number) const;
    EnemyMap get() const { return enemyViews; }
    std::vector<Enemy*> getAliveEnemies() const;
    std::map<int32_t, engine::Vec2> getEnemiesPositionList() const;
    void lockOn(int32_t number);
    bool hasLockOn(int32_t number) const;
    void removeLockOn();
    // The new target number chosen by a touch at the point, or -1 when it hit no enemy.
    int32_t containsEnemyPoint(const engine::Vec2& point, reversi::battle::Manage* manage);
    void emphasizeEnemiesAnimation();
    void detachEmphasizeAnimation();
    void detachAttributeAdvantageAndDisadvantage();
    void assignSequenceNumberOfGroup();
    void obtainHitPoint();
    void refreshCondition();
    // Starts the defeats of the dead enemies of the list whose views are on stage; true when one started.
    bool checkAttachDeadAnimation(const std::vector<Object*>& list);
    // Moves the views still standing to another scene; defeated ones stay gone.
    void swapAllEnemyParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int depth,
                                 int32_t notificationId);
    // Removes every view and cancels the pending entrances and posts.
    void clear();

    const std::deque<engine::RefPtr<Enemy>>& getDefeatQueue() const { return defeatQueue; }
    // The x of every view after centring, in number order (known after `popup`).
    std::vector<float> getPlacements() const;
    // Centres of enemies of the given widths laid side by side and centred on a screen of width `screen`.
    static std::vector<int32_t> layoutCentres(const std::vector<int32_t>& widths, float screen);
    // The width the waiting frames of that master unit need: the widest frame + 5.
    static int32_t enemyWidth(const std::string& masterId);

protected:
    ~Enemies() override;

private:
    void schedule(float delay, engine::Callback<void()> call);
    void onAppearObservationFinish();
    void onEnemyDeadFinished(engine::Node* node, void* data);
    void notifyEnemyDead(Enemy* view);
    void enemyDeadFinishedNotifySchedule();

    AbstractBaseScene* parentScene;
    engine::ValueMap layout_;
    EnemyMap enemyViews;
    int32_t appearNotificationId_ = -1;
    std::deque<engine::RefPtr<Enemy>> defeatQueue;
    std::vector<engine::WeakPtr<engine::Node>> timers_;
};

} // namespace reversi::scene::battle::parts
