#pragma once
// What tests (and later the desktop program's debug options) can do to a running server: spoil the next
// answer, switch maintenance, raise the versions the service announces. Safe from any thread.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A call as the server carried it out: its category and its form pairs, in order.
struct CarriedOutCall {
    std::string category;
    std::vector<std::pair<std::string, std::string>> fields;
    // The value of the first pair named `key`, or `fallback`.
    std::string field(std::string_view key, std::string_view fallback = "") const;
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
    // The next content file goes out with its last byte flipped, so that it no longer matches its listing.
    void corruptNextContentFile();
    void setMaintenance(bool on, const std::string& description = "");
    void setRunningVersion(const std::string& version);
    void setCdnVersion(std::uint32_t version);
    void setBattleSaveVersion(std::uint32_t version);
    void setContentsSaveDir(const std::string& saveDir);

    ServiceState service() const;
    // The faults asked for the next answer, cleared by taking them.
    AnswerFault takeAnswerFault();
    // Whether the content file being served is to be spoilt, cleared by taking it.
    bool takeContentFault();

    // Calls carried out (resends and refusals excluded), for tests that must see a call run only once.
    int callsCarriedOut() const;
    // The last CALL_LOG_SIZE calls carried out, oldest first.
    std::vector<CarriedOutCall> carriedOut() const;
    void noteCarriedOut(CarriedOutCall call);

    static constexpr std::size_t CALL_LOG_SIZE = 256;

    // Decides the faults of every answer that none was asked for: a flaky network for random play. The draw
    // runs on the server's threads, one answer at a time; an empty one ends it.
    using AnswerFaultDraw = std::function<AnswerFault()>;
    void setAnswerFaultDraw(AnswerFaultDraw draw);
    // The same for content files: whether the one being served goes out spoilt.
    using ContentFaultDraw = std::function<bool()>;
    void setContentFaultDraw(ContentFaultDraw draw);

private:
    mutable std::mutex mutex_;
    ServiceState service_;
    AnswerFault nextFault_;
    bool down_ = false;
    std::chrono::milliseconds contentDelay_{0};
    bool corruptContent_ = false;
    int carriedOut_ = 0;
    std::deque<CarriedOutCall> callLog_;
    AnswerFaultDraw answerFaultDraw_;
    ContentFaultDraw contentFaultDraw_;
};

} // namespace server
