// The normal mode's queues (leader skills, strike first) and its queries about the board.
#include "lib/RandomSingleton.h"
#include "reversi/battle/compute/gimmick/CommencementPopup.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace reversi::battle::mode {

namespace {
using EffectData = effect::data::master::EffectData;
using EffectSource = effect::data::EffectSource;
// Tiled map size whose playable cells run from 2 to 7 on both axes instead of 1 to 8.
constexpr unsigned kSmallLayout = 6;
constexpr uint32_t kImmuneToWarp = 1000001;
} // namespace

// Appends one entry that carries the unit and both players. A null unit adds nothing, so callers
// may pass a deck's leader or assistor without checking that the slot is filled.
void Normal::QueueLeaderSkill(Object* player, Object* target, player::Unit* unit, uint32_t kind) {
    if (!unit) return;
    auto entry = std::make_unique<PracticeData>();
    entry->unit = unit;
    entry->takeType = static_cast<EffectSource::E_Take_Type>(kind);
    entry->practicePlayer = player;
    entry->targetPlayer = target;
    leaderSkillQueue.push_back(std::move(entry));
}

// Only appends, without clearing or running, so FloorChange can queue both sides and run them
// together once the new board stands. Members are taken in group order, each leader ahead of its
// assistor.
void Normal::CreateRunLeaderSkillQueue(Object* player, Object* target) {
    if (!player || !player->GetGroup()) return;
    const player::Group* group = player->GetGroup();
    // A group that is not multi, or one led by the computer, queues leader and assistor for each
    // member with a deck: three members with full decks give six entries. In a multi group of
    // humans only members flagged to invoke count, and only with their leader.
    const bool everyone = !group->IsMulti() || player->IsCom();
    for (uint32_t i = 0; i < group->GetCount(); ++i) {
        Object* member = group->GetPlayer(i);
        const player::Deck* deck = member->GetDeck();
        if (!deck) continue;
        const auto deckId = static_cast<int32_t>(member->GetDeckNumber());
        if (everyone) {
            QueueLeaderSkill(member, target, deck->GetLeaderUnit(deckId), EffectSource::TakeLeaderSkill);
            QueueLeaderSkill(member, target, deck->GetAssistorUnit(deckId), EffectSource::TakeOtherLeaderSkill);
        } else if (member->GetInvokeLeaderSkill()) {
            QueueLeaderSkill(member, target, deck->GetLeaderUnit(deckId), EffectSource::TakeLeaderSkill);
        }
    }
}

void Normal::RunLeaderSkillQueue() {
    if (leaderSkillQueue.empty()) return;
    // The entry leaves the queue before it runs, so whatever its compute adds or reads no longer
    // meets it at the front.
    std::unique_ptr<PracticeData> entry = std::move(leaderSkillQueue.front());
    leaderSkillQueue.pop_front();
    // Both players are read out first because the entry itself is moved away in the call below;
    // argument order is unspecified, so reading them there could go through an empty pointer.
    Object* practice = entry->practicePlayer;
    Object* target = entry->targetPlayer;
    RunNormalCompute(SkillLeader, std::move(entry), practice, target);
}

void Normal::RunLeaderSkillAllQueue() {
    while (!leaderSkillQueue.empty()) RunLeaderSkillQueue();
}

// Rebuilds the queue from nothing, computer group first and then the human one, each in its
// movable order. The caller gets a copy, while the member queue is what PopQueueStrikeFristPlayer
// uses up.
std::deque<AbstractMode::Object*> Normal::CreateStrikeFirstPlayerQueue() {
    strikeFirstQueue.clear();
    for (const player::Group* group : {participants->GetComGroup(), participants->GetManGroup()}) {
        if (!group) continue;
        for (Object* member : group->GetPlayerListByMovableSequene()) {
            if (member->GetEffectManage()->HasEffectConfirm(EffectData::FirstMove)) strikeFirstQueue.push_back(member);
        }
    }
    return strikeFirstQueue;
}

AbstractMode::Object* Normal::PopQueueStrikeFristPlayer() {
    // Null means that no strike-first player is left, not that something failed.
    if (strikeFirstQueue.empty()) return nullptr;
    Object* next = strikeFirstQueue.front();
    strikeFirstQueue.pop_front();
    return next;
}

void Normal::CumulationCellCount() {
    // Counted in board order, then handed out in first-seen order: no order taken from addresses.
    std::vector<std::pair<Object*, uint32_t>> counts;
    const auto size = static_cast<int32_t>(board->GetSize());
    // Cells are numbered from 1, so the loops include size itself. Cells without a unit, and units
    // without an owner, count for nobody.
    for (int32_t y = 1; y <= size; ++y) {
        for (int32_t x = 1; x <= size; ++x) {
            const board::Cell* cell = board->GetBattleCell(Point(x, y));
            const player::Unit* unit = cell ? cell->GetUnit() : nullptr;
            Object* owner = unit ? unit->GetOwner() : nullptr;
            if (!owner) continue;
            auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == owner; });
            if (found == counts.end())
                counts.emplace_back(owner, 1);
            else
                ++found->second;
        }
    }
    // Each owner gets its total in a single call: with 10 discs of one player and 6 of another,
    // two calls are made, with 10 and 6.
    for (auto& [owner, count] : counts) owner->AddCumulationCellCount(count);
}

void Normal::FloorChangeBonus() {
    // The discs are counted before the compute runs, so it can already see the totals of the board
    // being left.
    CumulationCellCount();
    RunNormalCompute(FloorChangeCompute, nullptr);
}

