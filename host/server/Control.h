#pragma once
// What tests (and later the desktop program's debug options) can do to a running server: spoil the next
// answer, switch maintenance, raise the versions the service announces. Safe from any thread.
#include <chrono>
#include <cstdint>
#include <vector>
#include <mutex>
#include <string>

#include "device/store/ReceiptSignature.h"

namespace server {

// The service state that every answer announces in "m_service_setting".
struct ServiceState {
    bool maintenance = false;
    std::string maintenanceDescription;
    // Never above the desktop client's own version unless a test raises it.
    std::string runningVersion = "0.0.0";
    std::uint32_t cdnVersion = 1;
    // Raised, it makes every battle the game has saved under an older one worthless.
    std::uint32_t battleSaveVersion = 1;
    // When set, every package of the content list unpacks there: tests show a client refusing a folder
    // that leaves its own.
    std::string contentsSaveDir;
    // The key that the store signs its receipts with.
    std::string storeKey = device::store::DEFAULT_STORE_KEY;
};

// What happens to one answer after its call has been carried out, or instead of it.
struct AnswerFault {
    bool drop = false;        // the connection closes with no answer
    bool corrupt = false;     // one body byte is flipped after signing
    bool serverError = false; // status 500 and no body; the call is not carried out
    bool unreachable = false; // the connection is cut before the call is read, as by a server that is down
    std::chrono::milliseconds delay{0};
};

class Control {
public:
    void dropNextAnswer();
    void corruptNextAnswer();
    void failNextCall();
    void delayNextAnswer(std::chrono::milliseconds delay);
    // While down, every call is cut off unanswered and not carried out.
    void setDown(bool down);
    // Every content file is sent this much later: a slow connection, so that a download pass takes a while.
    void setContentDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds contentDelay() const;
    void setMaintenance(bool on, const std::string& description = "");
    void setRunningVersion(const std::string& version);
    void setCdnVersion(std::uint32_t version);
    void setBattleSaveVersion(std::uint32_t version);
    void setContentsSaveDir(const std::string& saveDir);

    ServiceState service() const;
    // The faults asked for the next answer, cleared by taking them.
    AnswerFault takeAnswerFault();

    // Calls carried out (resends and refusals excluded), for tests that must see a call run only once.
    int callsCarriedOut() const;
    void noteCarriedOut();
    // The calls carried out, in order, each as its category and form body, for tests that follow a journey.
    struct CarriedOutCall {
        std::string category;
        std::string body;
    };
    std::vector<CarriedOutCall> callsSeen() const;
    void noteCarriedOut(const std::string& category, const std::string& body);

private:
    mutable std::mutex mutex_;
    ServiceState service_;
    AnswerFault nextFault_;
    bool down_ = false;
    std::chrono::milliseconds contentDelay_{0};
    int carriedOut_ = 0;
    std::vector<CarriedOutCall> seen_;
};

} // namespace server
