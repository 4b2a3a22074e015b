/*
 * Turns a schedule record, a player id and a time into an outcome with a result, a remaining time
 * in seconds and an area id. EvaluateNow is the full path: it takes the current time, looks for
 * the record in force and hands both to Evaluate with the player's id. OpensAreaList,
 * AreaListRemaining and WaitingText then translate the outcome or its remaining time for the
 * screens. Nothing is stored between calls, so each evaluation starts afresh from the record and
 * the time.
 */
#include "reversi/scene/frame/contents/quest/ZodezerSchedule.h"

#include <cassert>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "lib/extension/chrono/Chrono.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::frame::contents::quest {

namespace {

constexpr int32_t NO_PERIOD = -1;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int CENTRE = 1;

// Empty text gives no entries, which IsUsable rejects. "3,5," gives "3" and "5", but "3,,5" keeps
// an empty middle entry, which Evaluate's atoi turns into area id 0.
std::vector<std::string> splitAreaIds(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t comma = text.find(',', begin);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        entries.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return entries;
}

// Windows are listed from the first; a zero period ends the list.
int32_t windowCount(const lib::orm::MAreaGuerrilla& record) {
    int32_t count = 0;
    while (count < ZodezerSchedule::WINDOW_COUNT_MAX && ZodezerSchedule::getZodezerPeriodMinute(record, count) != 0)
        ++count;
    return count;
}

// Both ends count: the record is in force at the very second it opens and at the second it closes.
bool inForce(const lib::orm::MAreaGuerrilla& record, int64_t now) {
    return record.getOpenedAt() <= now && now <= record.getClosedAt();
}

} // namespace

std::string ZodezerSchedule::getZodezerStartTime(const lib::orm::MAreaGuerrilla& record, int32_t i) {
    switch (i) {
    case 0: return record.getStartTime1();
    case 1: return record.getStartTime2();
    case 2: return record.getStartTime3();
    case 3: return record.getStartTime4();
    default: return {};
    }
}

int32_t ZodezerSchedule::getZodezerPeriodMinute(const lib::orm::MAreaGuerrilla& record, int32_t i) {
    switch (i) {
    case 0: return record.getPeriodMinute1();
    case 1: return record.getPeriodMinute2();
    case 2: return record.getPeriodMinute3();
    case 3: return record.getPeriodMinute4();
    default: return NO_PERIOD;
    }
}

bool ZodezerSchedule::IsUsable(const lib::orm::MAreaGuerrilla& record) {
    return record.getDivideCnt() >= 1 && !splitAreaIds(record.getAreaIds()).empty();
}

