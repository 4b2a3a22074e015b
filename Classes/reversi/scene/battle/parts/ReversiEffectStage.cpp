// The effect stage of the running battle scene: its board, dock, enemy, damage and status views and its model.
#include <algorithm>

#include "reversi/battle/compute/gimmick/Invocation.h"
#include "reversi/battle/compute/gimmick/action/RecoverySkillPoint.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/BaseAttack.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::parts {

namespace {

using reversi::battle::mode::Normal;
using reversi::battle::player::Object;
using reversi::battle::player::Unit;

// Answers the effects' questions about the running battle by asking the scene for its parts and
// its model on every call. Nothing is cached, so a part that appears or goes away later is
// noticed. A missing part gives a neutral result: zero, null, an empty list or no action. Where an
// effect waits on a missing cell or enemy view, its callback is called at once so that the effect
// can go on.
class ReversiEffectStage : public EffectStage {
public:
    // The scene must not be null, since the methods use the pointer unchecked;
    // createReversiEffectStage refuses null before it gets here.
    explicit ReversiEffectStage(Reversi* reversi) : reversi_(reversi) {}

    engine::Node* layer() const override { return reversi_; }
    // The number is cast without a check, so callers have to pass the value of an
    // E_CCNotification_Id.
    void notify(int32_t id) override { reversi_->simpleNotifySelf(static_cast<E_CCNotification_Id>(id)); }
    engine::Vec2 centreForKey(const std::string& key) const override {
        return reversi_->getCenterPositionForKey(key.c_str());
    }

    // The size comes from the model's board, not from the board view, so it is 0 while there is no
    // normal mode or it has no board.
    int32_t boardSize() const override {
        const auto* board = battleBoard();
        return board ? static_cast<int32_t>(board->GetSize()) : 0;
    }
    // Without a board view the result is the origin, which a caller cannot tell from a real point
    // at 0, 0.
    engine::Vec2 cellScreenPoint(const Point& cell, bool centre) const override {
        Board* board = reversi_->getPartsBoard();
        return board ? board->convertBoardPointToScreenPoint(cell, centre) : engine::Vec2{0, 0};
    }
    Point screenToCell(engine::Vec2 position) const override {
        Board* board = reversi_->getPartsBoard();
        return board ? board->convertScreenPointToBoardPoint(position) : Point();
    }
    // The fallback is 1 and not 0, so that multiplying or dividing by the scale leaves a size
    // unchanged.
    float boardScale() const override {
        Board* board = reversi_->getPartsBoard();
        return board ? board->getContentScaleFactor() : 1.0f;
    }
    void assignCellDefaultZOrder() override {
        if (Board* board = reversi_->getPartsBoard()) board->assignCellDefaultZOrder();
    }

    engine::Vec2 cellPosition(const Point& cell) const override { return cellScreenPoint(cell, true); }
    // Null when the cell has no view, so callers have to check before they use the sprite.
    engine::Node* cellUnitSprite(const Point& cell) const override {
        Cell* view = cellView(cell);
        return view ? view->getUnitSprite() : nullptr;
    }
    void changeCellUnit(const Point& cell, Object* owner, Unit* unit) override {
        if (Cell* view = cellView(cell)) view->changeUnitSprite(owner, unit);
    }
    // Has no effect on a cell without a view, like the other cell setters, which all resolve the
    // cell through cellView.
    void setCellEmphasis(const Point& cell, bool on) override {
        Cell* view = cellView(cell);
        if (!view) return;
        if (on)
            view->invokeEffectEmphasis();
        else
            view->disapperEffectEmphasis();
    }
    void setCellAura(const Point& cell, bool on) override {
        Cell* view = cellView(cell);
        if (!view) return;
        if (on)
            view->attachAuraAnimation();
        else
            view->detachAuraAnimation(nullptr);
    }
    void changeCellOrder(const Point& cell, int z) override {
        if (Cell* view = cellView(cell)) view->changeOrder(z);
    }
    // The type is converted to unsigned, so it must not be negative: -1 would reach the cell as
    // 4294967295.
    void deployPutSkillEffect(const Point& cell, int32_t type) override {
        if (Cell* view = cellView(cell)) view->deployPutSkillEffect(static_cast<unsigned>(type));
    }
    void runOverTurn(const Point& cell, Unit* unit, int32_t type, float delay, Done done) override {
        Cell* view = cellView(cell);
        // With no cell to turn over, the callback still has to run, or whoever waits for the turn
        // would never continue.
        if (!view) {
            done();
            return;
        }
        // The cell reports its end with a node and a data pointer; the lambda drops both and calls
        // the plain callback, of which it holds its own copy.
        view->runOverTurnAnimation(
            unit, static_cast<Cell::E_Over_Turn_Type>(type), delay, [done](engine::Node*, void*) { done(); }, nullptr);
    }

