#pragma once
// Sets a gimmick off: runs the action of the gimmick's type for the player whose move set it off. The result is
// the action's own.
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

#include <memory>

namespace reversi::battle::compute::gimmick {

class Invocation : public AbstractCompute {
public:
    using GimmickSource = reversi::battle::gimmick::data::GimmickSource;
    using Unit = player::Unit;

    class Option : public AbstractCompute::Option {
    public:
        GimmickSource* gimmick = nullptr; // not owned
        Unit* unit = nullptr;             // not owned: the unit that set the gimmick off; its immunities count
    };

    Invocation() = default;
    ~Invocation() override;

    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultData>(); }
    // The base's Init, then the action of the option's gimmick; false without an invocation option, or for a
    // gimmick type without an action.
    bool Init(Board* board, Object* practice, Object* target, std::unique_ptr<AbstractCompute::Option> option) override;
    // Drops the base's option and result (the action's result is the output) and makes the gimmick's action.
    bool InitAction(GimmickSource* source, Object* practice, Object* target, Unit* unit, Board* battleBoard);
    void Exec() override;
    void Destroy() override;
    // The action's result, to be read as the action's own result type; null before InitAction.
    action::AbstractAction::ResultAction* GetResult() const { return action ? action->GetResult() : nullptr; }

    // A new action of that gimmick type; null for a type without one.
    static std::unique_ptr<action::AbstractAction> CreateAction(uint32_t gimmickType);

private:
    GimmickSource* gimmick = nullptr; // not owned
    std::unique_ptr<action::AbstractAction> action;
};

} // namespace reversi::battle::compute::gimmick
