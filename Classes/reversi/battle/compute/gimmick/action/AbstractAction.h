#pragma once
// What a gimmick does when a move sets it off. An action takes the gimmick, the player who set it off and takes
// its effect, the other player and the unit whose immunities count; a unit immune to the gimmick leaves an
// anti-invocation entry at the gimmick's square instead.
#include "reversi/console/board/cell/Point.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace reversi::battle::board {
class Board;
}
namespace reversi::battle::gimmick::data {
class GimmickSource;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::battle::compute::gimmick::action {

class AbstractAction {
public:
    using GimmickSource = reversi::battle::gimmick::data::GimmickSource;
    using Object = player::Object;
    using Unit = player::Unit;
    using Point = console::board::cell::Point;

    // The immunity effect types a unit holds against the gimmicks.
    enum E_Immunity : uint32_t {
        ImmunityDamageFloor = 1000000, // of the effect's element
        ImmunityWarp = 1000001,
        ImmunityPoison = 1000002,
        ImmunityBomb = 1000003,
        ImmunityBind = 1000004,
        ImmunityOil = 1000005,
        ImmunityObstacle = 1000006,
        ImmunityBarrier = 1000007, // read by the attacks, not by the gimmicks
    };
    // `value_reference_type` of the gimmick masters.
    enum E_Value_Reference : uint32_t { ValueFixed = 1, ValueRelative = 2 };

    // What the action did, for the gimmick views.
    class ResultAction {
    public:
        ResultAction() = default;
        ResultAction(const ResultAction&) = default;
        ResultAction& operator=(const ResultAction&) = default;
        virtual ~ResultAction() = default;

        // An immunity blocked the action on that square.
        bool HasAntiInvokation(const Point& square) const;

        GimmickSource* gimmick = nullptr; // not owned
        Point point;
        std::vector<Object*> players; // not owned
        // By square text: the effect types that blocked the action there.
        std::map<std::string, std::vector<uint32_t>> antiInvocations;
    };

    AbstractAction() = default;
    AbstractAction(const AbstractAction&) = delete;
    AbstractAction& operator=(const AbstractAction&) = delete;
    virtual std::unique_ptr<ResultAction> CreateResult() const = 0;
    virtual ~AbstractAction() = default;
    // Keeps the four; false without the gimmick or either player. Makes the result at the gimmick's square.
    virtual bool Init(GimmickSource* source, Object* practice, Object* target, Unit* immuneUnit);
    virtual void Destroy() { result.reset(); }
    virtual void Exec() = 0;
    virtual ResultAction* GetResult() const { return result.get(); }

    // The actions that reach the board get it before Init.
    void SetBoard(board::Board* battleBoard) { board = battleBoard; }

protected:
    // The gimmick's amount: its value when fixed, float(base) / 1000 x float(value) when relative, else 0.
    uint32_t AmountOf(int64_t relativeBase) const;
    uint32_t AmountOf(int64_t relativeBase, uint32_t referenceType) const;
    // True, writing the entry at the gimmick's square, when the unit holds that live immunity.
    bool Blocks(uint32_t immunity);
    void WriteAntiInvocation(uint32_t effectType);
    // `amount` capped so that it leaves the player at least 1 hit point; `atLeastEqual` caps an amount equal to
    // the hit points too.
    static uint32_t SparingAmount(const Object& player, uint32_t amount, bool atLeastEqual);
    // Takes the amount from the player's hit points; a player it kills is defeated by itself.
    void Hurt(Object& player, uint32_t amount);

    template <class Result>
    Result* ResultAs() const {
        return static_cast<Result*>(result.get());
    }

    GimmickSource* gimmick = nullptr; // not owned
    Object* practicePlayer = nullptr; // not owned
    Object* targetPlayer = nullptr;   // not owned
    Unit* unit = nullptr;             // not owned
    board::Board* board = nullptr;    // not owned
    std::unique_ptr<ResultAction> result;
};

} // namespace reversi::battle::compute::gimmick::action