    // Copies the sprites into a list of their base type, because a vector of Sprite pointers does
    // not convert to one of Node pointers. The entries are plain pointers and keep no sprite
    // alive.
    std::vector<engine::Node*> dockItems() const override {
        std::vector<engine::Node*> items;
        if (Dock* dock = reversi_->getPartsDock())
            for (engine::Sprite* item : dock->getDockItemList()) items.push_back(item);
        return items;
    }
    // A null unit gives null without asking the dock, so a caller may pass a unit that was never
    // set.
    engine::Node* dockItemOf(const Unit* unit) const override {
        Dock* dock = reversi_->getPartsDock();
        return dock && unit ? dock->getUnit(unit) : nullptr;
    }
    engine::Vec2 dockSkillPointOffset() const override { return Dock::POSITION_DIFF_BETWEEN_UNIT_AND_SP; }

    engine::Sprite* enemySprite(int32_t number) const override {
        Enemy* view = enemyView(number);
        return view ? view->getEnemySprite() : nullptr;
    }
    // An enemy without a view counts as defeated, so an effect does not pick a target that cannot
    // be shown.
    bool enemyDefeated(int32_t number) const override {
        Enemy* view = enemyView(number);
        return !view || view->isDead();
    }
    // The numbers are the group numbers from the enemies' model objects, in the order the enemies
    // part lists its views. A view that has no model object yet is left out.
    std::vector<int32_t> aliveEnemyNumbers() const override {
        std::vector<int32_t> numbers;
        Enemies* enemies = reversi_->getPartsEnemies();
        if (!enemies) return numbers;
        for (Enemy* view : enemies->getAliveEnemies())
            if (view && view->getEnemyObject())
                numbers.push_back(static_cast<int32_t>(view->getEnemyObject()->GetNumberOfGroup()));
        return numbers;
    }
    void runEnemyDamaged(int32_t number, Done done) override {
        Enemy* view = enemyView(number);
        // As with runOverTurn, a missing view completes immediately instead of leaving the caller
        // waiting.
        if (!view) {
            done();
            return;
        }
        view->runDamagedActionBySkill(std::move(done));
    }
    void obtainEnemyHitPoint(int32_t number) override {
        if (Enemy* view = enemyView(number)) view->obtainHitPoint();
    }
    void runEnemySkillAdvance(int32_t number) override {
        if (Enemy* view = enemyView(number)) view->runEnemySkillAdvanceAnimation();
    }
    // Reads the group number of the computer player from the model. Each link of the chain may be
    // missing, and 0 is then returned in place of a group number.
    int32_t invokingEnemyNumber() const override {
        auto* manage = reversi_->getManage();
        const Object* com = manage && manage->GetPlayerManage() ? manage->GetPlayerManage()->GetComPlayer() : nullptr;
        return com ? static_cast<int32_t>(com->GetNumberOfGroup()) : 0;
    }

    // The damage view takes an int, so the 64-bit amount has to fit one, at most 2147483647 where
    // int has 32 bits. The same limit holds for the three methods that follow.
    void attachDamageToCom(int64_t damage, engine::Vec2 position, int32_t element, int32_t deadLock) override {
        if (Damage* view = reversi_->getPartsDamage())
            view->attachDamageToCom(static_cast<int>(damage), position, element, deadLock);
    }
    void attachDamageToMan(int64_t damage) override {
        if (Damage* view = reversi_->getPartsDamage()) view->attachDamageToMan(static_cast<int>(damage));
    }
    void attachRecoveryToCom(int64_t amount, engine::Vec2 position, int32_t value) override {
        if (Damage* view = reversi_->getPartsDamage())
            view->attachRecoveryToCom(static_cast<int>(amount), position, value);
    }
    void attachRecoveryToMan(int64_t amount) override {
        if (Damage* view = reversi_->getPartsDamage()) view->attachRecoveryToMan(static_cast<int>(amount));
    }
    // The status view takes an unsigned amount, so only zero or more makes sense here; a negative
    // one would wrap to a huge gain. addTreasureValue has the same precondition.
    void addMoneyValue(int64_t amount) override {
        if (Battle* status = reversi_->getPartsBattle()) status->addMoneyValue(static_cast<unsigned>(amount));
    }
    void addTreasureValue(int64_t amount) override {
        if (Battle* status = reversi_->getPartsBattle()) status->addTreasureValue(static_cast<unsigned>(amount));
    }