// Returns the gimmicks found by one of the two popup computes. Another id, a compute of another
// class or one without a result gives an empty list. The pointers are borrowed from the result, so
// they must not be deleted or kept past it.
std::vector<Normal::GimmickSource*> Normal::GetDistributeGimmickList(E_Compute id) const {
    if (id != GimmickTurnPopup && id != GimmickCommencementPopup) return {};
    const Compute* compute = GetCompute(id);
    const auto* popup = compute ? dynamic_cast<const compute::gimmick::CommencementPopup*>(compute) : nullptr;
    const auto* result = popup ? popup->GetResult() : nullptr;
    return result ? result->gimmicks : std::vector<GimmickSource*>{};
}

uint32_t Normal::GetFloorType(unsigned floorId) const {
    // Kept apart from strongest because 0 can be a real animation type: a floor whose rows are all
    // 0 returns 0, while a floor without rows throws. Rows of 1, 3 and 0 give 3.
    bool found = false;
    uint32_t strongest = 0;
    for (const auto& row : stage.stageStart.vStagePlayerEnemyList) {
        if (row.getFloorId() != floorId) continue;
        found = true;
        strongest = std::max(strongest, row.getAnimationType());
    }
    if (!found) throw std::out_of_range("floor without enemies");
    return strongest;
}

// Lists the movable cells that hold a warp gimmick. A unit with the immunity effect gets an empty
// list; a null unit is treated as not immune.
std::vector<AbstractMode::Point> Normal::GetSkillInvocationImpossiblePointList(const player::Unit* unit) const {
    if (unit && unit->GetEffectManage()->HasEffectConfirm(kImmuneToWarp)) return {};
    std::vector<Point> points;
    for (const Point& move : board->GetMovableList()) {
        const board::Cell* cell = board->GetBattleCell(move);
        if (!cell) continue;
        for (const GimmickSource* gimmick : cell->GetGimmickList()) {
            if (gimmick->GetGimmickType() == gimmick::GimmickWarp) {
                points.push_back(move);
                // One warp is enough; stopping here keeps a cell with several of them from being
                // listed twice.
                break;
            }
        }
    }
    return points;
}

std::vector<AbstractMode::Point> Normal::GetGuidePointList(const Point& point, E_Guide_Type type) const {
    std::vector<Point> points;
    if (type == GuideFlip) {
        const unsigned directions = board->GetDirectionMask(point);
        // Simulates each direction alone. A mask of 5 runs bits 1 and 4, skips 2 and ends at 8.
        // The test for 0 matters when the top bit is set: the shift then yields 0, which is never
        // above the mask, and the loop would not end.
        for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
            if (!(directions & bit)) continue;
            for (const auto& cell : board->GetSimulation(point, bit)) points.emplace_back(cell.x, cell.y);
        }
    } else if (type == GuideObstacle) {
        // The small layout scans 2 to 7, which is 36 cells; the other sizes scan 1 to 8, which is
        // 64.
        const int32_t first = board->GetTiledMapSize() == kSmallLayout ? 2 : 1;
        const int32_t last = board->GetTiledMapSize() == kSmallLayout ? 7 : 8;
        for (int32_t y = first; y <= last; ++y) {
            for (int32_t x = first; x <= last; ++x) {
                const board::Cell* cell = board->GetBattleCell(Point(x, y));
                if (cell && cell->HasGimmickObstacle()) points.emplace_back(x, y);
            }
        }
    } else if (type == GuideSkill) {
        points = GetSkillRangePointList(point);
    }
    return points;
}

// Finds the cells a reserved skill would reach from this point by initialising and checking the
// mode's own SkillUnit compute without running it. The method is const, yet it resets that
// compute, so it must not be called while a skill is in progress there.
std::vector<AbstractMode::Point> Normal::GetSkillRangePointList(const Point& point) const {
    std::vector<Point> points;
    auto* skill = dynamic_cast<compute::skill::Unit*>(GetCompute(SkillUnit));
    Object* acting = GetPracticePlayer();
    player::Unit* unit = acting && acting->GetDeck() ? acting->GetDeck()->TopStackUnitList() : nullptr;
    if (!skill || !unit || !unit->HasSkillTriggerReservation()) return points;
    auto input = std::make_unique<compute::skill::Unit::PracticeData>();
    input->unit = unit;
    input->point = point;
    input->candidatePoints = board->GetNextMovablePositionList(point);
    {
        // Only the peer that long-presses sees the guide: its draws must not move the shared sequence, nor
        // may its random choices be kept for the run that every peer makes.
        const lib::RandomSingleton::ScopedPreview preview;
        // Clears what an earlier use left in the shared compute before Init fills it with the
        // preview's input.
        skill->Destroy();
        if (skill->Init(board.get(), acting, GetTargetPlayer(), std::move(input)) && skill->Check()) {
            for (effect::AbstractOwner* owner : skill->GetImpaingOwnerList()) {
                // The affected owners need not be cells; those that are not have no position here
                // and are passed over.
                if (const auto* cell = dynamic_cast<const board::Cell*>(owner)) points.emplace_back(cell->x, cell->y);
            }
        }
        // Reached also when Init or Check fails, so a half-prepared preview is not left behind for
        // the next real run.
        skill->ReleaseSimulation();
        skill->Destroy();
    }
    return points;
}

} // namespace reversi::battle::mode
