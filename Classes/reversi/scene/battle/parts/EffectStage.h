#pragma once
// What the gimmick views and the skill animations need of the battle scene, in one place: the layer they draw
// on, the board and its cells, the unit dock, the enemy views, the damage numbers, the status display, the
// attack flights, the layout points and the model's last skill result. The scene answers through
// `ReversiEffectStage`; a test stands in with views of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Types.h"
#include "reversi/console/board/cell/Point.h"

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine

namespace reversi::battle::compute::skill {
class ResultBattle;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player
namespace reversi::unit {
class MasterSkill;
}

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {

class Gimmick;

class EffectStage {
public:
    using Point = console::board::cell::Point;
    using Done = engine::Callback<void()>;

    virtual ~EffectStage() = default;

    // The scene's layer, which every effect joins at its z-order.
    virtual engine::Node* layer() const = 0;
    // Posts a notification id of the scene's numbering to the scene.
    virtual void notify(int32_t id) = 0;
    // The centre stored under a key of the battle layout dictionary.
    virtual engine::Vec2 centreForKey(const std::string& key) const = 0;

    // Board: size N, the screen point of a cell (its centre when `centre`), the cell under a screen point and
    // the board view's content scale.
    virtual int32_t boardSize() const = 0;
    virtual engine::Vec2 cellScreenPoint(const Point& cell, bool centre) const = 0;
    virtual Point screenToCell(engine::Vec2 position) const = 0;
    virtual float boardScale() const = 0;
    virtual void assignCellDefaultZOrder() = 0;

    // One cell view: its position, the sprite of the unit standing on it (null without one), and its effects.
    virtual engine::Vec2 cellPosition(const Point& cell) const = 0;
    virtual engine::Node* cellUnitSprite(const Point& cell) const = 0;
    virtual void changeCellUnit(const Point& cell, reversi::battle::player::Object* owner,
                                reversi::battle::player::Unit* unit) = 0;
    virtual void setCellEmphasis(const Point& cell, bool on) = 0;
    virtual void setCellAura(const Point& cell, bool on) = 0;
    virtual void changeCellOrder(const Point& cell, int z) = 0;
    virtual void deployPutSkillEffect(const Point& cell, int32_t type) = 0;
    // Flips the cell to `unit` after `delay` and calls `done` when the flip has ended.
    virtual void runOverTurn(const Point& cell, reversi::battle::player::Unit* unit, int32_t type, float delay,
                             Done done) = 0;

    // Unit dock: the items in slot order, the item of a unit (null when it has none), the offset from an item
    // to its skill-point badge.
    virtual std::vector<engine::Node*> dockItems() const = 0;
    virtual engine::Node* dockItemOf(const reversi::battle::player::Unit* unit) const = 0;
    virtual engine::Vec2 dockSkillPointOffset() const = 0;

    // Enemy views by number in the enemy group: the sprite (null without a view), whether it is defeated, the
    // numbers of the alive views, the damaged action (calling `done` at its end), the hit-point update and the
    // step forward of a skill.
    virtual engine::Sprite* enemySprite(int32_t number) const = 0;
    virtual bool enemyDefeated(int32_t number) const = 0;
    virtual std::vector<int32_t> aliveEnemyNumbers() const = 0;
    virtual void runEnemyDamaged(int32_t number, Done done) = 0;
    virtual void obtainEnemyHitPoint(int32_t number) = 0;
    virtual void runEnemySkillAdvance(int32_t number) = 0;
    // The number in the enemy group of the computer player's current enemy unit.
    virtual int32_t invokingEnemyNumber() const = 0;

    // Damage numbers and the status display.
    virtual void attachDamageToCom(int64_t damage, engine::Vec2 position, int32_t element, int32_t deadLock) = 0;
    virtual void attachDamageToMan(int64_t damage) = 0;
    virtual void attachRecoveryToCom(int64_t amount, engine::Vec2 position, int32_t value) = 0;
    virtual void attachRecoveryToMan(int64_t amount) = 0;
    virtual void addMoneyValue(int64_t amount) = 0;
    virtual void addTreasureValue(int64_t amount) = 0;

    // Attack flights; each draw comes from the shared random source.
    virtual engine::Vec2 randomDamagePoint(engine::Vec2 point, int32_t range) = 0;
    virtual float lotAttackEffectEaseRate() = 0;
    virtual engine::Action* createOrbitAction(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float rateX,
                                              float rateY, Done arrived) = 0;

    // The model: the skill compute's result (null when there is none), the practicing player and the master
    // skill of the front unit of its deck.
    virtual const reversi::battle::compute::skill::ResultBattle* skillResult() const = 0;
    virtual reversi::battle::player::Object* practicePlayer() const = 0;
    virtual const reversi::unit::MasterSkill* practiceTopUnitSkill() const = 0;
    // The units whose skill counters the last skill-point gimmick raised, in its result's order.
    virtual std::vector<reversi::battle::player::Unit*> gimmickRecoveredUnits() const = 0;
    // The battle's gimmick part (enemy skills put their gimmicks through it).
    virtual Gimmick* gimmickPart() const = 0;
};

// The stage of the running battle scene.
std::shared_ptr<EffectStage> createReversiEffectStage(Reversi* reversi);

} // namespace reversi::scene::battle::parts
