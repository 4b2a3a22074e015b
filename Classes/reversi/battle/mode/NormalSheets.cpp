// The normal mode's sheet and floor changes.
#include "reversi/battle/compute/gimmick/CommencementPopup.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/quest/rule/ControllerSingleton.h"

namespace reversi::battle::mode {

namespace {
using E_Player_Id = player::Object::E_Player_Id;
using E_Rule_Id = quest::rule::E_Rule_Id;
// Which effects end with what (the continuous types of the effect managers).
constexpr uint32_t kEndsWithSheet = 2;
constexpr uint32_t kEndsWithFloor = 3;

// Empties both gimmick controllers. BoardChange and FloorChange call it before ChangeSheet, since
// afterwards it would wipe the gimmicks of the new sheet.
void ClearLiveGimmicks() {
    gimmick::data::ControllerSingleton::GetInstance()->Destroy();
    gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
}
} // namespace

// Shared last step of both changes: passes floor and pattern to the board, lets it lay the sheet
// for the given side, then takes the resulting configuration back into the mode.
bool Normal::ChangeSheet(E_State side) {
    board->GetConfig().floor = floor;
    board->GetConfig().patternId = patternId;
    const bool changed = board->BoardChange(side);
    // The list is replaced by what the board returns, and only after a successful change, so a
    // failed one uses up no treasures.
    if (changed) treasures = board->SetGimmickTreasure(treasures);
    config = board->GetConfig();
    return changed;
}

bool Normal::BoardChange(const ChangeConfig& /*unused*/) {
    ClearLiveGimmicks();
    const Object* man = participants->GetManPlayer();
    const Object* com = participants->GetComPlayer();
    // An all-colour enemy emptied the board, so it lays the next sheet's first disc.
    const E_State side = com && com->HasAllColor() ? com->GetState() : man->GetState();
    ClearGroupChoices(GetPracticePlayer());
    // Has to come before ChangeSheet, which replaces the discs being counted.
    CumulationCellCount();
    const bool changed = ChangeSheet(side);
    SetRuleCommonData();
    NotifyBoard();
    effect::ManageProcessor::CheckContinue(kEndsWithSheet, board->GetCurrentState());
    RunTurnPopup();
    RunNormalCompute(TurnChangeCompute, nullptr);
    ResetChangeConfig();
    return changed;
}

bool Normal::FloorChange(const ChangeConfig& change) {
    Object* acting = GetPracticePlayer();
    Object* target = GetTargetPlayer();
    // Totals gathered on the old floor are dropped here, before the hierarchies are popped and
    // these pointers may no longer name the current players.
    if (acting && acting->GetGroup()) acting->GetGroup()->ResetCumulationCellCount();
    if (target && target->GetGroup()) target->GetGroup()->ResetCumulationCellCount();

    const quest::rule::ControllerSingleton* rules = quest::rule::ControllerSingleton::GetInstance();
    // A side moves to its next hierarchy only if its hit point rule was met and one remains. Its
    // new main player's leader skills are queued now but run later; a side that stays queues none.
    if (rules->HasViolation(E_Rule_Id::LoseHitPoint) && !participants->HasEmptyHierarchy(E_Player_Id::Man)) {
        participants->PopHierarchy(E_Player_Id::Man);
        participants->SetMainPlayer(E_Player_Id::Man);
        CreateRunLeaderSkillQueue(participants->GetManPlayer(), participants->GetComPlayer());
    }
    if (rules->HasViolation(E_Rule_Id::WinHitPoint) && !participants->HasEmptyHierarchy(E_Player_Id::Com)) {
        participants->PopHierarchy(E_Player_Id::Com);
        participants->SetMainPlayer(E_Player_Id::Com);
        CreateRunLeaderSkillQueue(participants->GetComPlayer(), participants->GetManPlayer());
    }
    participants->SetMainPlayer(E_Player_Id::Man);
    participants->SetMainPlayer(E_Player_Id::Com);
    if (player::Group* men = participants->GetManGroup()) {
        for (uint32_t i = 0; i < men->GetCount(); ++i) men->GetPlayer(i)->ResetActionParamator();
    }
    if (Object* com = participants->GetComPlayer()) com->ResetActionParamator();
    participants->SetPlayerStateMap();

    // Read again, because the steps above may have put another player in charge.
    acting = GetPracticePlayer();
    player::Group* actingGroup = acting ? acting->GetGroup() : nullptr;
    // Three outcomes: next player and a counted turn, a counted turn only, or, for the remaining
    // values, next player only. The turn goes to the group fetched above, before the player moves
    // on.
    if (change.turnHandling == NextPlayerAndTurn) {
        NextMovablePlayer(acting);
        if (actingGroup) actingGroup->AddTurn();
    } else if (change.turnHandling == TurnOnly) {
        if (actingGroup) actingGroup->AddTurn();
    } else {
        NextMovablePlayer(acting);
    }

    // Raised before the treasures are drawn and before ChangeSheet copies it to the board, so both
    // use the new number: leaving floor 1 draws the treasures of floor 2.
    ++floor;
    treasures = stage.CreateRandomTreasureList(floor);
    ClearLiveGimmicks();
    // GetDistributeGimmickList reads the results of these two computes, so they are reset together
    // with the old floor's gimmicks.
    if (Compute* commencement = GetCompute(GimmickCommencementPopup)) commencement->Destroy();
    if (Compute* popup = GetCompute(GimmickTurnPopup)) popup->Destroy();
    ClearGroupChoices(GetPracticePlayer());

    const bool changed = ChangeSheet(participants->GetManPlayer()->GetState());
    SetRuleCommonData();
    // Runs after ChangeSheet so that the queued leader skills act on the new floor's board, and
    // before NotifyBoard so that the notice follows their effects.
    RunLeaderSkillAllQueue();
    NotifyBoard();
    effect::ManageProcessor::CheckContinue(kEndsWithFloor, board->GetCurrentState());

    auto option = std::make_unique<compute::gimmick::CommencementPopup::Option>();
    option->floorGimmicks = FloorGimmicks();
    RunNormalCompute(GimmickCommencementPopup, std::move(option));
    RunNormalCompute(TurnChangeCompute, nullptr);
    ResetChangeConfig();
    return changed;
}

} // namespace reversi::battle::mode
