// Touches on the board: the square under the finger, the long-press guides that explain a square (the flip
// guide, the skill guide, the no-entry sign) with the units that would join, and on release the chosen square
// written into the practice player. A press runs from "began" on a square to its release or cancel; both
// clear it, and only a release of a short press on a legal square chooses.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/scene/Node.h"
#include "lib/RandomSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Cell.h"

#include <algorithm>

namespace reversi::scene::battle::parts {

namespace {
const char* const kLongPressKey = "board_long_press";
// How the dock's reserved focus runs again after a press begins, and after it ends.
constexpr int kFocusOnPress = 1;
constexpr int kFocusAfterPress = 2;
enum E_Phase : int { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Touch rectangles include their edges, so a touch on a border reaches both squares.
bool containsWithEdges(const engine::Rect& rect, const engine::Vec2& point) {
    // An empty rectangle would otherwise match a touch exactly on its origin, because the edges
    // count.
    if (rect.size.width <= 0 || rect.size.height <= 0) return false;
    return point.x >= rect.origin.x && point.x <= rect.origin.x + rect.size.width && point.y >= rect.origin.y &&
           point.y <= rect.origin.y + rect.size.height;
}

template <class T>
bool contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

// Passes the touch to every square whose rectangle holds it. On a shared border "began" reaches
// both squares and the later one in the map stays pressed; on release the first one handled clears
// the press, so the second does nothing.
bool Board::notifycationTouchListener(const engine::Vec2& position, int phase) {
    bool hit = false;
    for (auto& [index, record] : cellMap_) {
        if (!containsWithEdges(record->rect, position)) continue;
        hit = true;
        onTouchCellEventListener(record.get(), phase);
    }
    // A release off the board is turned into a cancel, so it ends the press without choosing a
    // square.
    if (!hit && phase == Ended) onTouchCellEventListener(nullptr, Cancelled);
    return hit;
}

// The practice player must be human and the board's current state must be theirs. A running
// multiplayer turn blocks touches too, unless it uses save data or the connection is disabled.
bool Board::acceptsTouch() const {
    const BattleBoard* board = getBattleBoard();
    const Object* player = getPracticePlayer();
    const Manage* manage = getManage();
    if (!touchEnabled_ || !board || !player || player->IsCom()) return false;
    if (board->GetCurrentState() != player->GetState()) return false;
    const bool networkTurn = manage->IsMulti() && manage->IsInMultiPlayTurnProgress() && !manage->IsMultiUseSaveData();
    return !networkTurn || manage->IsDisableConnection();
}

void Board::onTouchCellEventListener(CellNodeData* record, int phase) {
    if (!acceptsTouch()) return;
    const BattleBoard* board = getBattleBoard();
    const Point touched = record ? board->GetPointFromIndex(record->index) : Point();
    switch (phase) {
    case Began:
        if (!record) return;
        pressedPoint_ = Point();
        guidedPoint_ = Point();
        pressTime_ = 0;
        guideShown_ = false;
        // Guides left from an earlier press are removed before the new square is stored, as the
        // new press builds its own lists.
        stopLongPress();
        detachReverseCellGuide();
        detachNoEntryCellGuide();
        pressedPoint_ = touched;
        // The interval of 0 runs the tick every frame; the tick itself adds up the time until the
        // long press is reached.
        timerNode_->schedule(engine::Scheduler::Tick::weak(this, &Board::cellLongTouchEventSchedule), kLongPressKey, 0);
        dockStopReservedFocus(kFocusOnPress);
        return;
    case Moved:
        // The press time is not reset when the finger slides to another square, so once the long
        // press is reached, the new square gets its guide on the next tick.
        if (record && !pressedPoint_.HasEmpty()) pressedPoint_ = touched;
        return;
    case Ended:
        if (pressedPoint_.HasEmpty()) return;
        // This removes the guides but leaves guideShown_ alone, which the next line still needs to
        // tell a long press from a short one.
        initReverseGuide();
        // The square chosen is the one under the finger at release, not the one where the press
        // began.
        if (!guideShown_ && record) choosePressedSquare(record->index);
        pressedPoint_ = Point();
        guidedPoint_ = Point();
        pressTime_ = 0;
        guideShown_ = false;
        return;
    default:
        // A cancelled touch never chooses: it only ends the press.
        pressedPoint_ = Point();
        guidedPoint_ = Point();
        pressTime_ = 0;
        guideShown_ = false;
        initReverseGuide();
        return;
    }
}

// Writes the square into the player only if it is among the legal moves and not barred by the
// skill being set up; otherwise nothing changes. A choice also ends that skill setup and removes
// its signs.
void Board::choosePressedSquare(uint32_t index) {
    const BattleBoard* board = getBattleBoard();
    Object* player = getPracticePlayer();
    for (const Point& legal : board->GetMovableList()) {
        if (contains(impossiblePoints_, legal) || board->GetIndexFromPoint(legal) != index) continue;
        player->SetSelectPoint(legal);
        if (getManage()->IsMulti()) getManage()->SetCancelGoodJob(true);
        detachSkillInvocationSetupUnit();
        return;
    }
}

void Board::stopLongPress() {
    if (timerNode_) timerNode_->unschedule(kLongPressKey);
}

// Gives the squares to mark for a press on this point, or an empty list without a mode. Only the
// skill guide in multiplayer needs the random source shielded.
std::vector<Board::Point> Board::guidePoints(const Point& point, E_Guide_Type kind) const {
    auto* mode = getMode();
    if (!mode) return {};
    const Manage* manage = getManage();
    if (kind != E_Guide_Type::GuideSkill || !manage->IsMulti()) return mode->GetGuidePointList(point, kind);
    // The skill preview may draw from the shared source; in multiplayer the peers must not fall out of step,
    // so it draws from a copy that goes with it.
    const lib::RandomSingleton::ScopedPreview preview;
    std::vector<Point> points = mode->GetGuidePointList(point, kind);
    return points;
}

void Board::cellLongTouchEventSchedule(float dt) {
    pressTime_ += dt;
    // Once a square's guide is up, guidedPoint_ equals pressedPoint_ and later ticks stop here, so
    // the guide is not rebuilt every frame.
    if (pressedPoint_.HasEmpty() || guidedPoint_ == pressedPoint_ || pressTime_ < kLongPressSeconds) return;
    const BattleBoard* board = getBattleBoard();
    detachReverseCellGuide();
    detachNoEntryCellGuide();
    noEntryPoints_ = guidePoints(pressedPoint_, E_Guide_Type::GuideObstacle);
    for (const Point& point : noEntryPoints_) attachReverseCellGuide(point, E_Guide_Type::GuideObstacle, false);
    // A direction mask of 0 means that a piece put here would flip nothing, so only the no-entry
    // signs are shown for it.
    if (!board || board->GetDirectionMask(pressedPoint_) == 0) {
        dockResetFocusReservation();
        return;
    }
    guideRoutine_.clear();
    routineIndex_ = 0;
    // Only kinds that have squares to show enter the routine, so the cycle never lands on a kind
    // that was empty when the press was examined. With both present, the skill guide comes first
    // and the two take turns.
    for (const E_Guide_Type kind : {E_Guide_Type::GuideSkill, E_Guide_Type::GuideFlip})
        if (!guidePoints(pressedPoint_, kind).empty()) guideRoutine_.push_back(kind);
    if (guideRoutine_.empty()) {
        dockResetFocusReservation();
        return;
    }
    const E_Guide_Type kind = nextGuideRoutineIndex();
    reverseGuidePoints_ = guidePoints(pressedPoint_, kind);
    // The joining units are reserved only when the flip guide opens the routine.
    if (kind == E_Guide_Type::GuideFlip) {
        dockResetFocusReservation();
        reserveJoiningUnits(pressedPoint_);
    }
    runGuides(kind);
    guideShown_ = true;
    guidedPoint_ = pressedPoint_;
}

// Collects the units that would take part in a put on this point: the one closing each flipped
// line and the player's own top unit. Each unit is reserved once, even if it closes several lines.
void Board::reserveJoiningUnits(const Point& point) {
    const BattleBoard* board = getBattleBoard();
    std::vector<Unit*> joining;
    const auto join = [&joining](Unit* unit) {
        if (unit && !contains(joining, unit)) joining.push_back(unit);
    };
    const unsigned directions = board->GetDirectionMask(point);
    // Each set bit is one direction. A mask of 5 tests bits 1, 2 and 4, skips 2 and stops at 8.
    // The test against 0 ends the loop when the top bit is shifted out, as 0 would otherwise pass
    // the first condition forever.
    for (unsigned bit = 1; bit <= directions && bit != 0; bit <<= 1) {
        if (!(directions & bit)) continue;
        const auto line = board->GetSimulation(point, bit);
        if (line.empty()) continue;
        // The closing piece stands one step past the last flipped one: a put on (3, 4) that flips
        // (4, 4) and (5, 4) is closed by (6, 4).
        const Point closing = BattleBoard::GetPointByDirection(line.back(), static_cast<int>(bit));
        if (const BattleCell* cell = board->GetBattleCell(closing)) join(cell->GetUnit());
    }
    if (const Object* player = getPracticePlayer(); player && player->GetDeck())
        join(player->GetDeck()->TopStackUnitList());
    for (Unit* unit : joining) dockReserveFocus(unit);
}

void Board::runGuides(E_Guide_Type kind) {
    // Only the last square carries the finish callback, so a whole set of guides leads to one
    // change of kind.
    for (std::size_t i = 0; i < reverseGuidePoints_.size(); ++i)
        attachReverseCellGuide(reverseGuidePoints_[i], kind, i + 1 == reverseGuidePoints_.size());
}

void Board::onReverseCellGuideAnimationFinish(engine::Node* /*node*/, void* /*data*/) {
    // A finish that arrives after the press has ended does nothing. The check for an empty routine
    // also guards nextGuideRoutineIndex, which indexes the list and divides by its size.
    if (!guideShown_ || pressedPoint_.HasEmpty() || guideRoutine_.empty()) return;
    detachReverseCellGuide();
    const E_Guide_Type kind = nextGuideRoutineIndex();
    reverseGuidePoints_ = guidePoints(pressedPoint_, kind);
    runGuides(kind);
}

// Returns the current kind and steps on, wrapping at the end: with two kinds the index goes 0, 1,
// 0, and with one it stays 0. The routine must not be empty.
Board::E_Guide_Type Board::nextGuideRoutineIndex() {
    const E_Guide_Type kind = guideRoutine_[routineIndex_];
    routineIndex_ = (routineIndex_ + 1) % static_cast<uint32_t>(guideRoutine_.size());
    return kind;
}

// Stops the timer and removes the guides but leaves the press fields alone; resetting those is up
// to the caller.
void Board::initReverseGuide() {
    stopLongPress();
    detachReverseCellGuide();
    detachNoEntryCellGuide();
    dockStopReservedFocus(kFocusAfterPress);
}

void Board::attachReverseCellGuide(const Point& point, const E_Guide_Type& kind, bool withCallback) {
    const BattleBoard* board = getBattleBoard();
    Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr;
    if (!cell) return;
    Cell::DataCallback callback;
    if (withCallback) callback = Cell::DataCallback::weak(this, &Board::onReverseCellGuideAnimationFinish);
    cell->runGuide(kind, callback);
}

// Finds the marked cells through reverseGuidePoints_, so it must run before that list is given new
// points, or the old guides stay on the board.
void Board::detachReverseCellGuide() {
    const BattleBoard* board = getBattleBoard();
    for (const Point& point : reverseGuidePoints_) {
        if (Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr) cell->detachGuide();
    }
    reverseGuidePoints_.clear();
}

void Board::detachNoEntryCellGuide() {
    const BattleBoard* board = getBattleBoard();
    for (const Point& point : noEntryPoints_) {
        if (contains(impossiblePoints_, point)) continue; // the skill setup's sign stays
        if (Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr) cell->detachGuide();
    }
    noEntryPoints_.clear();
}

// Clears the previous setup first, while its own list of signs is still there. The new list does
// double duty: it places the signs and keeps choosePressedSquare from accepting those squares.
void Board::attachSkillInvocationSetupUnit(Unit* unit) {
    detachSkillInvocationSetupUnit();
    auto* mode = getMode();
    setupUnit_ = unit;
    impossiblePoints_ = mode ? mode->GetSkillInvocationImpossiblePointList(unit) : std::vector<Point>{};
    for (const Point& point : impossiblePoints_) attachReverseCellGuide(point, E_Guide_Type::GuideObstacle, false);
}

void Board::detachSkillInvocationSetupUnit() {
    const BattleBoard* board = getBattleBoard();
    for (const Point& point : impossiblePoints_) {
        if (Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr) cell->detachGuide();
    }
    impossiblePoints_.clear();
    setupUnit_ = nullptr;
}

// Works only for a human player's state. Showing and hiding both walk the current list of legal
// moves, so hide before the board changes; squares that have left the list are no longer reached.
void Board::visiblePutCellGuide(E_State state, bool visible) {
    const BattleBoard* board = getBattleBoard();
    const Manage* manage = getManage();
    if (!board || !manage) return;
    const Object* player = manage->GetPlayerManage()->GetPlayerFromState(state);
    if (!player || player->IsCom()) return;
    for (const Point& point : board->GetMovableList()) {
        Cell* cell = getCellNode(board->GetIndexFromPoint(point));
        if (!cell) continue;
        cell->setVisibleOfMovableEffect(visible);
        // The extra beat effect is kept to squares that meet the corner or the single-line test,
        // and the same test applies when hiding.
        if (board->HasCorner(point) || board->HasSimulationFlipSingleLinePoint(point))
            cell->setVisibleOfMovableBeatEffect(visible);
    }
}

} // namespace reversi::scene::battle::parts
