#pragma once
// Downloads one file from the content server into a storage directory, unpacks it when it is a zip
// package, and records the MD5 of every file it wrote in a ".key" sidecar (the file's name followed by
// ".key", 32 lowercase hex characters, no line end). The transfer runs on a detached worker thread; its
// results reach the delegate on the main thread through a helper drained once per frame. The worker reads
// the URL, paths and digest, so they are set before `update()`.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/RefPtr.h"

namespace lib::extension::http {

class AssetsManagerDelegateProtocol;

class AssetsManager {
public:
    static constexpr int ALLOW_RETRY_COUNT = 5;
    static constexpr int COMPRESS_TYPE_NONE = 0;
    static constexpr int COMPRESS_TYPE_ZIP = 1;

    enum ErrorCode {
        // The target file cannot be created or closed, or the storage directory leaves its parent.
        CREATE_FILE = 0,
        // The transfer failed; the value is libcurl's result code.
        NETWORK = 1,
        // The downloaded bytes do not have the expected digest; the file is deleted.
        MD5_MISMATCH = 2,
        // The zip package cannot be unpacked.
        UNCOMPRESS = 3,
        // No transfer handle could be made.
        CURL_INIT = 4,
    };
    // Preferences: the installed content version and the one being downloaded.
    static constexpr const char* KEY_CURRENT_VERSION = "current-version-code";
    static constexpr const char* KEY_DOWNLOADED_VERSION = "downloaded-version-code";
    // The value passed with an error that has no code of its own.
    static constexpr int ERROR_VALUE_NONE = -1;
    static constexpr int ERROR_VALUE_INTERNAL = 89;

    // What the worker thread tells the main thread.
    struct Message {
        enum Kind { UPDATE_SUCCEED = 0, RECORD_DOWNLOADED_VERSION = 1, PROGRESS = 2, ERROR = 3 };
        Kind kind = UPDATE_SUCCEED;
        AssetsManager* manager = nullptr;
        int percent = 0;
        ErrorCode code = CREATE_FILE;
        int value = 0;
    };

    // The message list shared by the worker thread and the helper. Shared ownership, so that the worker
    // may still be leaving `post` when the main thread deletes the manager after its last message.
    class Mailbox {
    public:
        // Appends a message; a progress message replaces one still pending, so that a large package
        // never queues more than one (the helper handles one message per frame).
        void post(const Message& message);
        // The oldest message, or false when none is pending.
        bool take(Message& message);
        std::size_t pending() const;

    private:
        mutable std::mutex mutex_;
        std::deque<Message> messages_;
    };

    // The main-thread side: updated every frame at priority 0 on the director's scheduler.
    class Helper : public engine::Ref {
    public:
        static Helper* create(std::shared_ptr<Mailbox> mailbox);
        bool init(std::shared_ptr<Mailbox> mailbox);
        void sendMessage(const Message& message) { mailbox_->post(message); }
        // Handles at most one message, the oldest. The delegate may delete the manager (and so
        // unschedule and release this helper) inside the call; nothing here runs after it.
        void update(float dt);
        void handleUpdateSucceed(const Message& message);

    private:
        std::shared_ptr<Mailbox> mailbox_;
    };

    AssetsManager(const char* packageUrl, const char* storagePath, const char* md5, int compressType, int id);
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;
    // The worker must have posted its last message (the delegate has had onSuccess or onError).
    virtual ~AssetsManager();

    // Starts the worker thread once; later calls do nothing.
    virtual void update();

    const std::string& getPackageUrl() const { return packageUrl_; }
    void setPackageUrl(const char* url);
    const std::string& getStoragePath() const { return storagePath_; }
    // Appends "/" when missing; an empty path stays empty.
    void setStoragePath(const char* path);
    // Gives a storage path that is set its closing "/".
    void checkStoragePath();
    void setDelegate(AssetsManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return delegate_; }
    void setConnectionTimeout(unsigned int seconds) { connectionTimeout_ = seconds; }
    unsigned int getConnectionTimeout() const { return connectionTimeout_; }
    int getId() const { return id_; }
    // Messages posted by the worker and not yet handled by the helper.
    std::size_t pendingMessages() const { return mailbox_->pending(); }
    int getCompressType() const { return compressType_; }
    const std::string& getVersionText() const { return version_; }

    // The preference "current-version-code"; empty when absent.
    std::string getVersion() const;
    void deleteVersion();
    // Puts the storage path first among the search paths, so that downloaded files win.
    void setSearchPath();
    bool stop() { return true; }
    int retryCountPlus() { return ++retryCount_; }

    // The package path: the storage path followed by the file name.
    std::string getOutFileName() const { return storagePath_ + fileName_; }
    // The lowercase hex MD5 of the file, or "" when it cannot be read.
    static std::string getHashForFile(const std::string& path);
    // The first 32 characters of the package's sidecar, or "" when it cannot be opened.
    std::string getSavedMd5() const;
    bool saveMd5(const std::string& md5) const { return saveMd5(getOutFileName(), md5); }
    // Writes `md5` into path + ".key" (created or truncated); true only when it was written whole.
    static bool saveMd5(const std::string& path, const std::string& md5);
    // One directory, under the process's creation mask; true when it exists afterwards.
    static bool createDirectory(const char* path);
    // The directory and every missing parent; true when it exists afterwards.
    static bool createDirectoryRecursive(std::string path);
    // True when a component of `path` is "..": such a folder or entry would leave the storage path.
    static bool hasParentComponent(const std::string& path);

    void sendErrorMessage(ErrorCode code, int value);
    // libcurl's progress callback: posts the percentage when it changed; always 0 (go on).
    static int assetsManagerProgressFunc(void* manager, double totalToDownload, double nowDownloaded,
                                         double totalToUpload, double nowUploaded);

private:
    enum DownloadResult { DOWNLOAD_FAILED = -1, DOWNLOADED = 0, UP_TO_DATE = 1 };
    static void assetsManagerDownloadAndUncompress(AssetsManager* manager);
    // The worker's whole job; the last thing it does is post the final message.
    void downloadAndUncompress();
    DownloadResult downLoad();
    // True when the downloaded package has the expected digest; otherwise it is deleted.
    bool checkDownloadedDigest();
    bool uncompress();
    void post(Message::Kind kind);

    int retryCount_ = 0;
    std::string storagePath_;
    std::string version_;
    std::string packageUrl_;
    std::string fileName_;
    std::string md5_;
    int compressType_ = COMPRESS_TYPE_NONE;
    std::string downloadedVersion_;
    // Read on the main thread before the worker starts: the device is asked from the main thread only.
    std::string userAgent_;
    std::shared_ptr<Mailbox> mailbox_;
    engine::RefPtr<Helper> helper_;
    bool started_ = false;
    unsigned int connectionTimeout_ = 0;
    int id_ = 0;
    AssetsManagerDelegateProtocol* delegate_ = nullptr;
    // Written by the worker only: the last percentage posted.
    int lastPercent_ = -1;
};

} // namespace lib::extension::http
