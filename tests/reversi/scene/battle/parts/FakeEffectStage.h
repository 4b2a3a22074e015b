/*
 * Implements EffectStage without a battle, so a test can steer what the views read and check what
 * they asked for. Queries answer from fixed values or from public members the test fills, such as
 * units, defeated and result, while commands only append to recording containers. Flips, damaged
 * reactions and orbit moves end later, through the scheduler or an action, so their callbacks come
 * only once the test has let time pass. The sprites hang under the layer given to the constructor,
 * which the stage keeps alive. Cell records are stored under key(), which makes a test compare
 * plain x, y pairs.
 */
#pragma once
// A battle stage for the gimmick views and skill animations without the battle scene: plain sprites for the
// cells, dock items and enemies, flips and damaged actions that end after a short while, and a record of what
// the views asked for.
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/scene/battle/parts/EffectStage.h"

namespace reversi::scene::battle::parts::testing {

class FakeEffectStage : public EffectStage {
public:
    // Durations in seconds. A flip's own delay comes on top: one asked for with a delay of 0.3
    // reports its end after 0.5 s.
    static constexpr float kFlipTime = 0.2f;
    static constexpr float kDamagedTime = 0.3f;
    static constexpr float kOrbitTime = 0.5f;
    // Squares of the 8 x 8 sample board at its scale of 0.75, filling the lowest 576 points as in the battle.
    static constexpr engine::Vec2 kCell{80, 72};
    // Centre of cell (1, 1), half a cell in from the corner. Cell (8, 8) is therefore centred on
    // (600, 540), and the board spans 640 x 576.
    static constexpr engine::Vec2 kBoardOrigin{40, 36};
    static constexpr float kScale = 0.75f;

    // The layer must not be null: the body adds six sprites to it through spriteAt().
    explicit FakeEffectStage(engine::Node* layer) : layer_(layer) {
        // The battle sheet, which the battle scene loads before any skill runs.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/battle_1.plist");
        // Columns at x = 120, 320 and 520. Both rows lie above the board's 576 points, so none of
        // these positions falls on a cell.
        for (int i = 0; i < 3; ++i) {
            dock.push_back(spriteAt({120.0f + 200.0f * static_cast<float>(i), 640}));
            enemies.push_back(spriteAt({120.0f + 200.0f * static_cast<float>(i), 850}));
        }
    }