    engine::Vec2 randomDamagePoint(engine::Vec2 point, int32_t range) override {
        return BaseAttack::getRandomDamagePoint(point, range);
    }
    float lotAttackEffectEaseRate() override { return BaseAttack::lotAttackEffectEaseRate(); }
    // Only adapts the callback: the orbit itself is built by BaseAttack, and the lambda keeps a
    // copy of arrived until the action reaches its end.
    engine::Action* createOrbitAction(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float rateX, float rateY,
                                      Done arrived) override {
        return BaseAttack::createAttackEffectOrbitAction(
            node, from, to, rateX, rateY, [arrived](engine::Node*, void*) { arrived(); }, nullptr);
    }

    // The mode hands out its computes by a base type, so the cast checks that this one really is
    // the skill unit's. A null compute passes through the cast as null. The result still belongs
    // to the compute, so callers should not hold on to it.
    const reversi::battle::compute::skill::ResultBattle* skillResult() const override {
        Normal* normal = reversi_->getNormalMode();
        const auto* compute =
            normal ? dynamic_cast<const reversi::battle::compute::skill::Unit*>(normal->GetCompute(Normal::SkillUnit))
                   : nullptr;
        return compute ? compute->GetResult() : nullptr;
    }
    Object* practicePlayer() const override {
        Normal* normal = reversi_->getNormalMode();
        return normal ? normal->GetPracticePlayer() : nullptr;
    }
    // Follows practising player, deck, top unit and skill in turn, and any missing link gives
    // null. An empty deck is covered by the check on the top unit.
    const reversi::unit::MasterSkill* practiceTopUnitSkill() const override {
        const Object* practice = practicePlayer();
        const Unit* top = practice && practice->GetDeck() ? practice->GetDeck()->TopStackUnitList() : nullptr;
        return top ? top->GetSkill() : nullptr;
    }
    // Goes from the gimmick invocation to its result and keeps it only if it is a skill point
    // recovery. After a gimmick with another kind of result the second cast gives null and the
    // list stays empty.
    std::vector<Unit*> gimmickRecoveredUnits() const override {
        std::vector<Unit*> units;
        Normal* normal = reversi_->getNormalMode();
        const auto* invocation = normal ? dynamic_cast<const reversi::battle::compute::gimmick::Invocation*>(
                                              normal->GetCompute(Normal::GimmickInvocation))
                                        : nullptr;
        const auto* result =
            invocation
                ? dynamic_cast<const reversi::battle::compute::gimmick::action::RecoverySkillPoint::ResultAction*>(
                      invocation->GetResult())
                : nullptr;
        if (result)
            for (const auto& [value, unit] : result->units) units.push_back(unit);
        return units;
    }
    Gimmick* gimmickPart() const override { return reversi_->getPartsGimmick(); }

private:
    // This is the model's board, which knows size and indices; the Board used elsewhere in this
    // class is the view that draws it.
    const reversi::battle::board::Board* battleBoard() const {
        Normal* normal = reversi_->getNormalMode();
        return normal ? normal->GetBoard() : nullptr;
    }
    // The single way from a board point to its cell view. It needs both boards, since the model
    // turns the point into an index and the view finds the node by that index. The test for an
    // empty point comes before the conversion, so such a point is never turned into an index.
    Cell* cellView(const Point& cell) const {
        Board* board = reversi_->getPartsBoard();
        const auto* model = battleBoard();
        return board && model && !cell.HasEmpty() ? board->getCellNode(model->GetIndexFromPoint(cell)) : nullptr;
    }
    // Null when there is no enemies part or it finds no enemy for the number; the enemy methods
    // above all handle that case.
    Enemy* enemyView(int32_t number) const {
        Enemies* enemies = reversi_->getPartsEnemies();
        return enemies ? enemies->find(number) : nullptr;
    }

    Reversi* reversi_; // not owned: the scene owns the parts that own this stage
};

} // namespace

// The class is local to this file, so other code can obtain the stage only through this function
// and sees it as an EffectStage. A null scene gives a null stage.
std::shared_ptr<EffectStage> createReversiEffectStage(Reversi* reversi) {
    if (!reversi) return nullptr;
    return std::make_shared<ReversiEffectStage>(reversi);
}

} // namespace reversi::scene::battle::parts
