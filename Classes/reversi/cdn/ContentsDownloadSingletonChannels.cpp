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
    // The final report: the worker is done with the downloader, which may go inside the call.
    void onError(int, AssetsManager::ErrorCode, int) override { manager_.reset(); }
    void onSuccess(int) override { manager_.reset(); }

private:
    std::unique_ptr<AssetsManager> manager_;
};

std::vector<std::unique_ptr<RetiredDownload>>& retiredDownloads() {
    static std::vector<std::unique_ptr<RetiredDownload>> retired;
    return retired;
}

// Never called from a retired download's own report.
void sweepRetiredDownloads() {
    std::erase_if(retiredDownloads(), [](const auto& retired) { return retired->ended(); });
}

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

std::size_t ContentsDownloadSingleton::getRetiredDownloadCount() {
    sweepRetiredDownloads();
    return retiredDownloads().size();
}

void ContentsDownloadSingleton::retireDownloaders() {
    std::lock_guard lock(channelMutex_);
    sweepRetiredDownloads();
    for (auto& [channel, manager] : channels_)
        retiredDownloads().push_back(std::make_unique<RetiredDownload>(std::move(manager)));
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
