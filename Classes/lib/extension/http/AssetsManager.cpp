#include "lib/extension/http/AssetsManager.h"

#include <curl/curl.h>

#include <cassert>
#include <thread>

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/files/UserDefault.h"
#include "lib/extension/util/UserAgent.h"

namespace lib::extension::http {

namespace {

constexpr double PERCENT = 100.0;

std::string fileNameOf(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// libcurl's global set-up is not safe against concurrent easy handles being made: done once, on the
// main thread, before the first worker starts.
void initialiseTransfers() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

} // namespace

AssetsManager::AssetsManager(const char* packageUrl, const char* storagePath, const char* md5, int compressType, int id)
    : storagePath_(storagePath ? storagePath : ""), packageUrl_(packageUrl ? packageUrl : ""),
      fileName_(fileNameOf(packageUrl_)), md5_(md5 ? md5 : ""), compressType_(compressType),
      mailbox_(std::make_shared<Mailbox>()), id_(id) {
    checkStoragePath();
    // A folder that climbs out of its parent is refused when the download starts; nothing is made for it.
    if (!storagePath_.empty() && !hasParentComponent(storagePath_)) createDirectoryRecursive(storagePath_);
    helper_ = Helper::create(mailbox_);
}

AssetsManager::~AssetsManager() {
    // The scheduler's entry holds the helper; dropping it may destroy the helper inside its own update.
    engine::Director::instance().getScheduler().unscheduleUpdate(helper_.get());
}

void AssetsManager::update() {
    if (started_) return;
    started_ = true;
    downloadedVersion_ = engine::UserDefault::getInstance().getStringForKey(KEY_DOWNLOADED_VERSION);
    userAgent_ = util::getUserAgent();
    initialiseTransfers();
    std::thread([manager = this, keep = mailbox_] { assetsManagerDownloadAndUncompress(manager); }).detach();
}

void AssetsManager::setPackageUrl(const char* url) {
    packageUrl_ = url ? url : "";
    fileName_ = fileNameOf(packageUrl_);
}

void AssetsManager::setStoragePath(const char* path) {
    storagePath_ = path ? path : "";
    checkStoragePath();
}

void AssetsManager::checkStoragePath() {
    if (!storagePath_.empty() && storagePath_.back() != '/') storagePath_ += '/';
}

std::string AssetsManager::getVersion() const {
    return engine::UserDefault::getInstance().getStringForKey(KEY_CURRENT_VERSION);
}

void AssetsManager::deleteVersion() { engine::UserDefault::getInstance().setStringForKey(KEY_CURRENT_VERSION, ""); }

void AssetsManager::setSearchPath() { engine::FileUtils::getInstance().addSearchPath(storagePath_, true); }

void AssetsManager::sendErrorMessage(ErrorCode code, int value) {
    Message message;
    message.kind = Message::ERROR;
    message.manager = this;
    message.code = code;
    message.value = value;
    mailbox_->post(message);
}

void AssetsManager::post(Message::Kind kind) {
    Message message;
    message.kind = kind;
    message.manager = this;
    mailbox_->post(message);
}

int AssetsManager::assetsManagerProgressFunc(void* manager, double totalToDownload, double nowDownloaded,
                                             double totalToUpload, double nowUploaded) {
    (void)totalToUpload;
    (void)nowUploaded;
    auto* self = static_cast<AssetsManager*>(manager);
    // Until the server announces the size, the total is 0.
    const int percent = totalToDownload > 0 ? static_cast<int>(nowDownloaded / totalToDownload * PERCENT) : 0;
    if (percent == self->lastPercent_) return 0;
    self->lastPercent_ = percent;
    Message message;
    message.kind = Message::PROGRESS;
    message.manager = self;
    message.percent = percent;
    self->mailbox_->post(message);
    return 0;
}

void AssetsManager::assetsManagerDownloadAndUncompress(AssetsManager* manager) { manager->downloadAndUncompress(); }

void AssetsManager::downloadAndUncompress() {
    switch (downLoad()) {
    case UP_TO_DATE: post(Message::UPDATE_SUCCEED); return;
    case DOWNLOAD_FAILED: return;
    case DOWNLOADED: break;
    }
    post(Message::RECORD_DOWNLOADED_VERSION);
    if (!checkDownloadedDigest()) {
        sendErrorMessage(MD5_MISMATCH, ERROR_VALUE_NONE);
        return;
    }
    if (compressType_ == COMPRESS_TYPE_ZIP && !uncompress()) {
        sendErrorMessage(UNCOMPRESS, ERROR_VALUE_INTERNAL);
        return;
    }
    // The digest was just found equal to the expected one.
    if (!saveMd5(md5_)) {
        sendErrorMessage(CREATE_FILE, ERROR_VALUE_NONE);
        return;
    }
    post(Message::UPDATE_SUCCEED);
}

} // namespace lib::extension::http