    // The new sprite becomes a child of the layer, which is what keeps the returned raw pointer
    // valid after the method ends.
    engine::Sprite* spriteAt(engine::Vec2 at) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture2D::white());
        sprite->setScale(30);
        sprite->setPosition(at);
        layer_->addChild(sprite);
        return sprite;
    }
    // A unit standing on a cell.
    engine::Sprite* standUnit(const Point& cell) {
        engine::Sprite* sprite = spriteAt(cellScreenPoint(cell, true));
        units[key(cell)] = sprite;
        return sprite;
    }

    engine::Node* layer() const override { return layer_; }
    void notify(int32_t id) override { notifications.push_back(id); }
    // Every key gets the same point; only the request is recorded. Since keys is a set, asking
    // twice for one name leaves one entry.
    engine::Vec2 centreForKey(const std::string& name) const override {
        keys.insert(name);
        return {320, 480};
    }
    int32_t boardSize() const override { return 8; }
    // Cells count from 1, hence the subtraction: (7, 6) gives x = 40 + 80 * 6 = 520 and y = 36 +
    // 72 * 5 = 396. The flag is ignored.
    engine::Vec2 cellScreenPoint(const Point& cell, bool) const override {
        return kBoardOrigin + kCell * engine::Vec2(static_cast<float>(cell.x - 1), static_cast<float>(cell.y - 1));
    }
    // Inverse of cellScreenPoint(). Of the 1.5, 1 restores counting from one and 0.5 turns the
    // cast's truncation into rounding to the nearest centre: (520, 396) gives 7.5 and 6.5, so cell
    // (7, 6). Nothing is clamped, so a position off the board yields a coordinate outside 1 to 8.
    Point screenToCell(engine::Vec2 position) const override {
        const engine::Vec2 offset = (position - kBoardOrigin) / kCell;
        return Point(static_cast<int32_t>(offset.x + 1.5f), static_cast<int32_t>(offset.y + 1.5f));
    }
    float boardScale() const override { return kScale; }
    void assignCellDefaultZOrder() override { ++defaultOrders; }
    engine::Vec2 cellPosition(const Point& cell) const override { return cellScreenPoint(cell, true); }
    // Null for a cell on which the test has stood no unit, so a test that needs a sprite there
    // calls standUnit() first.
    engine::Node* cellUnitSprite(const Point& cell) const override {
        const auto found = units.find(key(cell));
        return found == units.end() ? nullptr : found->second.get();
    }
    // Records the request without touching units: cellUnitSprite() goes on returning the sprite
    // that stood there before.
    void changeCellUnit(const Point& cell, reversi::battle::player::Object*,
                        reversi::battle::player::Unit* unit) override {
        changedUnits.emplace_back(key(cell), unit);
    }
    // On and off go to separate sets, so a cell that was emphasised and then cleared is found in
    // both, and one never touched in neither.
    void setCellEmphasis(const Point& cell, bool on) override { (on ? emphasised : emphasisCleared).insert(key(cell)); }
    void setCellAura(const Point& cell, bool on) override { (on ? auraOn : auraOff).push_back(key(cell)); }
    void changeCellOrder(const Point& cell, int z) override { raised.emplace_back(key(cell), z); }
    void deployPutSkillEffect(const Point& cell, int32_t type) override { barriers.emplace_back(key(cell), type); }
    // The delay and the scheduler's time scale are noted at the call, not at the flip's end, so a
    // test sees the speed in force when the flip was asked for. The callback uses this stage,
    // which must still exist when it fires.
    void runOverTurn(const Point& cell, reversi::battle::player::Unit*, int32_t, float delay, Done done) override {
        flips.emplace_back(key(cell), delay);
        timeScales.push_back(engine::Director::instance().getScheduler().getTimeScale());
        engine::Director::instance().getScheduler().performLater(layer_.get(), delay + kFlipTime, [this, done](float) {
            // Counted before done runs, so the completion already sees its own flip among those
            // ended.
            ++flipsEnded;
            done();
        });
    }

    std::vector<engine::Node*> dockItems() const override {
        std::vector<engine::Node*> items;
        for (const auto& item : dock) items.push_back(item.get());
        return items;
    }
    // The first dock item stands for every unit, so dock must not be emptied by a test that
    // reaches this.
    engine::Node* dockItemOf(const reversi::battle::player::Unit*) const override { return dock.front().get(); }
    engine::Vec2 dockSkillPointOffset() const override { return {20, 40}; }

    // A number outside the row gives null. A defeated enemy keeps its sprite; only enemyDefeated()
    // and aliveEnemyNumbers() take the defeat into account.
    engine::Sprite* enemySprite(int32_t number) const override {
        return number >= 0 && number < static_cast<int32_t>(enemies.size()) ? enemies[number].get() : nullptr;
    }
    bool enemyDefeated(int32_t number) const override { return defeated.count(number) > 0; }
    std::vector<int32_t> aliveEnemyNumbers() const override {
        std::vector<int32_t> alive;
        for (int32_t n = 0; n < static_cast<int32_t>(enemies.size()); ++n)
            if (!defeated.count(n)) alive.push_back(n);
        return alive;
    }
    // The number is recorded at once, the completion follows after kDamagedTime. Neither step
    // defeats the enemy: that is up to the test, through defeated.
    void runEnemyDamaged(int32_t number, Done done) override {
        damaged.push_back(number);
        engine::Director::instance().getScheduler().performLater(layer_.get(), kDamagedTime, [done](float) { done(); });
    }
    void obtainEnemyHitPoint(int32_t number) override { hitPointUpdates.push_back(number); }
    void runEnemySkillAdvance(int32_t number) override { advances.push_back(number); }
    int32_t invokingEnemyNumber() const override { return 0; }

    void attachDamageToCom(int64_t damage, engine::Vec2, int32_t element, int32_t) override {
        comDamages.emplace_back(damage, element);
    }
    void attachDamageToMan(int64_t damage) override { manDamages.push_back(damage); }
    void attachRecoveryToCom(int64_t amount, engine::Vec2, int32_t) override { comRecoveries.push_back(amount); }
    void attachRecoveryToMan(int64_t amount) override { manRecoveries.push_back(amount); }
    void addMoneyValue(int64_t amount) override { money += amount; }
    void addTreasureValue(int64_t amount) override { treasures += amount; }

    // Returns the point unchanged so that positions are predictable, and logs the range. The ease
    // rate below logs 0 in the same list, which keeps the order of both kinds of draw.
    engine::Vec2 randomDamagePoint(engine::Vec2 point, int32_t range) override {
        draws.push_back(range);
        return point;
    }
    float lotAttackEffectEaseRate() override {
        draws.push_back(0);
        return 1.5f;
    }
    // A straight move replaces the orbit, and the start point and the node are ignored. The
    // arrival is part of the returned action, so it is reported only if the caller runs that
    // action.
    engine::Action* createOrbitAction(engine::Node*, engine::Vec2, engine::Vec2 to, float, float,
                                      Done arrived) override {
        return engine::Sequence::create(engine::MoveTo::create(kOrbitTime, to), engine::CallFunc::create(arrived));
    }

    const reversi::battle::compute::skill::ResultBattle* skillResult() const override { return result; }
    reversi::battle::player::Object* practicePlayer() const override { return practice; }
    const reversi::unit::MasterSkill* practiceTopUnitSkill() const override { return topSkill; }
    std::vector<reversi::battle::player::Unit*> gimmickRecoveredUnits() const override { return recovered; }
    Gimmick* gimmickPart() const override { return gimmicks; }

    // A pair brings the ordering that std::map and std::set need.
    static std::pair<int, int> key(const Point& cell) { return {cell.x, cell.y}; }

    // Set by the test and not owned: what these pointers refer to must outlive their use by the
    // views.
    const reversi::battle::compute::skill::ResultBattle* result = nullptr;
    reversi::battle::player::Object* practice = nullptr;
    const reversi::unit::MasterSkill* topSkill = nullptr;
    std::vector<reversi::battle::player::Unit*> recovered;
    Gimmick* gimmicks = nullptr;
    std::set<int32_t> defeated;

    std::vector<engine::RefPtr<engine::Sprite>> dock;
    std::vector<engine::RefPtr<engine::Sprite>> enemies;
    std::map<std::pair<int, int>, engine::RefPtr<engine::Sprite>> units;

    std::vector<int32_t> notifications;
    // Mutable because centreForKey() is const in the interface yet has to record its calls.
    mutable std::set<std::string> keys;
    std::vector<std::pair<std::pair<int, int>, reversi::battle::player::Unit*>> changedUnits;
    std::set<std::pair<int, int>> emphasised, emphasisCleared;
    std::vector<std::pair<int, int>> auraOn, auraOff;
    std::vector<std::pair<std::pair<int, int>, int>> raised;
    std::vector<std::pair<std::pair<int, int>, int32_t>> barriers;
    std::vector<std::pair<std::pair<int, int>, float>> flips;
    std::vector<float> timeScales;
    int flipsEnded = 0;
    int defaultOrders = 0;
    std::vector<int32_t> damaged, hitPointUpdates, advances;
    std::vector<std::pair<int64_t, int32_t>> comDamages;
    std::vector<int64_t> manDamages, comRecoveries, manRecoveries;
    int64_t money = 0;
    int64_t treasures = 0;
    std::vector<int32_t> draws;

private:
    engine::RefPtr<engine::Node> layer_;
};

} // namespace reversi::scene::battle::parts::testing
