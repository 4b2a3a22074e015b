#pragma once
// One enemy above the board: its animated picture and shadow, hit-point gauge with element icon, countdown to
// its next attack, lock-on ring, strength sign, element signs and condition icons. It plays the enemy's
// entrance, hit, attack and defeat and posts their ends to its scene. It reads the battle's enemy object and
// never changes battle state. Deleting a view (`detach`) removes its parts and cancels its pending posts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "lib/orm/VStagePlayerEnemy.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Label;
class Node;
class Sprite;
class SpriteBatchNode;
} // namespace engine
namespace reversi::battle::player {
class EnemyObject;
}
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

namespace enemy {
class ConditionIconCom;
}

class Enemy : public engine::Ref {
public:
    using Completion = engine::Callback<void(engine::Node*, void*)>;

    class CCNotificationData : public engine::Ref {
    public:
        enum class E_NotificationId : int32_t {
            Damaged = 0,
            LastDamaged = 1,
            HitPointShown = 2,
            Dead = 3,
            AllDead = 4,
            Defeated = 5,
        };
        static CCNotificationData* create();
        bool init() { return true; }
        E_NotificationId notificationKind = E_NotificationId::Damaged;
        int32_t enemyNumber = 0;
        engine::RefPtr<Enemy> enemyView;
        int32_t damageValue = 0;
        int32_t hitPointValue = 0;

    protected:
        ~CCNotificationData() override = default;
    };
    using E_NotificationId = CCNotificationData::E_NotificationId;

    static constexpr int BASE_DEPTH = 100;
    static constexpr int CONDITION_DEPTH = 551;
    static constexpr int EMPHASIS_DEPTH = 648;
    static constexpr float FRAME_SECONDS = 0.2f;
    static constexpr float HIT_POST_SECONDS = 1.0f;

    static Enemy* create(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout,
                         const lib::orm::VStagePlayerEnemy& record);
    Enemy(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout,
          const lib::orm::VStagePlayerEnemy& record);
    bool init();

    void attachEnemyObject(reversi::battle::player::EnemyObject* object);
    reversi::battle::player::EnemyObject* getEnemyObject() const { return enemyObject; }
    const lib::orm::VStagePlayerEnemy& getEnemyRecord() const { return enemyRecord; }
    AbstractBaseScene* getParentScene() const { return parentScene; }
    const engine::ValueMap& getLayoutDictionary() const { return layoutDictionary; }
    void setNotificationId(int32_t id) { notificationId = id; }
    int32_t getNotificationId() const { return notificationId; }
    // The front unit's master id as text, size code and element.
    std::string getFrontMasterId() const;
    uint32_t getEnemySize() const;
    int getElement() const;

    // Appearance.
    void appearEnemy(const std::string& masterId, uint32_t size);
    void appearScheduleEnemy(float dt);
    bool hasAppeared() const { return hasAppeared_; }
    void updatePosition(float x, uint32_t size);
    void setPositionX(float x) { positionX = x; }
    float getPositionX() const { return positionX; }
    // The frames "unit/<id>_01.png", "_02.png", ... that exist, counted from the first.
    static int countWaitingFrames(const std::string& masterId);

    // Hit points.
    void obtainHitPoint();
    void obtainHitPoint(int32_t hp, bool notify);
    // Down by the amount, never below 0 nor below what the battle object finally holds (a guts revival).
    void obtainDamage(int32_t amount);
    int64_t getShownHitPoint() const { return shownHitPoint; }

    // One attack's hits.
    void setToDamageNum(int n) { toDamageNum = n; }
    void incrementToDamageNum() { ++toDamageNum; }
    int getToDamageNum() const { return toDamageNum; }
    void setLastAttackedOfGroup(bool last) { isLastAttackedOfGroup_ = last; }
    bool isLastAttackedOfGroup() const { return isLastAttackedOfGroup_; }
    void runDamagedAction();
    void damaged(int32_t value);
    void runDamagedActionBySkill(engine::Callback<void()> callback);
    void runEnemyAttackAdvanceAnimation(engine::Action* call);
    void runEnemySkillAdvanceAnimation() {}

