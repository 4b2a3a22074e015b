#pragma once
// One step of a battle's computation. A mode keeps one instance per compute id and runs it as Destroy, Init,
// Exec; the compute owns its input and its result from Init until the next Destroy, and the battle scene reads
// the result in between. Every attack compute shares the guts rule kept here: a player with a live guts effect
// that an attack of the run killed comes back with 1 hit point once all attacks are done.
#include "reversi/battle/compute/ResultData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::battle::board {
class Board;
}

namespace reversi::battle::compute {

class AbstractCompute {
public:
    using Board = board::Board;
    using Object = player::Object;

    // The input of one run; the computes that take one derive their own.
    class Option {
    public:
        virtual ~Option() = default;
    };

    AbstractCompute() = default;
    AbstractCompute(const AbstractCompute&) = delete;
    AbstractCompute& operator=(const AbstractCompute&) = delete;
    virtual ~AbstractCompute();

    // A new, empty result of the compute's own result type.
    virtual std::unique_ptr<ResultData> CreateResult() = 0;
    // Keeps the board and both players, takes the option and makes a fresh result. False (the option dropped)
    // when any of the three is missing or no result could be made. Overrides call this first.
    virtual bool Init(Board* board, Object* practice, Object* target, std::unique_ptr<Option> option = nullptr);
    // Drops the result and the option.
    virtual void Destroy();
    virtual void Exec() = 0;

    // A damage value never falls below 1; only the low 32 bits of a larger one count.
    static uint32_t CorrectMinimumDamage(long long value);

    // Guts. Called before an attack computes its damage against `player`.
    void CheckGutsAction(Object* player);
    bool HasGutsPlayer(const Object* player) const;
    // After every attack of the run: each dead candidate is revived to 1 hit point.
    void ExecGutsAction();
    std::vector<Object*> GetInvocationGutsPlayer() const { return invokedGutsPlayers; }

    Board* GetBoard() const { return board; }
    Object* GetPracticePlayer() const { return practicePlayer; }
    Object* GetTargetPlayer() const { return targetPlayer; }
    const Option* GetOption() const { return option.get(); }
    ResultData* GetResultData() const { return result.get(); }
    // The tutorial battle deals no random amplitude; set by the mode, kept over runs.
    void SetTutorial(bool on) { tutorial = on; }
    bool IsTutorial() const { return tutorial; }

protected:
    // The result as the subclass's own type; null when there is none or it is of another type.
    template <class Result>
    Result* ResultAs() const {
        return dynamic_cast<Result*>(result.get());
    }

    Board* board = nullptr;           // not owned
    Object* practicePlayer = nullptr; // not owned
    Object* targetPlayer = nullptr;   // not owned
    std::unique_ptr<Option> option;
    std::unique_ptr<ResultData> result;
    std::vector<Object*> gutsCandidates;     // not owned
    std::vector<Object*> invokedGutsPlayers; // not owned
    bool tutorial = false;
};

} // namespace reversi::battle::compute
