/*
 * Chooses the action class for a gimmick's type and drives it through its life. Init checks the
 * option and passes its gimmick and unit to InitAction, which clears the former state, creates the
 * action, gives it the board and initialises it. Exec then runs it, and GetResult reads the
 * action's result until Destroy or a new InitAction drops it.
 */
#include "reversi/battle/compute/gimmick/Invocation.h"

#include "reversi/battle/compute/gimmick/action/Bind.h"
#include "reversi/battle/compute/gimmick/action/Bomb.h"
#include "reversi/battle/compute/gimmick/action/Damage.h"
#include "reversi/battle/compute/gimmick/action/DamageFloor.h"
#include "reversi/battle/compute/gimmick/action/Fall.h"
#include "reversi/battle/compute/gimmick/action/Obstacle.h"
#include "reversi/battle/compute/gimmick/action/Oil.h"
#include "reversi/battle/compute/gimmick/action/Poison.h"
#include "reversi/battle/compute/gimmick/action/RecoveryHitPoint.h"
#include "reversi/battle/compute/gimmick/action/RecoverySkillPoint.h"
#include "reversi/battle/compute/gimmick/action/RecoveryTechnicPoint.h"
#include "reversi/battle/compute/gimmick/action/Treasure.h"
#include "reversi/battle/compute/gimmick/action/Warp.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"

namespace reversi::battle::compute::gimmick {

using namespace battle::gimmick; // the gimmick types

Invocation::~Invocation() = default;

std::unique_ptr<action::AbstractAction> Invocation::CreateAction(uint32_t gimmickType) {
    // A type without a case gives null, which makes InitAction return false and Exec do nothing,
    // so a new gimmick type needs its case here.
    switch (gimmickType) {
    case GimmickDamage: return std::make_unique<action::Damage>();
    case GimmickFall: return std::make_unique<action::Fall>();
    case GimmickHitPointRecovery: return std::make_unique<action::RecoveryHitPoint>();
    case GimmickSkillPointRecovery: return std::make_unique<action::RecoverySkillPoint>();
    case GimmickObstacle: return std::make_unique<action::Obstacle>();
    case GimmickTreasure: return std::make_unique<action::Treasure>();
    case GimmickBomb: return std::make_unique<action::Bomb>();
    case GimmickPoison: return std::make_unique<action::Poison>();
    case GimmickBind: return std::make_unique<action::Bind>();
    case GimmickWarp: return std::make_unique<action::Warp>();
    case GimmickOil: return std::make_unique<action::Oil>();
    case GimmickDamageFloor: return std::make_unique<action::DamageFloor>();
    case GimmickTechnicPointRecovery: return std::make_unique<action::RecoveryTechnicPoint>();
    default: return nullptr;
    }
}

bool Invocation::Init(Board* battleBoard, Object* practice, Object* target,
                      std::unique_ptr<AbstractCompute::Option> given) {
    // The base takes over the option here, so the option is read back through GetOption
    // afterwards.
    if (!AbstractCompute::Init(battleBoard, practice, target, std::move(given))) return false;
    const auto* invocation = dynamic_cast<const Option*>(GetOption());
    if (!invocation) return false;
    // Both pointers are copied out first, because InitAction drops the option that holds them.
    GimmickSource* source = invocation->gimmick;
    Unit* setOff = invocation->unit;
    return InitAction(source, practice, target, setOff, battleBoard);
}

bool Invocation::InitAction(GimmickSource* source, Object* practice, Object* target, Unit* setOff, Board* battleBoard) {
    // Clears the action of an earlier call too, so one object can set off several gimmicks in
    // turn.
    Destroy();
    gimmick = source;
    if (!gimmick) return false;
    action = CreateAction(gimmick->GetGimmickType());
    if (!action) return false;
    // Must come before Init, since an action that reaches the board may need it there.
    action->SetBoard(battleBoard);
    return action->Init(gimmick, practice, target, setOff);
}

void Invocation::Exec() {
    // AbstractAction::Init makes the result only after its checks pass, so an action it turned
    // down has none and is not run.
    if (action && action->GetResult()) action->Exec();
}

void Invocation::Destroy() {
    AbstractCompute::Destroy();
    // The action's result goes with it, so pointers taken from GetResult end here.
    if (action) action->Destroy();
    action.reset();
}

} // namespace reversi::battle::compute::gimmick
