#include "engine/net/HttpClient.h"

#include <cassert>

#include "engine/net/HttpTransfer.h"
#include "engine/scene/Director.h"

namespace engine::network {

namespace {
std::unique_ptr<HttpClient>& slot() {
    static std::unique_ptr<HttpClient> instance;
    return instance;
}
} // namespace

struct HttpClient::Job {
    RefPtr<HttpResponse> response;
    TransferInput input;
    TransferResult result;
};

// The scheduler's handle on the client: entries need a reference-counted target, and the entry may
// outlive the client, which then unhooks itself here.
class HttpClient::Pump : public Ref {
public:
    bool init(HttpClient* client) {
        client_ = client;
        return true;
    }
    void tick(float) {
        if (client_) client_->dispatchResponses();
    }
    void unhook() { client_ = nullptr; }
    Pump() = default;

protected:
    ~Pump() override = default;

private:
    HttpClient* client_ = nullptr;
};

HttpClient* HttpClient::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new HttpClient());
    return instance.get();
}

void HttpClient::destroyInstance() { slot().reset(); }

HttpClient::HttpClient() : pump_(makeAutoreleased<Pump>(this)) {
    // Global set-up is not thread-safe, so it happens here on the main thread, before the worker starts.
    initTransfers();
    worker_ = std::thread([this] { work(); });
}

HttpClient::~HttpClient() {
    stopping_ = true;
    wake_.notify_all();
    worker_.join();
    pump_->unhook();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = std::make_unique<Job>();
    job->response = HttpResponse::create(request);
    job->input = {
        request->getUrl(),
        request->getRequestType(),
        request->getHeaders(),
        std::vector<char>(request->getRequestData(), request->getRequestData() + request->getRequestDataSize()),
        connectTimeout_,
        readTimeout_};
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    ++pending_;
    wake_.notify_one();
    keepPumping();
}

void HttpClient::keepPumping() {
    Scheduler& scheduler = Director::instance().getScheduler();
    if (scheduler.isUpdateScheduled(pump_)) return;
    scheduler.scheduleUpdate(pump_, Scheduler::PRIORITY_SYSTEM, Scheduler::Tick(pump_.get(), &Pump::tick));
}

void HttpClient::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) break;
        std::unique_ptr<Job> job = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        job->result = performTransfer(job->input, stopping_);
        lock.lock();
        done_.push_back(std::move(job));
    }
    // Jobs left in the queues are destroyed with the client, on the main thread.
}

void HttpClient::dispatchResponses() {
    std::deque<std::unique_ptr<Job>> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(done_);
    }
    for (std::unique_ptr<Job>& job : finished) {
        HttpResponse* response = job->response;
        response->setResponseCode(job->result.responseCode);
        response->setTransferCode(job->result.transferCode);
        response->getResponseData()->swap(job->result.body);
        response->getResponseHeader()->swap(job->result.header);
        response->setErrorBuffer(job->result.error);
        assert(pending_ > 0);
        --pending_;
        // A copy, so that a callback that replaces the request's callback does not destroy itself.
        const HttpRequest::ResponseCallback callback = response->getHttpRequest()->getResponseCallback();
        callback(this, response);
    }
    if (pending_ == 0) Director::instance().getScheduler().unscheduleUpdate(pump_);
}

} // namespace engine::network
