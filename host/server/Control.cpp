/*
 * Holds the switches that tests set and the server's threads read, with one mutex over all the
 * state. Setters for the next answer or content file leave a request that the matching take method
 * hands out once and clears; the other settings last until changed. Getters return copies, so
 * callers work on them without the lock. `noteCarriedOut` feeds the call count and the log that
 * tests read back.
 */
#include "server/Control.h"

#include <utility>

namespace server {

void Control::dropNextAnswer() {
    std::lock_guard lock(mutex_);
    // Requests gather in one fault, so a drop, a corruption and a delay asked for before the next
    // answer all fall on that answer.
    nextFault_.drop = true;
}

void Control::corruptNextAnswer() {
    std::lock_guard lock(mutex_);
    nextFault_.corrupt = true;
}

void Control::failNextCall() {
    std::lock_guard lock(mutex_);
    nextFault_.serverError = true;
}

void Control::delayNextAnswer(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    nextFault_.delay = delay;
}

void Control::corruptNextContentFile() {
    std::lock_guard lock(mutex_);
    corruptContent_ = true;
}

void Control::setMaintenance(bool on, const std::string& description) {
    std::lock_guard lock(mutex_);
    service_.maintenance = on;
    // The text is replaced on each switch, so turning maintenance off without one clears it.
    service_.maintenanceDescription = description;
}

void Control::setRunningVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    service_.runningVersion = version;
}

void Control::setCdnVersion(std::uint32_t version) {
    std::lock_guard lock(mutex_);
    service_.cdnVersion = version;
}

void Control::setBattleSaveVersion(std::uint32_t version) {
    std::lock_guard lock(mutex_);
    service_.battleSaveVersion = version;
}

void Control::setContentsSaveDir(const std::string& saveDir) {
    std::lock_guard lock(mutex_);
    service_.contentsSaveDir = saveDir;
}

ServiceState Control::service() const {
    std::lock_guard lock(mutex_);
    return service_;
}

void Control::setDown(bool down) {
    std::lock_guard lock(mutex_);
    down_ = down;
}

void Control::setContentDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    contentDelay_ = delay;
}

std::chrono::milliseconds Control::contentDelay() const {
    std::lock_guard lock(mutex_);
    return contentDelay_;
}

AnswerFault Control::takeAnswerFault() {
    std::lock_guard lock(mutex_);
    // While down, a fault asked for earlier is not used up: it waits for the first answer after
    // the server is up again.
    if (down_) return AnswerFault{.unreachable = true};
    const AnswerFault asked = std::exchange(nextFault_, AnswerFault{});
    const bool none = !asked.drop && !asked.corrupt && !asked.serverError && asked.delay.count() == 0;
    // The draw decides only when nothing was asked for; a delay of 0 ms counts as nothing. It runs
    // with the mutex held, so it must not call back into this object, which would lock the mutex a
    // second time.
    return none && answerFaultDraw_ ? answerFaultDraw_() : asked;
}

bool Control::takeContentFault() {
    std::lock_guard lock(mutex_);
    const bool asked = std::exchange(corruptContent_, false);
    // A requested fault skips the draw. The draw runs under the lock here too, with the same ban
    // on calling back.
    return asked || (contentFaultDraw_ && contentFaultDraw_());
}

int Control::callsCarriedOut() const {
    std::lock_guard lock(mutex_);
    return carriedOut_;
}

std::vector<CarriedOutCall> Control::carriedOut() const {
    std::lock_guard lock(mutex_);
    return {callLog_.begin(), callLog_.end()};
}

void Control::noteCarriedOut(CarriedOutCall call) {
    std::lock_guard lock(mutex_);
    // The count goes on past the log's limit: after 300 calls it is 300, while the log holds the
    // last 256.
    ++carriedOut_;
    callLog_.push_back(std::move(call));
    if (callLog_.size() > CALL_LOG_SIZE) callLog_.pop_front();
}

void Control::setAnswerFaultDraw(AnswerFaultDraw draw) {
    std::lock_guard lock(mutex_);
    answerFaultDraw_ = std::move(draw);
}

void Control::setContentFaultDraw(ContentFaultDraw draw) {
    std::lock_guard lock(mutex_);
    contentFaultDraw_ = std::move(draw);
}

std::string CarriedOutCall::field(std::string_view key, std::string_view fallback) const {
    // Names may repeat in a form, and the first match wins. A pair with an empty value still
    // counts as found and hides the fallback.
    for (const auto& [name, value] : fields)
        if (name == key) return value;
    return std::string(fallback);
}

} // namespace server
