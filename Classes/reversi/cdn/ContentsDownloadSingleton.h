#pragma once
// Keeps the downloadable contents (master data, tile maps, pictures, sounds) up to date. For one
// situation at a time it asks the API server which files make the current content version, checks that
// the device has room, fetches them over a few parallel channels with the package downloader (which checks
// each digest and unpacks zips) and records the version once every file has arrived. Screens follow a pass
// through `CdnDelegate`. Main thread only; created on first use and kept until exit.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "lib/extension/http/AssetsManager.h"
#include "lib/extension/http/AssetsManagerDelegateProtocol.h"
#include "reversi/cdn/CdnError.h"

namespace engine {
class Node;
namespace network {
class HttpClient;
class HttpResponse;
} // namespace network
} // namespace engine

namespace reversi::cdn {

class CdnDelegate;

class ContentsDownloadSingleton : public engine::Ref, public lib::extension::http::AssetsManagerDelegateProtocol {
public:
    // Channels for all contents, and the most any pass uses.
    static constexpr int MULTIPLE_DOWNLOAD_COUNT_MAX = 6;
    // Channels for the tutorial's contents, fetched while the player reads the opening.
    static constexpr int MULTIPLE_DOWNLOAD_COUNT_TUTORIAL = 3;
    static constexpr unsigned CONNECTION_TIMEOUT_SECONDS = 10;
    static constexpr const char* CONTENTS_CATEGORY = "service/contents";
    static constexpr const char* CONTENTS_TABLE = "v_contents_download";

    enum E_Situation_Type : int { All = -1, AfterTutorial = 0, Tutorial = 1 };
    enum E_State : int { Idle = 0, Downloading = 1, Finished = 2, Error = 3 };

    static ContentsDownloadSingleton* getInstance();
    // Forgets the one client (tests). Downloads still running are kept alive until their threads end.
    static void Destroy();
    // Downloaders unhooked by a reset or a new pass whose threads have not yet reported their end.
    static std::size_t getRetiredDownloadCount();

    // Starts a pass for `situationType` over `channels` channels (1 to 6). While a pass is running or its
    // outcome stands (state not 0) it only remembers `scene`, the parent of the request's error dialog;
    // a scene that has left the stage is never used.
    void requestServiceContents(int situationType, int channels, engine::Node* scene);
    // Adds a listener of `situationType`; one that joins a finished, failed or running pass hears so at
    // once. False for a null listener.
    bool addCdnDelegate(int situationType, CdnDelegate* delegate);
    // Removes the first occurrence; false when it is not listening to `situationType`.
    bool removeCdnDelegate(int situationType, CdnDelegate* delegate);
    // Back to state 0. Running downloads are unhooked: they finish on their own and are not heard. The
    // listeners, the file list and the situation type stay.
    void reset();

    // True when the version stored for the current situation type is `version`.
    bool isAlreadyDownloaded(unsigned version) const;
    int getCDNVersion() const;
    void setCDNVersioln(int version);
    // The sum of the listed files' sizes, in KiB (rounded down).
    long long getDownloadSize() const;
    static std::string getCdnHost();

    int getRequestedCount() const { return requestedCount_; }
    int getTotalCount() const { return totalCount_; }
    int getSucceededCount() const { return succeededCount_; }
    int getState() const { return state_; }
    int getSituationType() const { return situationType_; }
    int getChannelCount() const { return channelCount_; }
    // Downloads running now, at most the channel count.
    int getRunningCount() const;
    CdnError::E_Download_Content_Error_Code getErrorCode() const { return errorCode_; }
    int getErrorValue() const { return errorValue_; }

    // Downloader reports, on the main thread.
    void onError(int channel, lib::extension::http::AssetsManager::ErrorCode code, int value) override;
    void onProgress(int channel, int percent) override;
    void onSuccess(int channel) override;

    ContentsDownloadSingleton();
    ~ContentsDownloadSingleton() override;
    bool init() { return true; }

private:
    using Delegates = std::vector<CdnDelegate*>;
    // The columns of a listed file that a download reads.
    struct ContentsFile {
        std::string filePath;
        std::string saveDir;
        std::string md5;
        int compressType = 0;
        unsigned fileSize = 0;
    };
    using Downloader = std::unique_ptr<lib::extension::http::AssetsManager>;

    void callbackHttpServiceContents(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    // The request-error dialog's OK: resends the list request.
    void httpContentsDownloadErrorCallBack(engine::Node* dialog, void* data);
    // True when the answer may go on to the file list; otherwise the pass waits for a retry or has failed.
    bool acceptContentsAnswer(engine::network::HttpResponse* response);
    void readFileList();
    bool download();
    bool requestNextContentsDownload();
    void getFile(const ContentsFile& file);
    // False for a row whose folder or path holds a ".." component or a NUL: it would write outside the
    // writable directory or name another file than the server meant.
    static bool isSafeFile(const ContentsFile& file);
    // Frees `channel` and drops its downloader, whose final report is being delivered.
    void releaseChannel(int channel);
    // Hands every running downloader to the retired list.
    void retireDownloaders();
    void fail(CdnError::E_Download_Content_Error_Code code, int value);
    engine::Node* liveScene() const;
    std::string versionKey() const;

    void startContentsDownload(int situationType);
    void finishContentsDownload(int situationType);
    void errorContentsDownload(int situationType);
    void successContentsDownload(int situationType);
    Delegates delegatesOf(int situationType) const;

    std::map<int, Delegates> delegates_;
    int requestedCount_ = 0;
    int totalCount_ = 0;
    int succeededCount_ = 0;
    int situationType_ = All;
    bool abort_ = false;
    int state_ = Idle;
    int errorValue_ = 0;
    // Copied from the listed rows: the pipeline's table is replaced by the next answer that carries one.
    std::vector<ContentsFile> files_;
    std::size_t cursor_ = 0;
    std::map<int, Downloader> channels_;
    std::map<int, bool> channelInUse_;
    std::mutex cursorMutex_;
    std::mutex channelMutex_;
    std::mutex successMutex_;
    int channelCount_ = 0;
    engine::WeakPtr<engine::Node> scene_;
    CdnError::E_Download_Content_Error_Code errorCode_ = CdnError::None;
    // The content version the list was fetched under: what a finished pass stores.
    unsigned listVersion_ = 0;
    // A "service/contents" answer is awaited for this pass; a reset stops waiting.
    bool answerAwaited_ = false;
};

} // namespace reversi::cdn
