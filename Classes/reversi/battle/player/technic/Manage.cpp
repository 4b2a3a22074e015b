/*
 * Awards technic points for beats and derives a level and a magnification from their total. Each
 * check tests its own condition and hands the beat to AddTechnicPointByType, which counts it,
 * reads its points from the constants, boosts them by the participant's effects and adds them up
 * to a maximum. Reset clears the counts, the timing bonus and the level-up mark but keeps the
 * points, which Init sets to zero. The think-time clock is independent of all this.
 */
#include "reversi/battle/player/technic/Manage.h"

#include "lib/extension/chrono/Chrono.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/technic/Owner.h"
#include "reversi/constant/ConstantSingleton.h"

#include <array>
#include <optional>

namespace reversi::battle::player::technic {

// One value for all managers, so changing it moves the limit for each participant. Points already
// above a lowered limit are cut only at the next add or set.
double Manage::MAX_TECHNIC_POINT = kSoloMaxTechnicPoint;

namespace {
using EffectData = effect::data::master::EffectData;

// Technic magnification by level; higher levels keep the last.
constexpr std::array<double, 9> kMagnifications{1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
// The constants hold points in thousandths.
constexpr int kConstantScale = 1000;

// Timing-beat grades by the ring's scale at the touch, and their bonus factors.
struct TimingGrade {
    float maxScale;
    Manage::E_Beat_Type grade;
    double factor;
};
// Must stay in ascending order of scale, because the first step that fits wins.
constexpr std::array<TimingGrade, 3> kTimingGrades{{
    {1.001F, Manage::TimingBeatBest, 1.2},
    {1.751F, Manage::TimingBeatSecond, 1.1},
    {3.251F, Manage::TimingBeatThird, 1.05},
}};

// Board synchro constants by the number of persons in the group: 2, 3 and 4.
constexpr unsigned kSynchroFirstPlayers = 2;
constexpr std::array<unsigned, 3> kSynchroConstants{25, 26, 27};

// No constant means a base of 0 points. Synchro needs 2 to 4 persons: 3 persons take index 1,
// constant 26, while 1 or 5 take none, and neither does a null participant.
std::optional<unsigned> ConstantIdOf(Manage::E_Beat_Type beat, const Owner* participant) {
    switch (beat) {
    case Manage::BoardSynchro: {
        const uint32_t players = participant ? participant->GetUniquePlayerCountOfGroup() : 0;
        if (players < kSynchroFirstPlayers || players - kSynchroFirstPlayers >= kSynchroConstants.size()) {
            return std::nullopt;
        }
        return kSynchroConstants[players - kSynchroFirstPlayers];
    }
    case Manage::Corner: return 20U;
    case Manage::Line: return 21U;
    case Manage::Pass: return 22U;
    case Manage::BoardAdvantage: return 23U;
    case Manage::AllColor: return 24U;
    case Manage::Fast: return 19U;
    case Manage::TimingBeatLow: return 28U;
    case Manage::TimingBeatThird: return 29U;
    case Manage::TimingBeatSecond: return 30U;
    case Manage::TimingBeatBest: return 31U;
    }
    return std::nullopt;
}
} // namespace

Manage::Manage(Owner* participant) : owner(participant) {}

bool Manage::Init() {
    technicPoint = 0;
    return owner != nullptr;
}

void Manage::Reset() {
    levelUp = false;
    timingBeatBonus = 1.0F;
    obtainCounts.clear();
}

// Cuts off the started level, so only full steps of kPointsPerLevel count.
unsigned Manage::GetTechnicLevel() const { return static_cast<unsigned>(technicPoint / kPointsPerLevel); }

// Level 3 gives 2.5; level 8 and anything above give 5.0.
double Manage::GetTechnicMagnification(unsigned level) {
    return level < kMagnifications.size() ? kMagnifications[level] : kMagnifications.back();
}

// The level is read before the change so that a rise can be seen; the mark then stays until Reset.
// The total is kept whole, so 10 plus 2.7 gives 12, and a negative sum ends at 0. The answer is
// the number passed in, even where the maximum cut it.
double Manage::AddTechnicPoint(double points) {
    const unsigned before = GetTechnicLevel();
    const double sum = technicPoint + points;
    technicPoint = sum > 0 ? static_cast<uint32_t>(sum) : 0;
    if (technicPoint > MAX_TECHNIC_POINT) technicPoint = static_cast<uint32_t>(MAX_TECHNIC_POINT);
    if (GetTechnicLevel() > before) levelUp = true;
    return points;
}

// Sets the total within 0 and the maximum, and leaves the level-up mark alone even when the level
// rises.
void Manage::SetTechnicPoint(double points) {
    if (points > MAX_TECHNIC_POINT) {
        technicPoint = static_cast<uint32_t>(MAX_TECHNIC_POINT);
    } else if (points < 0) {
        technicPoint = 0;
    } else {
        technicPoint = static_cast<uint32_t>(points);
    }
}

bool Manage::IsTechnicPointMax() const { return technicPoint >= MAX_TECHNIC_POINT; }

// The division is between integers, so 2500 thousandths count as 2 points and 999 as 0. Fixed
// boosts are added before the relative one multiplies: base 2, fixed 1 and relative 1.5 give 4.5.
// The fraction is cut only when AddTechnicPoint stores the total.
double Manage::GetTechnicPoint(E_Beat_Type beat, const Owner* participant) {
    int base = 0;
    if (const std::optional<unsigned> id = ConstantIdOf(beat, participant)) {
        if (const lib::orm::MConstMain* row = constant::ConstantSingleton::GetInstance()->GetMConstMainById(*id)) {
            base = row->getConstIntValue() / kConstantScale;
        }
    }
    const effect::Manage* effects = participant ? participant->GetTechnicEffectManage() : nullptr;
    if (!effects) return base;
    const effect::Manage::SourceList boosts = effects->GetListByEffectType(EffectData::TechnicPointUp, false);
    const int64_t fixed = effect::Manage::CalculationValueReference(boosts, EffectData::ValueFixed).GetFixedValue();
    const float relative =
        effect::Manage::CalculationValueReference(boosts, EffectData::ValueRelative).GetRelativelyValue();
    return static_cast<float>(base + fixed) * relative;
}

// The beat is counted even when it is worth 0 points.
double Manage::AddTechnicPointByType(E_Beat_Type beat) {
    ++obtainCounts[beat];
    return AddTechnicPoint(GetTechnicPoint(beat, owner));
}

// Also guards against a null owner, which the board-advantage and all-color checks rely on when
// they call it. The timing beat does not ask this.
bool Manage::EarnsBoardBeats() const { return owner && !owner->IsCom(); }

double Manage::CheckBeatCorner(Board* board, const Point& point) {
    if (!EarnsBoardBeats() || !board || !board->HasCorner(point)) return 0;
    return AddTechnicPointByType(Corner);
}

double Manage::CheckBeatLine(Board* board, const Point& point) {
    if (!EarnsBoardBeats() || !board) return 0;
    const unsigned size = board->GetTiledMapSize();
    // A board no larger than the margin would make the needed length zero or wrap it around.
    if (size <= Board::kSingleLineMargin) return 0;
    double added = 0;
    const unsigned directions = board->GetDirectionMask(point);
    // Walks the direction mask bit by bit: mask 5 tests bits 1 and 4 and stops at 8. The test for
    // 0 ends the loop when the top bit is set and the shift runs out. Each direction that is long
    // enough earns its own beat, so one move can score several.
    for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
        if ((directions & bit) && board->GetSimulation(point, bit).size() >= size - Board::kSingleLineMargin) {
            added += AddTechnicPointByType(Line);
        }
    }
    return added;
}

// A finished game is excluded, as having no move left there is not a pass.
double Manage::CheckBeatPass(Board* board) {
    if (!EarnsBoardBeats() || !board || board->HasMovable() || board->HasGameOver()) return 0;
    return AddTechnicPointByType(Pass);
}

double Manage::CheckBeatBoardAdvantage(Board* /*board*/) {
    if (!EarnsBoardBeats() || !owner->HasBoardAdvantage()) return 0;
    return AddTechnicPointByType(BoardAdvantage);
}

double Manage::CheckBeatAllColor(Board* /*board*/) {
    if (!EarnsBoardBeats() || !owner->HasAllColor()) return 0;
    return AddTechnicPointByType(AllColor);
}

// The bonus multiplies from touch to touch until Reset: a best and then a second touch give 1.2 x
// 1.1 = 1.32. A scale above the last step keeps the bonus as it is but still earns the low beat.
double Manage::CheckTimingBeat(float scale) {
    E_Beat_Type grade = TimingBeatLow;
    for (const TimingGrade& step : kTimingGrades) {
        if (scale <= step.maxScale) {
            grade = step.grade;
            timingBeatBonus = static_cast<float>(static_cast<double>(timingBeatBonus) * step.factor);
            break;
        }
    }
    return AddTechnicPointByType(grade);
}

// Not a plain query: it earns the beat for this touch first. The answer is the best grade since
// the last Reset, so after a best touch a scale of 3.0 still answers TimingBeatBest.
Manage::E_Beat_Type Manage::GetTimingBeatType(float scale) {
    CheckTimingBeat(scale);
    for (const E_Beat_Type best : {TimingBeatBest, TimingBeatSecond, TimingBeatThird}) {
        if (obtainCounts.count(best) != 0) return best;
    }
    return TimingBeatLow;
}

// Uses find so that asking for a beat never obtained adds no entry.
int32_t Manage::GetObtainTechnicCount(E_Beat_Type beat) const {
    const auto found = obtainCounts.find(beat);
    return found == obtainCounts.end() ? 0 : found->second;
}

void Manage::StartMeasureThinkTime() {
    thinkStart = lib::extension::chrono::GetTimeOfDaySec();
    thinkTime = 0;
    thinkStopped = false;
}

// Freezes the time that GetElapsedThinkTime reports; until then that method measures up to the
// present moment.
void Manage::StopMeasureThinkTime() {
    thinkTime = lib::extension::chrono::GetTimeOfDaySec() - thinkStart;
    thinkStopped = true;
}

double Manage::GetElapsedThinkTime() const {
    return thinkStopped ? thinkTime : lib::extension::chrono::GetTimeOfDaySec() - thinkStart;
}

} // namespace reversi::battle::player::technic
