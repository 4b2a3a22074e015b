// The file downloads of a pass: handing files to free channels, their reports, and downloaders that a
// reset or a new pass leaves behind while their threads still run.
#include <algorithm>
#include <cassert>

#include "engine/files/FileUtils.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"

namespace reversi::cdn {

namespace {

using lib::extension::http::AssetsManager;

// Owns a downloader that nobody listens to any more until its thread has made its final report; the
// worker uses the downloader until then.
class RetiredDownload final : public lib::extension::http::AssetsManagerDelegateProtocol {
public:
    explicit RetiredDownload(std::unique_ptr<AssetsManager> manager) : manager_(std::move(manager)) {
        manager_->setDelegate(this);
    }
    RetiredDownload(const RetiredDownload&) = delete;
    RetiredDownload& operator=(const RetiredDownload&) = delete;
    ~RetiredDownload() {
        if (manager_) manager_->setDelegate(nullptr);
    }
    bool ended() const { return !manager_; }
    // The process is ending while the worker may still use the downloader: it is left to the exit.
    void abandon() { (void)manager_.release(); }
    // The final report: the worker is done with the downloader, which may go inside the call.
    void onError(int, AssetsManager::ErrorCode, int) override { manager_.reset(); }
    void onSuccess(int) override { manager_.reset(); }

private:
    std::unique_ptr<AssetsManager> manager_;
};

// The downloads left running. At exit the list may go before the client, whose own end then hands its
// running downloads to nobody: no worker is ever left with a deleted downloader.
class RetiredDownloads {
public:
    ~RetiredDownloads() {
        for (auto& retired : list_) retired->abandon();
        gone_ = true;
    }
    static void add(std::unique_ptr<AssetsManager> manager) {
        if (gone_) {
            (void)manager.release();
            return;
        }
        get().list_.push_back(std::make_unique<RetiredDownload>(std::move(manager)));
    }
    // Drops the ended ones; what is still running. Never called from a retired download's own report.
    static std::size_t sweep() {
        if (gone_) return 0;
        std::erase_if(get().list_, [](const auto& retired) { return retired->ended(); });
        return get().list_.size();
    }

private:
    static RetiredDownloads& get() {
        static RetiredDownloads retired;
        return retired;
    }

    std::vector<std::unique_ptr<RetiredDownload>> list_;
    // Trivially destroyed, so it can be read after the list has gone.
    static inline bool gone_ = false;
};

CdnError::E_Download_Content_Error_Code errorCodeOf(AssetsManager::ErrorCode code) {
    switch (code) {
    case AssetsManager::CREATE_FILE: return CdnError::CreateFile;
    case AssetsManager::NETWORK: return CdnError::Network;
    case AssetsManager::MD5_MISMATCH: return CdnError::Version;
    case AssetsManager::UNCOMPRESS: return CdnError::Uncompress;
    case AssetsManager::CURL_INIT: return CdnError::Connection;
    }
    return CdnError::None;
}

bool holdsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

} // namespace

std::size_t ContentsDownloadSingleton::getRetiredDownloadCount() { return RetiredDownloads::sweep(); }

void ContentsDownloadSingleton::retireDownloaders() {
    std::lock_guard lock(channelMutex_);
    RetiredDownloads::sweep();
    for (auto& [channel, manager] : channels_) RetiredDownloads::add(std::move(manager));
    channels_.clear();
}

void ContentsDownloadSingleton::reset() {
    retireDownloaders();
    channelInUse_.clear();
    errorCode_ = CdnError::None;
    errorValue_ = 0;
    requestedCount_ = 0;
    totalCount_ = 0;
    succeededCount_ = 0;
    channelCount_ = 0;
    abort_ = false;
    answerAwaited_ = false;
    state_ = Idle;
}

bool ContentsDownloadSingleton::isSafeFile(const ContentsFile& file) {
    if (holdsNul(file.saveDir) || holdsNul(file.filePath)) return false;
    return !AssetsManager::hasParentComponent(file.saveDir) && !AssetsManager::hasParentComponent(file.filePath);
}

int ContentsDownloadSingleton::getRunningCount() const { return static_cast<int>(channels_.size()); }

bool ContentsDownloadSingleton::download() {
    if (files_.empty() || state_ == Error) return false;
    cursor_ = 0;
    totalCount_ = static_cast<int>(files_.size());
    for (int channel = 0; channel < channelCount_; ++channel) requestNextContentsDownload();
    return true;
}

bool ContentsDownloadSingleton::requestNextContentsDownload() {
    std::unique_lock lock(cursorMutex_);
    if (abort_ || cursor_ >= files_.size()) return false;
    const ContentsFile file = files_[cursor_++];
    ++requestedCount_;
    lock.unlock();
    getFile(file);
    return true;
}

void ContentsDownloadSingleton::getFile(const ContentsFile& file) {
    const std::string url = getCdnHost() + file.filePath;
    const std::string folder = engine::FileUtils::getInstance().getWritablePath() + file.saveDir;
    AssetsManager* manager = nullptr;
    {
        std::lock_guard lock(channelMutex_);
        const auto free =
            std::find_if(channelInUse_.begin(), channelInUse_.end(), [](const auto& entry) { return !entry.second; });
        // Each channel is freed before its next file is asked for, so one is always free here.
        assert(free != channelInUse_.end());
        if (free == channelInUse_.end()) return;
        free->second = true;
        auto made = std::make_unique<AssetsManager>(url.c_str(), folder.c_str(), file.md5.c_str(), file.compressType,
                                                    free->first);
        manager = made.get();
        channels_[free->first] = std::move(made);
    }
    manager->setDelegate(this);
    manager->setConnectionTimeout(CONNECTION_TIMEOUT_SECONDS);
    manager->update();
}

void ContentsDownloadSingleton::releaseChannel(int channel) {
    std::unique_ptr<AssetsManager> finished;
    std::lock_guard lock(channelMutex_);
    const auto running = channels_.find(channel);
    if (running != channels_.end()) {
        finished = std::move(running->second);
        channels_.erase(running);
    }
    channelInUse_[channel] = false;
}

void ContentsDownloadSingleton::onSuccess(int channel) {
    {
        std::lock_guard lock(successMutex_);
        ++succeededCount_;
        successContentsDownload(situationType_);
        releaseChannel(channel);
    }
    if (succeededCount_ == totalCount_) {
        state_ = Finished;
        finishContentsDownload(situationType_);
    } else if (state_ != Error) {
        requestNextContentsDownload();
    } else if (channels_.empty()) {
        errorContentsDownload(situationType_);
    }
}

void ContentsDownloadSingleton::onError(int channel, AssetsManager::ErrorCode code, int value) {
    {
        std::lock_guard lock(cursorMutex_);
        abort_ = true;
    }
    state_ = Error;
    errorValue_ = value;
    if (const CdnError::E_Download_Content_Error_Code mapped = errorCodeOf(code); mapped != CdnError::None)
        errorCode_ = mapped;
    releaseChannel(channel);
    // The running downloads finish first; the listeners hear of the latest failure once.
    if (channels_.empty()) errorContentsDownload(situationType_);
}

void ContentsDownloadSingleton::onProgress(int, int) {}

} // namespace reversi::cdn
