#pragma once
// The technic points of one participant: points for skilful play ("beats"), the level they make, which
// multiplies the damage of the participant's units, and the timing-beat bonus, a factor on every later hit.
#include <cstdint>
#include <map>

namespace reversi::battle::board {
class Board;
}
namespace reversi::console::board::cell {
class Point;
}

namespace reversi::battle::player::technic {

class Owner;

class Manage {
public:
    // The beats, each worth the points of its own server constant.
    enum E_Beat_Type : int32_t {
        BoardSynchro = 1,
        Corner = 2,
        Line = 3,
        Pass = 4,
        BoardAdvantage = 5,
        AllColor = 6,
        Fast = 7,
        TimingBeatLow = 8,
        TimingBeatThird = 9,
        TimingBeatSecond = 10,
        TimingBeatBest = 11,
    };
    using Board = board::Board;
    using Point = console::board::cell::Point;

    // Points make one level per hundred.
    static constexpr double kPointsPerLevel = 100.0;
    static constexpr double kSoloMaxTechnicPoint = 100.0;
    static constexpr double kMultiplayMaxTechnicPoint = 25.0;

    explicit Manage(Owner* participant);
    Manage(const Manage&) = delete;
    Manage& operator=(const Manage&) = delete;
    virtual ~Manage() = default;

    // Points back to 0; true when there is an owner.
    bool Init();
    // Level-up flag, timing-beat bonus and beat counts back to their start.
    void Reset();
    Owner* GetOwner() const { return owner; }

    static double GetMaxTechnicPoint() { return MAX_TECHNIC_POINT; }
    static void SetMaxTechnicPoint(double points) { MAX_TECHNIC_POINT = points; }

    uint32_t GetTechnicPoint() const { return technicPoint; }
    unsigned GetTechnicLevel() const;
    static double GetTechnicMagnification(unsigned level);
    // Adds the points, truncated and capped at the maximum; sets the level-up flag when the level rose.
    // Gives back the points given.
    double AddTechnicPoint(double points);
    // Sets the points, clamped to 0 and the maximum.
    void SetTechnicPoint(double points);
    bool IsTechnicPointMax() const;
    bool HasLevelUp() const { return levelUp; }

    // The points of a beat for that participant: its constant in whole thousandths, raised by its live
    // technic-point effects.
    static double GetTechnicPoint(E_Beat_Type beat, const Owner* participant);
    // Counts the beat and adds its points; gives back the points added.
    double AddTechnicPointByType(E_Beat_Type beat);

    // The board beats, each giving the points added (0 for the computer).
    double CheckBeatCorner(Board* board, const Point& point);
    double CheckBeatLine(Board* board, const Point& point);
    double CheckBeatPass(Board* board);
    double CheckBeatBoardAdvantage(Board* board);
    double CheckBeatAllColor(Board* board);
    // The fast beat has points, but no rule earns it.
    double CheckBeatFast() { return 0; }

    // Grades a touch on the timing ring by the ring's scale (1.0 is perfect), raises the bonus and adds the
    // grade's points; gives back the points added. The computer earns these too.
    double CheckTimingBeat(float scale);
    // Grades the touch, then answers the best grade earned since the last reset.
    E_Beat_Type GetTimingBeatType(float scale);
    float GetTimingBeatBonus() const { return timingBeatBonus; }

    int32_t GetObtainTechnicCount(E_Beat_Type beat) const;
    const std::map<E_Beat_Type, int32_t>& GetObtainTechnicCountMap() const { return obtainCounts; }
    uint32_t GetObtainTechnicTypeCount() const { return static_cast<uint32_t>(obtainCounts.size()); }
    void ResetObtainTechnicCount() { obtainCounts.clear(); }

    // The thinking time of the turn, in wall-clock seconds.
    void StartMeasureThinkTime();
    void StopMeasureThinkTime();
    void ResetMeasureThinkTime() { StartMeasureThinkTime(); }
    double GetElapsedThinkTime() const;
    bool IsThinkTimeStopped() const { return thinkStopped; }
    // A resumed battle gives back the saved points and flags.
    void Restore(uint32_t points, bool thinkTimeStopped, bool levelledUp, float bonus) {
        technicPoint = points;
        thinkStopped = thinkTimeStopped;
        levelUp = levelledUp;
        timingBeatBonus = bonus;
    }

private:
    bool EarnsBoardBeats() const;

    static double MAX_TECHNIC_POINT;

    uint32_t technicPoint = 0;
    double thinkStart = 0;
    double thinkTime = 0;
    bool thinkStopped = true;
    Owner* owner; // not owned: the participant owns this manager
    std::map<E_Beat_Type, int32_t> obtainCounts;
    bool levelUp = false;
    float timingBeatBonus = 1.0F;
};

} // namespace reversi::battle::player::technic
