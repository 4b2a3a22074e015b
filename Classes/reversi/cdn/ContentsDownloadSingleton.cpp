// The pass as a whole: asking for the file list, judging the answer, the stored versions and the
// listeners.
#include "reversi/cdn/ContentsDownloadSingleton.h"

#include <algorithm>

#include "GameConstants.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Node.h"
#include "lib/NetworkError.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VContentsDownload.h"
#include "platform/Information.h"
#include "reversi/UserDefault.h"
#include "reversi/cdn/CdnDelegate.h"

namespace reversi::cdn {

namespace {

using lib::orm::E_ResponseType;
using lib::orm::GameDataManager;

constexpr long long BYTES_PER_KIB = 1024;

// The static reference keeps the singleton alive beyond the autorelease that getInstance creates
// it with.
engine::RefPtr<ContentsDownloadSingleton>& instance() {
    static engine::RefPtr<ContentsDownloadSingleton> one;
    return one;
}

} // namespace

ContentsDownloadSingleton* ContentsDownloadSingleton::getInstance() {
    if (!instance()) instance() = engine::makeAutoreleased<ContentsDownloadSingleton>();
    return instance().get();
}

// Drops only the reference held here. The next getInstance builds a new object, whose constructor
// clears the stored list again.
void ContentsDownloadSingleton::Destroy() { instance() = nullptr; }

// A list left by an earlier answer must not pass for this client's.
ContentsDownloadSingleton::ContentsDownloadSingleton() {
    GameDataManager::GetInstance()->ClearTempOrmData(CONTENTS_TABLE);
}

ContentsDownloadSingleton::~ContentsDownloadSingleton() { retireDownloaders(); }

void ContentsDownloadSingleton::requestServiceContents(int situationType, int channels, engine::Node* scene) {
    // The scene is replaced even while a pass is under way or over, so a later retry dialog opens
    // on the newest screen. Everything below is for an idle client only.
    scene_ = scene;
    if (state_ != Idle) return;
    requestedCount_ = 0;
    totalCount_ = 0;
    succeededCount_ = 0;
    // Must be set before getCDNVersion is called below, because the key of the stored version is
    // built from it.
    situationType_ = situationType;
    // No channel would never fetch anything.
    channelCount_ = std::clamp(channels, 1, MULTIPLE_DOWNLOAD_COUNT_MAX);
    retireDownloaders();
    // try_emplace leaves the flag of a channel already in the map as it is; only new channels
    // start as free.
    for (int channel = 0; channel < channelCount_; ++channel) channelInUse_.try_emplace(channel, false);
    // Set before the request leaves, since the callback drops any answer that arrives while this
    // is false.
    answerAwaited_ = true;
    GameDataManager* manager = GameDataManager::GetInstance();
    const bool sent = manager->AsyncOrmData(
        CONTENTS_CATEGORY, {this, &ContentsDownloadSingleton::callbackHttpServiceContents},
        {{"cdn", std::to_string(getCDNVersion())}, {"situation_type", std::to_string(situationType)}});
    // A list request still in flight answers this pass too; one that could not be sent (no session yet)
    // never will, and the screens must not wait for it.
    const std::string address = lib::extension::http::HttpRequest::getApiHost() + CONTENTS_CATEGORY;
    if (!sent && !manager->getHttpRequestContainer(address)) {
        answerAwaited_ = false;
        fail(CdnError::NoServiceSetting, 0);
    }
}

void ContentsDownloadSingleton::callbackHttpServiceContents(engine::network::HttpClient*,
                                                            engine::network::HttpResponse* response) {
    // A reset since the request was sent: this pass no longer exists.
    if (!answerAwaited_ || state_ != Idle) return;
    // Cleared at once so that a second answer to the same pass is ignored; the retry path sets it
    // again.
    answerAwaited_ = false;
    if (!acceptContentsAnswer(response)) return;
    readFileList();
    const lib::orm::MServiceSetting* setting = GameDataManager::GetInstance()->GetMServiceSetting();
    listVersion_ = setting ? setting->getCdnVersion() : 0;
    // Both sides must be in KiB, as getDownloadSize returns them. A list of 5242880 bytes needs
    // 5120, so 5119 free fails and 5120 passes. This check runs before the one for a missing
    // setting, so NoStorage wins when both apply.
    if (platform::Information::getDeviceFreeStrage() < getDownloadSize()) return fail(CdnError::NoStorage, 0);
    if (!setting) return fail(CdnError::NoServiceSetting, 0);
    // One refused file fails the whole pass before download() is called. An empty list passes here
    // and ends as finished below.
    if (!std::all_of(files_.begin(), files_.end(), isSafeFile))
        return fail(CdnError::CreateFile, lib::extension::http::AssetsManager::ERROR_VALUE_NONE);
    if (isAlreadyDownloaded(listVersion_) || files_.empty()) {
        // The state must be Finished before the call, because finishContentsDownload stores the
        // version only in that state. With 12 stored and 12 announced, the pass ends here even if
        // the list has files.
        state_ = Finished;
        finishContentsDownload(situationType_);
        return;
    }
    if (download()) startContentsDownload(situationType_);
}

// True lets the pass go on with the list. False means that either a retry dialog is open and the
// state is still Idle, or the pass has already failed and its listeners know.
bool ContentsDownloadSingleton::acceptContentsAnswer(engine::network::HttpResponse* response) {
    const lib::orm::HttpResponseData answer = GameDataManager::GetInstance()->validRequest(response);
    if (answer.kind() == E_ResponseType::Usable || answer.kind() == E_ResponseType::NewContentVersion) return true;
    if (engine::Node* scene = liveScene()) {
        // Its retry resends the list request, whose answer comes back here.
        answerAwaited_ = true;
        lib::NetworkError::create()->show(scene, {this, &ContentsDownloadSingleton::httpContentsDownloadErrorCallBack},
                                          answer, "");
        return false;
    }
    // Nobody can offer a retry: the pass fails rather than going on without a list.
    fail(CdnError::NoServiceSetting, answer.status);
    return false;
}

void ContentsDownloadSingleton::httpContentsDownloadErrorCallBack(engine::Node*, void*) {
    if (state_ != Idle) return;
    // Raised before resending for the same reason as in the first request, and lowered again when
    // nothing was resent, so that no stray answer revives the failed pass.
    answerAwaited_ = true;
    if (GameDataManager::GetInstance()->retryAsyncOrmData(CONTENTS_CATEGORY) == GameDataManager::E_Retry::Resent)
        return;
    answerAwaited_ = false;
    fail(CdnError::NoServiceSetting, 0);
}

// Rebuilds the list from scratch, so a retried answer never adds to an earlier one. Rows of
// another type are skipped.
void ContentsDownloadSingleton::readFileList() {
    files_.clear();
    for (lib::orm::BaseOrm* row : GameDataManager::GetInstance()->GetTempOrmData(CONTENTS_TABLE)) {
        const auto* listed = dynamic_cast<const lib::orm::VContentsDownload*>(row);
        if (!listed) continue;
        files_.push_back({listed->getFilePath(), listed->getSaveDir(), listed->getMd5(),
                          static_cast<int>(listed->getCompressType()), listed->getFileSize()});
    }
}

void ContentsDownloadSingleton::fail(CdnError::E_Download_Content_Error_Code code, int value) {
    // Code and value are kept, not just passed on, because a listener that joins after the failure
    // is told them too.
    errorCode_ = code;
    errorValue_ = value;
    errorContentsDownload(situationType_);
}

// A scene that is gone or not running counts as none, so no dialog is opened on a screen that has
// left.
engine::Node* ContentsDownloadSingleton::liveScene() const {
    engine::Node* scene = scene_.get();
    return scene && scene->isRunning() ? scene : nullptr;
}

std::string ContentsDownloadSingleton::versionKey() const {
    // Each situation type has its own stored version, so finishing one does not mark another as
    // downloaded.
    return std::string(UserDefault::KEY_CDN_VERSION) + std::to_string(situationType_);
}

bool ContentsDownloadSingleton::isAlreadyDownloaded(unsigned version) const {
    // Tests equality, not order: a stored 12 against an announced 11 is also downloaded. With
    // nothing stored the version reads as 0.
    return static_cast<unsigned>(getCDNVersion()) == version;
}

int ContentsDownloadSingleton::getCDNVersion() const {
    return engine::UserDefault::getInstance().getIntegerForKey(versionKey(), 0);
}

void ContentsDownloadSingleton::setCDNVersioln(int version) {
    engine::UserDefault& preferences = engine::UserDefault::getInstance();
    preferences.setIntegerForKey(versionKey(), version);
    preferences.flush();
}

long long ContentsDownloadSingleton::getDownloadSize() const {
    long long bytes = 0;
    for (const ContentsFile& file : files_) bytes += file.fileSize;
    // The sum is divided once at the end, so small files still add up: three of 600 bytes give
    // 1800 / 1024 = 1, where dividing each would give 0.
    return bytes / BYTES_PER_KIB;
}

std::string ContentsDownloadSingleton::getCdnHost() { return CONTENTS_HOSTS[PRODUCTION]; }

bool ContentsDownloadSingleton::addCdnDelegate(int situationType, CdnDelegate* delegate) {
    if (!delegate) return false;
    // Added before the state is looked at, since the calls below reach listeners through this
    // list. In Finished and Error the newcomer is told at once and dropped again with the list.
    // Adding the same listener twice makes it hear each call twice.
    delegates_[situationType].push_back(delegate);
    switch (state_) {
    case Finished: finishContentsDownload(situationType); break;
    case Error: errorContentsDownload(situationType); break;
    case Downloading:
        delegate->OnStartDownload();
        // Goes to every listener of this situation, not only the one that just joined.
        successContentsDownload(situationType);
        break;
    default: break;
    }
    return true;
}

bool ContentsDownloadSingleton::removeCdnDelegate(int situationType, CdnDelegate* delegate) {
    if (!delegate) return false;
    const auto list = delegates_.find(situationType);
    if (list == delegates_.end()) return false;
    const auto found = std::find(list->second.begin(), list->second.end(), delegate);
    if (found == list->second.end()) return false;
    // Takes out one entry only; a listener added twice stays in the list once.
    list->second.erase(found);
    return true;
}

// Returns a copy on purpose: a listener may remove itself during a call, which would break a loop
// over the stored vector.
ContentsDownloadSingleton::Delegates ContentsDownloadSingleton::delegatesOf(int situationType) const {
    const auto list = delegates_.find(situationType);
    return list == delegates_.end() ? Delegates{} : list->second;
}

void ContentsDownloadSingleton::startContentsDownload(int situationType) {
    // The state changes before the listeners are called, so one that joins from inside a call is
    // treated as joining a running pass.
    state_ = Downloading;
    for (CdnDelegate* delegate : delegatesOf(situationType)) delegate->OnStartDownload();
}

// The version stored is the one the list was fetched under, never one announced later.
void ContentsDownloadSingleton::finishContentsDownload(int situationType) {
    if (state_ == Finished) setCDNVersioln(static_cast<int>(listVersion_));
    for (CdnDelegate* delegate : delegatesOf(situationType)) delegate->OnFinishedDownload();
    // The end of a pass is told once; a listener must be added again to hear of the next.
    delegates_[situationType].clear();
}

void ContentsDownloadSingleton::errorContentsDownload(int situationType) {
    // Set first, so that a listener added from now on is given the stored error instead of
    // waiting.
    state_ = Error;
    for (CdnDelegate* delegate : delegatesOf(situationType)) delegate->OnErrorDownload(errorCode_, errorValue_);
    delegates_[situationType].clear();
}

void ContentsDownloadSingleton::successContentsDownload(int situationType) {
    for (CdnDelegate* delegate : delegatesOf(situationType)) delegate->OnSuccessDownload();
}

} // namespace reversi::cdn
