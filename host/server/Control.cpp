#include "server/Control.h"

#include <utility>

namespace server {

void Control::dropNextAnswer() {
    std::lock_guard lock(mutex_);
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

void Control::setMaintenance(bool on, const std::string& description) {
    std::lock_guard lock(mutex_);
    service_.maintenance = on;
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
    if (down_) return AnswerFault{.unreachable = true};
    return std::exchange(nextFault_, AnswerFault{});
}

int Control::callsCarriedOut() const {
    std::lock_guard lock(mutex_);
    return carriedOut_;
}

void Control::noteCarriedOut() {
    std::lock_guard lock(mutex_);
    ++carriedOut_;
}

void Control::noteCarriedOut(const std::string& category, const std::string& body) {
    std::lock_guard lock(mutex_);
    ++carriedOut_;
    seen_.push_back({category, body});
}

std::vector<Control::CarriedOutCall> Control::callsSeen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

} // namespace server
