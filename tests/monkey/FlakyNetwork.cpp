/*
 * Supplies a server::Control with callbacks that decide, from a seeded sequence, which answers and
 * content files are spoilt. The current weather selects a set of rates, and each callback draws
 * against them and counts what struck. Weather, draws and counter share one mutex, so the weather
 * can be changed from one thread while another draws. The down state is not drawn but switched on
 * the control directly.
 */
#include "FlakyNetwork.h"

namespace monkey {

namespace {

// How often each fault strikes an answer, in thousandths, by weather.
struct FaultRates {
    int drop;
    int corrupt;
    int serverError;
    int unreachable;
    int delay;
    int longDelay;
    int contentFile;
};

// The values follow the field order of FaultRates: under Light, 15 answers in 1000 are dropped, 40
// get a short delay and 3 a long one. Down has zero rates because setWeather takes the whole
// server down instead.
FaultRates ratesOf(FlakyNetwork::E_Weather weather) {
    switch (weather) {
    case FlakyNetwork::E_Weather::Calm: return {0, 0, 0, 0, 0, 0, 0};
    case FlakyNetwork::E_Weather::Light: return {15, 15, 10, 5, 40, 3, 20};
    case FlakyNetwork::E_Weather::Heavy: return {60, 60, 40, 30, 120, 10, 80};
    case FlakyNetwork::E_Weather::Down: return {0, 0, 0, 0, 0, 0, 0};
    }
    return {};
}

// Ordinary delays: a slow answer, well inside the game's patience.
constexpr int SHORT_DELAY_MS_LOW = 100;
constexpr int SHORT_DELAY_MS_HIGH = 2500;
// A long one, past the game's wait for an answer.
constexpr int LONG_DELAY_MS_LOW = 10500;

} // namespace

// Both callbacks capture this, so the object must stay in place while they are installed, and
// control must outlive it because the destructor still uses it.
FlakyNetwork::FlakyNetwork(server::Control& control, std::uint64_t seed) : control_(control), draws_(seed) {
    control_.setAnswerFaultDraw([this] { return drawAnswerFault(); });
    control_.setContentFaultDraw([this] { return drawContentFault(); });
}

// The callbacks are removed before the members they use are destroyed, and the server is brought
// up again in case the last weather was Down.
FlakyNetwork::~FlakyNetwork() {
    control_.setAnswerFaultDraw({});
    control_.setContentFaultDraw({});
    control_.setDown(false);
}

void FlakyNetwork::setWeather(E_Weather weather) {
    {
        std::lock_guard lock(mutex_);
        weather_ = weather;
    }
    // Called after the lock is released: mutex_ is not recursive and the callbacks given to
    // control_ take it too, so no call into control_ is made while holding it.
    control_.setDown(weather == E_Weather::Down);
}

FlakyNetwork::E_Weather FlakyNetwork::weather() const {
    std::lock_guard lock(mutex_);
    return weather_;
}

std::string FlakyNetwork::nameOf(E_Weather weather) {
    switch (weather) {
    case E_Weather::Calm: return "calm";
    case E_Weather::Light: return "light faults";
    case E_Weather::Heavy: return "heavy faults";
    case E_Weather::Down: return "server down";
    }
    return "?";
}

int FlakyNetwork::faultsDrawn() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

server::AnswerFault FlakyNetwork::drawAnswerFault() {
    std::lock_guard lock(mutex_);
    const FaultRates rates = ratesOf(weather_);
    server::AnswerFault fault;
    // One draw per fault, always all of them, so that the weather alone decides what strikes.
    fault.drop = draws_.chance(rates.drop);
    fault.corrupt = draws_.chance(rates.corrupt);
    fault.serverError = draws_.chance(rates.serverError);
    fault.unreachable = draws_.chance(rates.unreachable);
    const bool delayed = draws_.chance(rates.delay);
    const bool longDelayed = draws_.chance(rates.longDelay);
    // Both lengths are drawn even if no delay strikes, so each answer uses up the same series of
    // draws and later answers do not shift with the outcome of earlier ones.
    const int shortMs = draws_.between(SHORT_DELAY_MS_LOW, SHORT_DELAY_MS_HIGH);
    const int longMs = draws_.between(LONG_DELAY_MS_LOW, static_cast<int>(LONGEST_DELAY.count()));
    // The long delay wins when both strike; it lies between 10500 and 12000 ms, the short one
    // between 100 and 2500.
    if (longDelayed)
        fault.delay = std::chrono::milliseconds(longMs);
    else if (delayed)
        fault.delay = std::chrono::milliseconds(shortMs);
    // Counts spoilt answers, not single faults: one that is both corrupted and delayed adds 1.
    if (fault.drop || fault.corrupt || fault.serverError || fault.unreachable || fault.delay.count() > 0) ++faults_;
    return fault;
}

bool FlakyNetwork::drawContentFault() {
    std::lock_guard lock(mutex_);
    // Content files draw from the same sequence as answers, so the order in which the two kinds of
    // request arrive also decides which of them are struck.
    const bool spoilt = draws_.chance(ratesOf(weather_).contentFile);
    faults_ += spoilt;
    return spoilt;
}

} // namespace monkey
