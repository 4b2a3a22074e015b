// Placing the mover's piece and playing the move's flips: one by one in direction order after a plain move,
// all at once after a skill's placement, each with its combo sound, its flash and the reactions the flip
// compute logged on the square; then the end report (or the timing beat first).
#include "reversi/scene/battle/parts/Board.h"

#include "engine/actions/CallFunc.h"
#include "engine/scene/Node.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/compute/battle/ResultBattleDuring.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/Cell.h"

#include <algorithm>
#include <string>

namespace reversi::scene::battle::parts {

namespace {
// Combos beyond this count repeat the highest numbered sound.
constexpr unsigned kMaxComboSound = 30;
constexpr int kFlashOrder = 614;
constexpr float kEndReportDelay = 0.1f;

// What a running flip carries to its end; held by the flip's callback, so it goes with it.
class FlipPayload : public engine::Ref {
public:
    bool init(const Board::ReverseCellCallbackData& flip) {
        data = flip;
        return true;
    }
    // Its address is passed through the animation as a void pointer, so the object must outlive
    // the flip.
    Board::ReverseCellCallbackData data;
};
} // namespace

// Model side of the placement: the unit on top of the player's deck is written to the square, and
// nothing is taken off the deck here. An empty deck writes a null unit with slot 0. Without a
// board, player or deck the method leaves before the sound.
void Board::putUnitToCell(unsigned index) {
    BattleBoard* board = getBattleBoard();
    Object* player = getPracticePlayer();
    if (!board || !player || !player->GetDeck()) return;
    if (BattleCell* cell = board->GetCell(static_cast<int>(index))) {
        // The square keeps the unit's own deck slot: an interrupted battle finds its unit again by it.
        Unit* unit = player->GetDeck()->TopStackUnitList();
        const auto slot = unit ? static_cast<uint32_t>(unit->GetSlotNumber()) : 0u;
        cell->SetUnit(unit, slot, static_cast<int32_t>(player->GetNumberOfGroup()));
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/put");
}

// View side of the placement. The unit is read back from the model's square, so putUnitToCell has
// to run first for the new piece to show. After a skill the end is reported by the stronger
// animation's last action, otherwise at once.
void Board::runPutUnitToCellAnimation(unsigned index) {
    Cell* cell = getCellNode(index);
    Object* player = getPracticePlayer();
    const BattleBoard* board = getBattleBoard();
    const BattleCell* square = board ? board->GetCell(static_cast<int>(index)) : nullptr;
    Unit* unit = square ? square->GetUnit() : nullptr;
    if (hasSkillInvocation()) {
        engine::WeakPtr<Board> self(this);
        auto* done = engine::CallFunc::create([self] {
            if (Board* alive = self.get()) alive->notifyPutCellAnimationEnd();
        });
        // A square without a node has no animation to run the action, so the end is reported by
        // hand.
        if (cell)
            cell->putUnitStrong(player, unit, done);
        else
            notifyPutCellAnimationEnd();
        // The overload with two arguments darkens without sending the blackout end notification
        // and leaves the light pillars alone.
        runBlackout(0, nullptr);
        return;
    }
    if (cell) cell->putUnit(player, unit);
    notifyPutCellAnimationEnd();
}

// The pair stays set through all of the flips, which is what makes them run together, and is
// cleared in notifyReverseAnimationEnd.
void Board::setSkillInvocation(Unit* unit, const Point& point) {
    skillInvocationUnit_ = unit;
    skillInvocationPoint_ = point;
}

void Board::resetSkillInvocation() {
    skillInvocationUnit_ = nullptr;
    skillInvocationPoint_ = Point();
    detachSkillInvocationSetupUnit();
}

// Queues the flips of the latest entry in the direction log, direction by direction. The order
// number runs on across directions: two flips in the first and one in the second get 1, 2 and 3,
// which later picks their combo sounds.
void Board::setReverseCellAnimationInfo() {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    const auto directionLog = board->GetDirectionLog();
    // back() on an empty log would be undefined, so a board without logged moves queues nothing.
    if (directionLog.empty()) return;
    int32_t order = 0;
    for (const auto& [direction, cells] : directionLog.back()) {
        for (const auto& flipped : cells) {
            ReverseCellAnimationInfo info;
            info.index = static_cast<int32_t>(board->GetIndexFromPoint(flipped));
            info.point = Point(flipped.x, flipped.y);
            info.order = ++order;
            info.direction = static_cast<int32_t>(direction);
            const BattleCell* cell = board->GetBattleCell(info.point);
            info.unit = cell ? cell->GetUnit() : nullptr;
            flipQueue_.push_back(info);
        }
    }
}

// Queues a single square that need not be in the direction log. It goes to the end, so with two
// flips waiting it gets order 3, and its direction keeps the default value.
void Board::addReverseCellAnimationInfo(const Point& point) {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    ReverseCellAnimationInfo info;
    info.index = static_cast<int32_t>(board->GetIndexFromPoint(point));
    info.point = point;
    info.order = static_cast<int32_t>(flipQueue_.size()) + 1;
    const BattleCell* cell = board->GetBattleCell(point);
    info.unit = cell ? cell->GetUnit() : nullptr;
    flipQueue_.push_back(info);
}

// Starts the queued flips and returns false when there are none. The end report is scheduled in
// that case too, so whoever waits for it is served either way.
bool Board::runReverseCellAnimation() {
    concurrentFlips_ = 0;
    if (flipQueue_.empty()) {
        scheduleReverseEnd();
        return false;
    }
    if (!hasSkillInvocation()) {
        // After a plain move only the first flip starts here; each finished flip then takes the
        // next one from the queue.
        const ReverseCellAnimationInfo info = flipQueue_.front();
        flipQueue_.pop_front();
        startReverse(info, true);
        return true;
    }
    // Counted before any flip starts, because a flip on a square without a node finishes inside
    // startReverse and already lowers the counter.
    concurrentFlips_ = static_cast<int32_t>(flipQueue_.size());
    const auto* mode = getMode();
    // The dock receives the whole combo in one push, which is why the flips below start with
    // pushCombo false; otherwise each would be counted twice.
    if (mode && mode->HasCurrentTurnMan()) dockPushCombo(static_cast<unsigned>(flipQueue_.size()));
    const std::deque<ReverseCellAnimationInfo> all = std::move(flipQueue_);
    // The queue has to be empty before the flips start, or the first one to finish would take the
    // next from it and run it a second time as a chain.
    flipQueue_.clear();
    for (const auto& info : all) startReverse(info, false);
    return true;
}

void Board::startReverse(const ReverseCellAnimationInfo& info, bool pushCombo) {
    const auto* mode = getMode();
    // Whether it is the man's turn is fixed when the flip starts, so its sound at the end follows
    // that turn.
    ReverseCellCallbackData flip{info, mode && mode->HasCurrentTurnMan()};
    if (flip.manTurn && pushCombo) dockPushCombo(1);
    // The callback holds a counted reference to the payload, which keeps the address given to the
    // animation valid until the callback itself is released.
    engine::RefPtr<FlipPayload> payload(engine::makeAutoreleased<FlipPayload>(flip));
    engine::WeakPtr<Board> self(this);
    auto callback = [self, payload](engine::Node* node, void* data) {
        if (Board* alive = self.get()) alive->onRunReverseCellDuringAnimationFinish(node, data);
        (void)payload;
    };
    Cell* cell = getCellNode(static_cast<uint32_t>(info.index));
    // With no node to turn, the flip counts as finished at once, so its reactions and the rest of
    // the queue still run.
    if (!cell) {
        onRunReverseCellDuringAnimationFinish(nullptr, &payload->data);
        return;
    }
    cell->runOverTurnAnimation(info.unit, Cell::E_Over_Turn_Type::Normal, 0, callback, &payload->data);
}

// The data pointer must be the one startReverse passed. It is copied first, so the following steps
// do not depend on the payload. Reactions come before the finish step, since that step may already
// start the next flip.
void Board::onRunReverseCellDuringAnimationFinish(engine::Node* /*node*/, void* data) {
    const ReverseCellCallbackData finished = *static_cast<ReverseCellCallbackData*>(data);
    runFlipReactions(finished.info.point);
    onRunReverseCellAnimationFinish(finished);
}

// Shows what the flip compute logged for this square and calculates nothing itself. Without a
// result of the expected type no reaction is shown.
void Board::runFlipReactions(const Point& point) {
    const auto* mode = getMode();
    const auto* compute = mode ? mode->GetCompute(reversi::battle::mode::Normal::CellFlipDuring) : nullptr;
    const auto* result =
        compute ? dynamic_cast<const reversi::battle::compute::battle::ResultBattleDuring*>(compute->GetResultData())
                : nullptr;
    if (!result) return;
    for (const auto* gimmick : result->GetGimmickLogListByPoint(point)) {
        const auto& action = gimmick->actionResult;
        // A blocked gimmick is still shown, in its anti form, but a blocked damage floor gives
        // neither damage number nor sound.
        const bool fires = !action.HasAntiInvokation(point);
        if (fires && action.gimmick &&
            action.gimmick->GetGimmickType() == reversi::battle::gimmick::GimmickDamageFloor) {
            showManDamage(action.damage);
            lib::extension::sound::SoundSingleton::PlaySE("sound/se/damage_01");
        }
        showGimmick(action.gimmick, fires);
    }
    Cell* cell = getCellNode(getBattleBoard()->GetIndexFromPoint(point));
    if (!cell) return;
    for (const auto* skill : result->GetSkillLogListByPoint(point)) {
        // A pierced skill plays the anti effect for its type; any other logged skill just loses
        // its mark on the square.
        if (skill->pierced)
            cell->invokeAntiPutSkillEffect(skill->effectType);
        else
            cell->disappearPutSkillEffect();
    }
}

// Shared end of chained and simultaneous flips. In the simultaneous case the queue is already
// empty, so the branch that starts another flip belongs to the chain.
void Board::onRunReverseCellAnimationFinish(const ReverseCellCallbackData& finished) {
    if (finished.manTurn) playComboSound(static_cast<unsigned>(finished.info.order));
    attachAttackAnimation(static_cast<unsigned>(finished.info.index));
    if (!flipQueue_.empty()) {
        const ReverseCellAnimationInfo next = flipQueue_.front();
        flipQueue_.pop_front();
        startReverse(next, true);
        return;
    }
    if (timingBeatCell_ != 0) {
        runTimingBeatStartAnimation();
        return;
    }
    // With three simultaneous flips the counter goes 2, 1, 0, and only the third goes on to the
    // end report. In a chain the counter is 0 from the start and the test lets the last flip
    // through.
    if (concurrentFlips_ > 0 && --concurrentFlips_ > 0) return;
    scheduleReverseEnd();
}

void Board::scheduleReverseEnd() {
    engine::WeakPtr<Board> self(this);
    timerNode_->performLater(kEndReportDelay, [self](float) {
        if (Board* alive = self.get()) alive->notifyReverseAnimationEnd();
    });
}

void Board::notifyReverseAnimationEnd() {
    // The skill is cleared before the report, so a listener that starts the next move from it does
    // not find the old skill still set.
    resetSkillInvocation();
    notify(E_NotificationId::ReverseEnd);
}

// The sound is capped but the comparison for the extra fire sound uses the real count: order 35
// plays combo_30 and is still tested as 35. Order 0 is silent.
void Board::playComboSound(unsigned order) {
    if (order == 0) return;
    const unsigned capped = std::min(order, kMaxComboSound);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/combo_" + std::to_string(capped));
    if (order >= reversi::battle::compute::battle::AbstractCellFlip::GetWhollyAttackBeginComboCount())
        lib::extension::sound::SoundSingleton::PlaySE("sound/se/combo_fire");
}

// Uses the unit standing on the model's square at this moment, whose element selects the effect's
// directory. An empty square or a missing node gets no flash.
void Board::attachAttackAnimation(unsigned index) {
    const BattleBoard* board = getBattleBoard();
    const BattleCell* square = board ? board->GetCell(static_cast<int>(index)) : nullptr;
    Cell* cell = getCellNode(index);
    if (!square || !square->GetUnit() || !cell) return;
    const std::string directory =
        "battle/effect/normal_attack/" + std::to_string(square->GetUnit()->GetElement()) + "/under/Published-iOS/";
    playOnceAt(directory, "1.ccbi", cell->getPosition(), getContentScaleFactor(), kFlashOrder);
}

// Plays a one-shot layout on the board's layer and returns its node, or null when it could not be
// read. A caller's callback is reached in both cases.
engine::Node* Board::playOnceAt(const std::string& directory, const std::string& file, const engine::Vec2& position,
                                float scale, int zOrder, lib::extension::util::CCBIDataCallback callback, void* data) {
    engine::Node* node = lib::extension::util::readCCBIOnceND(directory, file, callback, data);
    // The missing layout's callback goes through the timer rather than being called here, so
    // callers meet the same order as with a real layout: the method returns first and the end
    // comes later.
    if (!node) {
        // A missing production still ends, so the battle goes on.
        if (callback) timerNode_->performLater(0, [callback, data](float) { callback(nullptr, data); });
        return nullptr;
    }
    node->setPosition(position);
    node->setScale(scale);
    getLayer()->addChild(node, zOrder);
    return node;
}

} // namespace reversi::scene::battle::parts
