#pragma once
// The zodezer's daily schedule. The time-limited event is open in up to four daily windows; each window is
// cut into divide_cnt slots, and a player sees the event only during one slot of each window, chosen from
// the player's id and the days since the schedule opened. The quest top tells how long until the event
// shows up; the area list how long it stays open for the player.
#include <cstdint>
#include <optional>
#include <string>

#include "lib/orm/MAreaGuerrilla.h"

namespace engine {
class Node;
}

namespace reversi::scene::frame::contents::quest {

class ZodezerSchedule {
public:
    static constexpr int32_t WINDOW_COUNT_MAX = 4;
    static constexpr int64_t SECONDS_PER_DAY = 86400;
    static constexpr int64_t SECONDS_PER_MINUTE = 60;
    static constexpr const char* START_TIME_FORMAT = "%H:%M:%S";
    static constexpr const char* READ_ERROR_TITLE = "データ取得エラー";
    static constexpr const char* READ_ERROR_BUTTON = "OK";
    static constexpr const char* READ_ERROR_TEXT = "データが正常に取得できませんでした。";

    enum class E_Result : int32_t {
        // The player's slot is running: `remaining` is the time it stays open.
        OPEN,
        // The player's slot of a window today is still to come: `remaining` is the time until it starts.
        WAITING,
        // The player's slot of the day's last window is over: `remaining` is the time until tomorrow's
        // first window starts (tomorrow's start, not tomorrow's slot).
        TOMORROW,
        // Every window of the day is over as a whole: the time-limited areas open; nothing remains.
        DAY_OVER,
    };

    struct Outcome {
        E_Result result = E_Result::DAY_OVER;
        int64_t remaining = 0;
        // The area whose turn it is today (its id from area_ids).
        uint32_t areaId = 0;
    };

    // start_time(i+1) for i in 0..3, else empty.
    static std::string getZodezerStartTime(const lib::orm::MAreaGuerrilla& record, int32_t i);
    // period_minute(i+1) for i in 0..3, else -1.
    static int32_t getZodezerPeriodMinute(const lib::orm::MAreaGuerrilla& record, int32_t i);

    // A record the computation can use: at least one slot per window and at least one area id.
    static bool IsUsable(const lib::orm::MAreaGuerrilla& record);
    // The first local record (ids 1, 2, ...) in force at `now`; none when an id cannot be read before one
    // is found, or when the record in force is unusable.
    static std::optional<lib::orm::MAreaGuerrilla> FindRecordInForce(int64_t now);
    // Where player `playerId` stands at `now` in the schedule of a usable `record`.
    static Outcome Evaluate(const lib::orm::MAreaGuerrilla& record, int64_t playerId, int64_t now);
    // The schedule in force for the player of the held VPlayerMain at the device time; none after showing
    // the read error dialog on `screen`.
    static std::optional<Outcome> EvaluateNow(engine::Node* screen);

    // What the quest top does with an outcome: true opens the time-limited area list, false tells the
    // remaining time.
    static bool OpensAreaList(const Outcome& outcome);
    // The open time the area list shows for an outcome: the rest of an open slot, else 0.
    static int64_t AreaListRemaining(const Outcome& outcome);
    // The quest top's dialog text for the time until the event shows up.
    static std::string WaitingText(int64_t remaining);

    // Today's local date at the time of day `hms` ("%H:%M:%S"), in seconds; `now` itself when unparsable.
    static int64_t TodayAt(int64_t now, const std::string& hms);

private:
    static void ShowReadError(engine::Node* screen);
};

} // namespace reversi::scene::frame::contents::quest
