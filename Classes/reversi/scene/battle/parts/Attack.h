#pragma once
// The attacks after a move, as the player sees them: spheres flying from each attacking unit of the dock to
// the enemies, the hit flashes, the damage numbers, the enemies' hit reactions and the combo counter; for the
// computer's attack a sphere from the enemy to the player's hit-point gauge. Hits that a reflection sends back
// to the player's side are shown on the player's total, never counted on an enemy.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/files/Value.h"
#include "reversi/scene/battle/parts/BaseAttack.h"

namespace reversi::battle {
class Manage;
namespace compute::battle {
class ResultBattleFinish;
class ResultCombo;
} // namespace compute::battle
namespace player {
class Object;
class Unit;
} // namespace player
} // namespace reversi::battle

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {

class Combo;
class Damage;
class Enemies;
class Enemy;

class Attack : public BaseAttack {
public:
    using Unit = reversi::battle::player::Unit;
    using ResultCombo = reversi::battle::compute::battle::ResultCombo;
    using ResultBattleFinish = reversi::battle::compute::battle::ResultBattleFinish;
    // The dock view a unit's spheres start from; null when the unit has none.
    using DockViewLookup = engine::Callback<engine::Node*(Unit*)>;

    // One attack of one unit: one entry per hit on an enemy, copied by value.
    struct AttackDatumMan {
        std::vector<int32_t> targets;
        std::vector<int32_t> damages;
        std::vector<int32_t> remainingHitPoints;
        std::vector<int32_t> elementRelations;
        // Hits a reflection sent back to the player's side, shown on the player's total.
        std::vector<int32_t> reflectedDamages;
    };

    // What the attacks play on, set by the scene when its parts are booted.
    struct Stage {
        // The battle scene, when the attacks play on it (found from the scene when not given).
        Reversi* reversi = nullptr;
        reversi::battle::Manage* manage = nullptr;
        Enemies* enemies = nullptr;
        Damage* damage = nullptr;
        Combo* combo = nullptr;
        DockViewLookup dockView;
        engine::ValueMap layout;
    };

    // The ends of the sides' attacks, under the id given at construction.
    enum class E_Notification : int32_t { ManStart = 1, ManFinish = 2, ComStart = 3, ComFinish = 4 };
    static constexpr float DELAY_UNIT_FOR_FLIP = 0.2f;

    static Attack* create(AbstractBaseScene* scene, int32_t notificationId);
    Attack(AbstractBaseScene* scene, int32_t notificationId);
    bool init() { return true; }

    // The battle scene the attacks play for, as the stage names it.
    Reversi* getReversi() const { return stage_.reversi; }
    void setStage(Stage stage);
    const Stage& getStage() const { return stage_; }

    // The man side's attack from the running mode's flip result.
    void runAttackAnimationMan();
    void runAttackAnimationMan(const ResultBattleFinish& result);
    // One attacker's part of it.
    void runAttackAnimationMan(Unit* unit, const std::vector<ResultCombo>& combos, unsigned count);
    // The computer's attack from the running mode's flip result.
    void runAttackAnimationCom();
    void runAttackAnimationCom(const ResultBattleFinish& result);

    void notifyNormalAttackStartMan() { notify(static_cast<int32_t>(E_Notification::ManStart)); }
    void notifyNormalAttackFinishMan() { notify(static_cast<int32_t>(E_Notification::ManFinish)); }
    void notifyNormalAttackStartCom() { notify(static_cast<int32_t>(E_Notification::ComStart)); }
    void notifyNormalAttackFinishCom() { notify(static_cast<int32_t>(E_Notification::ComFinish)); }

    const std::vector<Unit*>& getAttackers() const { return attackers_; }
    Unit* getLastAttacker() const { return lastAttacker_; }
    const std::vector<AttackDatumMan>& getWholeAttacks(Unit* unit) const;
    const std::vector<AttackDatumMan>& getSingleAttacks(Unit* unit) const;

protected:
    ~Attack() override;

private:
    struct Counters {
        unsigned wholeStarted = 0, wholeEnded = 0;
        unsigned singleStarted = 0, singleEnded = 0;
        unsigned flashStarted = 0, flashEnded = 0;
    };

    static AttackDatumMan toDatum(const ResultCombo& combo);
    engine::Vec2 dockCentre(Unit* unit) const;
    // The view of that enemy number, or null when the row holds none.
    Enemy* findEnemy(int32_t number) const;
    std::vector<engine::Vec2> alivePositions() const;
    void startTimers(Unit* unit, unsigned wholeCount, unsigned singleCount);

    void attachWholeStep(Unit* unit);
    void onWholeLanded(engine::Node* sphere, void* data);
    void attachSingleStep(Unit* unit);
    void onSingleLanded(engine::Node* sphere, void* data);
    void onSingleFlashEnded(engine::Node* flash, void* data);
    void showReflected(const AttackDatumMan& datum);
    void launchComSphere();
    void onComLanded(engine::Node* sphere, void* data);

    Stage stage_;
    engine::RefPtr<Enemies> enemiesHold_;
    engine::RefPtr<Damage> damageHold_;
    engine::RefPtr<Combo> comboHold_;

    std::vector<Unit*> attackers_;
    std::map<Unit*, engine::WeakPtr<engine::Node>> dockViews_;
    engine::RefPtr<Enemy> enemyView_;
    std::map<Unit*, Counters> counters_;
    Unit* lastAttacker_ = nullptr;
    std::map<Unit*, std::vector<AttackDatumMan>> wholeAttacks_;
    std::map<Unit*, std::vector<AttackDatumMan>> singleAttacks_;
    // The computer's attack waiting for its sphere.
    int comElement_ = 0;
    int64_t comTotalDamage_ = 0;
};

} // namespace reversi::scene::battle::parts
