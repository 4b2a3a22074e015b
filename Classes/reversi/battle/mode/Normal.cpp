/*
 * Runs the main battle: Init makes the board, registers the computes and, for a new battle, draws
 * the treasures and the first layout; Boot then lays that sheet or restores a saved one, and sets
 * up the rules. After that the turn methods follow one path: LeaveTurn while the board still names
 * the old side, the board's own change, then EnterTurn for the new side. The floor, the config and
 * the pattern bag are shared state, which GetSaveState and RestoreSaveState carry across an
 * interruption.
 */
#include "reversi/battle/mode/Normal.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/compute/battle/CellFlipDuring.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/compute/floor/FloorChange.h"
#include "reversi/battle/compute/gimmick/CommencementPopup.h"
#include "reversi/battle/compute/gimmick/Invocation.h"
#include "reversi/battle/compute/gimmick/TurnPopup.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/compute/turn/TurnChange.h"
#include "reversi/battle/compute/turn/TurnEnd.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/mode/RuleAnswers.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/quest/rule/board/SheetChange.h"
#include "reversi/quest/rule/board/Turn.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <stdexcept>

namespace reversi::battle::mode {

namespace {
using E_Player_Id = player::Object::E_Player_Id;
using EffectData = effect::data::master::EffectData;
using RuleController = quest::rule::ControllerSingleton;
using E_Rule_Id = quest::rule::E_Rule_Id;
} // namespace

Normal::Normal(const Stage& playedStage, player::Manage* playerManage)
    : AbstractMode(playedStage, playerManage), floor(playedStage.floor) {}

Normal::~Normal() = default;

std::unique_ptr<AbstractMode::Board> Normal::CreateBoard() const { return std::make_unique<Board>(); }

// Without a save set this is a new battle; Init and Boot both ask here, so they take the same
// branch as long as the flag stays as it is between them.
bool Normal::Resuming() {
    const save::Battle* battle = save::ControllerSingleton::GetInstance()->GetBattle();
    return battle && battle->restoreFlag;
}

void Normal::RegisterComputes() {
    Register(CellFlipDuring, std::make_unique<compute::battle::CellFlipDuring>());
    Register(CellFlipFinish, std::make_unique<compute::battle::CellFlipFinish>());
    Register(SkillUnit, std::make_unique<compute::skill::Unit>());
    Register(SkillLeader, std::make_unique<compute::skill::Leader>());
    Register(TurnChangeCompute, std::make_unique<compute::turn::TurnChange>());
    Register(TurnEnd, std::make_unique<compute::turn::TurnEnd>());
    Register(GimmickInvocation, std::make_unique<compute::gimmick::Invocation>());
    Register(GimmickTurnPopup, std::make_unique<compute::gimmick::TurnPopup>());
    Register(GimmickCommencementPopup, std::make_unique<compute::gimmick::CommencementPopup>());
    Register(FloorChangeCompute, std::make_unique<compute::floor::FloorChange>());
}

bool Normal::HasLayoutsForEveryFloor() const {
    const auto& floors = stage.stageStart.vFloorMap;
    // The larger of the two keeps the current floor in the check even if it lies past the stage's
    // maximum: floor 2 of 5 checks 2 to 5, floor 3 of 1 checks 3 alone.
    const unsigned last = std::max(floor, static_cast<unsigned>(stage.mStageMain.getFloorMax()));
    for (unsigned reached = floor; reached <= last; ++reached) {
        const auto found = floors.find(reached);
        if (found == floors.end() || found->second.getBoardMax() == 0) return false;
    }
    return true;
}

bool Normal::Init(bool manFirst) {
    // The stage start comes from the server: a floor it leaves out would have no sheet to change to.
    if (!HasLayoutsForEveryFloor()) return false;
    if (!AbstractMode::Init()) return false;
    RegisterComputes();
    // A resume skips the draws and the leader skills, so treasures and config keep what they held
    // before this call, such as the values RestoreSaveState copied in.
    if (!Resuming()) {
        treasures = stage.CreateRandomTreasureList(floor);
        Object* man = participants->GetManPlayer();
        Object* com = participants->GetComPlayer();
        // Man's leader skills are queued before the computer's; the second argument is the
        // opponent they are aimed at.
        CreateRunLeaderSkillQueue(man, com);
        CreateRunLeaderSkillQueue(com, man);
        config.floor = floor;
        config.patternId = LotPatternID(floor);
        config.manFirst = manFirst;
    }
    // GetConfig is written through here, and Boot reads the same config back when it lays the
    // sheet.
    board->GetConfig() = config;
    return true;
}

bool Normal::Boot() {
    const bool resuming = Resuming();
    // The sheet has to be laid before either branch, since both put obstacles, treasures or saved
    // squares onto it.
    if (!board->Init(stage, board->GetConfig())) return false;
    if (!resuming) {
        board->SetGimmickObstacle();
        // The board hands back a new list that replaces the drawn one, so the member holds what is
        // left after this sheet.
        treasures = board->SetGimmickTreasure(treasures);
    } else if (!LoadFromInterruption()) {
        // A battle restored by halves would play on without its obstacles or units.
        return false;
    }

    auto sheetChange = std::make_unique<quest::rule::board::SheetChange>();
    sheetChange->SetLimit(stage.mStageMain.getRestrictionBoardPatternNum());
    RuleController::GetInstance()->Add(std::move(sheetChange));
    RuleController::GetInstance()->Add(std::make_unique<quest::rule::board::Turn>());
    RuleController::GetInstance()->SetQuestions(std::make_shared<RuleAnswers>());
    SetRuleCommonData();

    floorMax = stage.mStageMain.getFloorMax();
    NotifyBoard();
    // A resumed battle stops here: the opening popup, the queued leader skills and the man group's
    // setup belong to the start of a battle and must not run a second time.
    if (resuming) return true;

    auto option = std::make_unique<compute::gimmick::CommencementPopup::Option>();
    option->floorGimmicks = FloorGimmicks();
    RunNormalCompute(GimmickCommencementPopup, std::move(option));
    RunLeaderSkillAllQueue();
    if (auto* group = participants->GetManGroup()) group->InitGroupPlayer(true);
    return true;
}

void Normal::Destroy() { leaderSkillQueue.clear(); }

int Normal::CheckMovable(Object* player) {
    const int found = CheckChoice(player);
    // CheckChoice gives 0 for nothing chosen, 1 for a forced pass and -1 when a square is chosen,
    // so only -1 goes on to the cases below.
    if (found >= 0) return found;
    // A player on auto-pilot plays its choice at once, even while the others wait for a synchro beat.
    if (!player->IsCom() && !player->HasAutoPilot() && synchroBeat) return ChosenForSynchro;
    // The measure of a player on auto-pilot keeps running: its time-out is what ended its turn.
    if (player->IsCom() || !player->HasAutoPilot()) player->GetTechnicManage()->StopMeasureThinkTime();
    return Chosen;
}

// ---- turns ----------------------------------------------------------------------------------------------

void Normal::ClearGroupChoices(Object* player) {
    if (!player || !player->GetGroup()) return;
    player::Group* group = player->GetGroup();
    group->InitComboManage();
    group->InitTechnicManage();
    group->InitSelectPoint();
    group->InitSynchroPoint();
}

void Normal::NotifyBoard() const {
    // The effects are told which board is current. Boot, TurnSelect and EnterTurn call this so
    // that what they run next sees the board as it now stands.
    effect::Manage::Environment environment;
    environment.board = board.get();
    effect::ManageProcessor::NotifyEnvironment(environment);
}

std::vector<lib::orm::VFloorGimmick> Normal::FloorGimmicks() const {
    return stage.stageStart.GetVFloorGimmickList(floor);
}

void Normal::RunTurnPopup() {
    // The old result goes first, ahead of the check for the computer, so a computer's turn leaves
    // no popup from the turn before.
    if (Compute* popup = GetCompute(GimmickTurnPopup)) popup->Destroy();
    Object* acting = GetPracticePlayer();
    if (!acting || acting->IsCom()) return;
    auto option = std::make_unique<compute::gimmick::CommencementPopup::Option>();
    option->floorGimmicks = FloorGimmicks();
    RunNormalCompute(GimmickTurnPopup, std::move(option));
}

void Normal::SetRuleCommonData() const {
    RuleController::GetInstance()->SetCommonData(participants->GetManPlayer(), participants->GetComPlayer(),
                                                 board.get());
}

// Must run before the board changes sides: the gimmicks' turn progress is booked for the side that
// GetCurrentState still names, the one that is leaving.
void Normal::LeaveTurn(Object* acting) {
    if (acting) acting->GetEffectManage()->RemoveByEffectType(EffectData::FirstMove);
    gimmick::data::ControllerSingleton::GetInstance()->TurnProgress(board->GetCurrentState());
}

// Expects the board to have changed already, so the practice player found here is the one about to
// move. Its group gets a fresh movable sequence number and empty choices before the popup and the
// turn-change compute run; the result is that of the compute.
bool Normal::EnterTurn() {
    NotifyBoard();
    effect::ManageProcessor::CheckDigestion(board->GetCurrentState());
    if (Object* next = GetPracticePlayer(); next && next->GetGroup()) {
        next->GetGroup()->AssignNowMovableSequenceNumber();
        next->GetGroup()->InitSelectPoint();
        next->GetGroup()->InitSynchroPoint();
    }
    RunTurnPopup();
    return RunNormalCompute(TurnChangeCompute, nullptr);
}

bool Normal::TurnChange(const ChangeConfig& /*unused*/) {
    // Kept from before the change, because the same call after board->TurnChange() would give the
    // other side's player.
    Object* acting = GetPracticePlayer();
    LeaveTurn(acting);
    // The group steps to its next living member and counts the turn here. Pass leaves this step
    // out, so a pass neither moves the group on nor adds a turn.
    NextMovablePlayer(acting);
    ClearGroupChoices(acting);
    board->SetIgnoreFlipPointList({});
    board->TurnChange();
    return EnterTurn();
}

bool Normal::Pass() {
    Object* acting = GetPracticePlayer();
    LeaveTurn(acting);
    ClearGroupChoices(acting);
    board->SetIgnoreFlipPointList({});
    if (!board->Pass()) return false;
    // The compute's result is dropped: the return value tells whether the board accepted the pass,
    // not whether the compute ran.
    EnterTurn();
    return true;
}

// Gives the two sides opposite states: with manFirst false, man becomes Second and the computer
// First. The state map is rebuilt after both are set, since a lookup by state such as
// GetPlayerFromState depends on it.
void Normal::TurnSelect(bool manFirst) {
    const E_State manSide = manFirst ? E_State::First : E_State::Second;
    participants->UpdateState(E_Player_Id::Man, manSide);
    participants->UpdateState(E_Player_Id::Com, console::board::Board::GetReverseState(manSide));
    participants->UpdateState();
    participants->SetPlayerStateMap();
    NotifyBoard();
}

void Normal::NextMovablePlayer(Object* player) {
    if (!player || !player->GetGroup()) return;
    player::Group* group = player->GetGroup();
    // A negative number means no living member was found; the main player then stays as it is, but
    // the sequence number and the turn count below still advance.
    if (group->FindAndMoveAliveNextNumberOfGroup() >= 0) participants->SetMainPlayer(player->GetPlayerId());
    group->AssignNowMovableSequenceNumber();
    group->AddTurn();
}

void Normal::ChangeBattleCondition(Object* player) {
    // Two sides only: handing the turn to the other side is one turn change.
    if (board->GetCurrentState() != player->GetState()) board->TurnChange();
    participants->SwapMainPlayer(player->GetPlayerId(), player);
}

// A hit-point violation is not enough by itself: the side it concerns must also have something
// left in its hierarchy. LoseHitPoint is paired with man, WinHitPoint with the computer.
bool Normal::HasNeedFloorChange() const {
    const RuleController* rules = RuleController::GetInstance();
    return (rules->HasViolation(E_Rule_Id::LoseHitPoint) && !participants->HasEmptyHierarchy(E_Player_Id::Man)) ||
           (rules->HasViolation(E_Rule_Id::WinHitPoint) && !participants->HasEmptyHierarchy(E_Player_Id::Com));
}

bool Normal::HasCurrentTurnMan() const {
    const Object* man = participants->GetManPlayer();
    return man && board && man->GetState() == board->GetCurrentState();
}

bool Normal::HasUsableSkill(const player::Unit* unit) const {
    const Object* acting = GetPracticePlayer();
    if (!unit || !acting || !acting->GetDeck()) return false;
    // Compares addresses: the unit must be the very one on top of the acting deck, not merely an
    // equal one.
    return acting->GetDeck()->TopStackUnitList() == unit && unit->HasUsableSkill();
}

bool Normal::RunGimmick(const Point& point, uint32_t executeIdentifier) {
    board::Cell* cell = board->GetBattleCell(point);
    if (!cell) return false;
    GimmickSource* gimmick =
        cell->GetGimmickByExecuteIdentifier(static_cast<gimmick::E_Execute_Identifier>(executeIdentifier));
    if (!gimmick) return false;
    const Object* acting = GetPracticePlayer();
    // For the computer a gimmick that is not of the damage type counts as not run, and false is
    // returned before an option is built.
    if (acting && acting->IsCom() && gimmick->GetGimmickType() != gimmick::GimmickDamage) return false;
    auto option = std::make_unique<compute::gimmick::Invocation::Option>();
    option->gimmick = gimmick;
    option->unit = cell->GetUnit();
    return RunNormalCompute(GimmickInvocation, std::move(option));
}

// The bag's floor is not part of the saved form, and neither are the leader-skill and strike-first
// queues or the pending change config.
NormalState Normal::GetSaveState() const {
    NormalState saved;
    saved.config = config;
    saved.treasures.assign(treasures.begin(), treasures.end());
    saved.floor = floor;
    saved.floorMax = floorMax;
    saved.patternBag.assign(patternBag.begin(), patternBag.end());
    saved.patternId = patternId;
    return saved;
}

void Normal::RestoreSaveState(const NormalState& saved) {
    config = saved.config;
    treasures.assign(saved.treasures.begin(), saved.treasures.end());
    floor = saved.floor;
    floorMax = saved.floorMax;
    patternBag.assign(saved.patternBag.begin(), saved.patternBag.end());
    // Taken from the saved config, because LotPatternID empties a bag whose floor differs from the
    // one asked for; without this line the restored bag could be thrown away at the next draw.
    patternBagFloor = saved.config.floor;
    patternId = saved.patternId;
}

// ---- layout patterns ------------------------------------------------------------------------------------

uint32_t Normal::LotPatternID(unsigned floorId) {
    // A bag belongs to one floor: another floor's ids may name layouts this floor does not have.
    if (patternBagFloor != floorId) patternBag.clear();
    if (patternBag.empty()) {
        // The map is consulted only for a refill. An unknown floor throws from at(), and a floor
        // with no layouts throws on the next line, before the remainder below could divide by
        // zero.
        const int count = static_cast<int>(stage.stageStart.vFloorMap.at(floorId).getBoardMax());
        if (count < 1) throw std::out_of_range("floor without layouts");
        // The layout used last may not open the new bag, so a refill does not repeat a sheet at
        // once. With a single layout this must be off, or the loop would never end.
        bool avoidLast = count > 1;
        while (static_cast<int>(patternBag.size()) < count) {
            const int drawn = lib::RandomSingleton::GetInstance()->Pop();
            // The remainder is taken before abs, so even the smallest int has a valid absolute
            // value. With 3 layouts, a draw of -5 gives -2, then 2, then id 3; ids run from 1 to
            // count.
            const auto id = static_cast<uint32_t>(std::abs(drawn % count) + 1);
            if (avoidLast && id == patternId) continue;
            if (std::find(patternBag.begin(), patternBag.end(), id) != patternBag.end()) continue;
            patternBag.push_back(id);
            // Once one id is in, the last one may follow. With 3 layouts and 2 used last, draws 4,
            // 3, 7, 5 give ids 2 (skipped), 1, 2, 3.
            avoidLast = false;
        }
        patternBagFloor = floorId;
    }
    // Remembered even when the floor changes and the bag is cleared, so the rule against repeating
    // also applies across floors.
    patternId = patternBag.front();
    patternBag.pop_front();
    return patternId;
}

} // namespace reversi::battle::mode