    // Lock-on and signs.
    void lockOn();
    void removeLockOn();
    bool hasLockOn() const;
    bool containsEnemyPoint(const engine::Vec2& point) const;
    void attachAttributeAdvantage();
    void attachAttributeDisadvantage();
    void detachAttributeAdvantageAndDisadvantage();
    void popupStrength(float delay);
    void updateNextValue();
    void emphasizeAnimation();
    void detachEmphasizeAnimation();

    // Defeat: true when it started (the view had a picture and was not already defeated).
    bool attachDeadAnimation();
    bool attachEnemyDead(Completion completion, void* data);
    bool isDead() const { return isDead_; }

    void removeEnemy();
    void detach();
    void setVisible(bool visible);
    void refreshCondition();
    void swapParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int depth);
    int32_t getDropEffectType() const { return static_cast<int32_t>(enemyRecord.getEffectType()); }

    engine::Sprite* getEnemySprite() const { return enemySprite.get(); }
    engine::Sprite* getStrengthSign() const { return strengthSign.get(); }
    engine::Sprite* getGaugeBar() const { return gaugeBar.get(); }
    engine::Sprite* getGaugeFadeBar() const { return gaugeFadeBar.get(); }
    engine::Label* getNextValueLabel() const { return nextValueLabel.get(); }
    engine::Node* getLockOnRing() const;
    enemy::ConditionIconCom* getConditionIcons() const { return conditionIcons.get(); }
    const engine::Vec2& getHomePosition() const { return homePosition; }

protected:
    ~Enemy() override;

private:
    void post(E_NotificationId kind, int32_t damageValue = 0, int32_t hitPointValue = 0);
    // A node in the scene that posts after the delay and removes itself; forgotten by `detach`.
    void postLater(float delay, E_NotificationId kind);
    void runEnemyActionAppear();
    void onAppearEnemyFinish();
    void attachEnemySpriteFrameAnimation();
    void updateHPGaugeAndElement();
    void updateHPGauge(int32_t hp, bool notify);
    engine::Action* createEnemyDamageAction(engine::Callback<void()> atStart);
    engine::Action* createEnemyAttackAdvanceAction(engine::FiniteTimeAction* call);
    void addTargetAnimation();
    void attachAttributeAdvantageHelper(const char* file);
    void onDefeatPlayed(engine::Node* node, void* data);
    std::vector<engine::Node*> sceneParts() const;
    std::vector<engine::Node*> batchParts() const;

    AbstractBaseScene* parentScene;
    engine::RefPtr<engine::SpriteBatchNode> batchNode;
    engine::ValueMap layoutDictionary;
    lib::orm::VStagePlayerEnemy enemyRecord;
    int32_t notificationId = 0;
    int baseDepth = BASE_DEPTH;
    bool isDead_ = false;
    int64_t shownHitPoint = -1;
    int32_t hitPoint = 0;
    int frameCount = 0;
    uint32_t size_ = 1;
    engine::RefPtr<engine::Sprite> enemySprite;
    engine::RefPtr<engine::Sprite> shadowSprite;
    engine::RefPtr<engine::Node> emphasisNode;
    engine::RefPtr<engine::Sprite> lockOnRing;
    engine::RefPtr<engine::Sprite> strengthSign;
    engine::RefPtr<engine::Sprite> nextIcon;
    engine::RefPtr<engine::Label> nextValueLabel;
    engine::RefPtr<engine::Sprite> gaugeFrame;
    engine::RefPtr<engine::Sprite> gaugeBar;
    engine::RefPtr<engine::Sprite> gaugeFadeBar;
    engine::RefPtr<engine::Sprite> gaugeBackground;
    engine::RefPtr<engine::Sprite> attributeIcon;
    engine::RefPtr<engine::Node> attributeAdvantageNode;
    reversi::battle::player::EnemyObject* enemyObject = nullptr;
    bool hasAppeared_ = false;
    int toDamageNum = 0;
    bool isLastAttackedOfGroup_ = false;
    engine::Vec2 homePosition;
    float positionX = 0;
    std::unique_ptr<enemy::ConditionIconCom> conditionIcons;
    // Posts and entrances still pending, cancelled when the view goes.
    std::vector<engine::WeakPtr<engine::Node>> timers_;
};

} // namespace reversi::scene::battle::parts