int64_t ZodezerSchedule::TodayAt(int64_t now, const std::string& hms) {
    const auto instant = static_cast<std::time_t>(now);
    std::tm fields{};
    // The date comes from `now` in the device's time zone; only hour, minute and second are taken
    // from the parsed text.
    if (localtime_r(&instant, &fields) == nullptr) return now;
    std::tm parsed = fields;
    if (strptime(hms.c_str(), START_TIME_FORMAT, &parsed) == nullptr) return now;
    fields.tm_hour = parsed.tm_hour;
    fields.tm_min = parsed.tm_min;
    fields.tm_sec = parsed.tm_sec;
    // A negative value lets mktime work out whether daylight saving applies at the new time of
    // day, which may differ from its state at `now`.
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

// If several records are in force, the lowest id wins. The search has no upper bound and stops at
// the first unreadable id, so ids must run on from 1 without a gap.
std::optional<lib::orm::MAreaGuerrilla> ZodezerSchedule::FindRecordInForce(int64_t now) {
    for (unsigned long long id = 1;; ++id) {
        lib::orm::MAreaGuerrilla record;
        if (!record.changeDataFromLocalData(id)) return std::nullopt;
        if (!inForce(record, now)) continue;
        // A record that would divide by zero is as good as unreadable.
        if (!IsUsable(record)) return std::nullopt;
        return record;
    }
}

ZodezerSchedule::Outcome ZodezerSchedule::Evaluate(const lib::orm::MAreaGuerrilla& record, int64_t playerId,
                                                   int64_t now) {
    // Both the slot and the area are found by a remainder, by the slot count and by the number of
    // areas, and neither may be zero.
    assert(IsUsable(record));
    const int64_t divide = record.getDivideCnt();
    const int32_t windows = windowCount(record);
    auto slotSeconds = [&](int32_t i) { return int64_t{getZodezerPeriodMinute(record, i)} * SECONDS_PER_MINUTE; };
    auto startOf = [&](int32_t i) { return TodayAt(now, getZodezerStartTime(record, i)); };

    // The period is the length of one slot, so a window lasts period × divide. One that starts at
    // 12:00 with 30 minutes and 4 slots ends at 14:00, and at exactly 14:00 it is already skipped.
    int32_t first = 0;
    while (first < windows && now >= startOf(first) + slotSeconds(first) * divide) ++first;

    // Days are counted in steps of 86400 seconds from the opening time, not from midnight. On day
    // 3 with 2 windows the cycle is 6: player 1001 with 4 slots gets (1001 + 6) % 4 = 3, and of 3
    // areas the one at index 0 is chosen. A day later the cycle is 8, giving slot 1 and index 2.
    const int64_t cycle = (now - record.getOpenedAt()) / SECONDS_PER_DAY * windows;
    const int64_t slot = (playerId + cycle) % divide;

    Outcome outcome;
    const std::vector<std::string> areas = splitAreaIds(record.getAreaIds());
    outcome.areaId = static_cast<uint32_t>(
        std::atoi(areas[static_cast<std::size_t>(cycle % static_cast<int64_t>(areas.size()))].c_str()));

    for (int32_t i = first; i < windows; ++i) {
        const int64_t slotStart = startOf(i) + slotSeconds(i) * slot;
        const int64_t slotEnd = slotStart + slotSeconds(i);
        // The end second still belongs to the slot. With a 12:00 start, 30-minute slots and slot
        // 1, 12:10 gives WAITING with 1200, 12:45 gives OPEN with 900, and 13:00 gives OPEN with
        // 0.
        if (now > slotEnd) {
            if (i != windows - 1) continue;
            outcome.result = E_Result::TOMORROW;
            outcome.remaining = startOf(0) + SECONDS_PER_DAY - now;
            return outcome;
        }
        outcome.result = now >= slotStart ? E_Result::OPEN : E_Result::WAITING;
        outcome.remaining = now >= slotStart ? slotEnd - now : slotStart - now;
        return outcome;
    }
    // Reached only when the loop had no window to look at: all are over as a whole, or the record
    // lists none.
    outcome.result = E_Result::DAY_OVER;
    return outcome;
}

std::optional<ZodezerSchedule::Outcome> ZodezerSchedule::EvaluateNow(engine::Node* screen) {
    const int64_t now = lib::extension::chrono::GetCurrentTime();
    const std::optional<lib::orm::MAreaGuerrilla> record = FindRecordInForce(now);
    if (!record) {
        ShowReadError(screen);
        return std::nullopt;
    }
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Without a held player record the schedule is still worked out, for player id 0.
    return Evaluate(*record, player ? player->getTPlayerMainId() : 0, now);
}

bool ZodezerSchedule::OpensAreaList(const Outcome& outcome) {
    switch (outcome.result) {
    // Evaluate returns WAITING only while the slot's start lies ahead, so a fresh outcome has a
    // positive remaining time and gives false here.
    case E_Result::WAITING: return outcome.remaining <= 0;
    case E_Result::TOMORROW: return outcome.remaining == 0;
    case E_Result::OPEN:
    case E_Result::DAY_OVER: return true;
    }
    return true;
}

int64_t ZodezerSchedule::AreaListRemaining(const Outcome& outcome) {
    return outcome.result == E_Result::OPEN ? outcome.remaining : 0;
}

std::string ZodezerSchedule::WaitingText(int64_t remaining) {
    std::string text = "ゾデザー出現まで\r\n残り【";
    int64_t rest = remaining;
    // Strictly greater, so exactly 3600 seconds reads as 60 minutes, not 1 hour. 5400 gives 1 hour
    // 30 minutes, and 7200 gives 2 hours with no minute part. Seconds are cut off: 59 reads as 0
    // minutes.
    if (rest > SECONDS_PER_HOUR) {
        text += std::to_string(rest / SECONDS_PER_HOUR) + "時間";
        rest %= SECONDS_PER_HOUR;
    }
    if (rest != 0) text += std::to_string(rest / SECONDS_PER_MINUTE) + "分";
    return text + "】！！";
}

void ZodezerSchedule::ShowReadError(engine::Node* screen) {
    auto* dialog = common::dialog::DialogOK::create();
    if (!dialog) return;
    dialog->show(READ_ERROR_TITLE, READ_ERROR_BUTTON, false);
    dialog->setContentText(READ_ERROR_TEXT, CENTRE);
    showDialog(dialog, screen);
}

} // namespace reversi::scene::frame::contents::quest
