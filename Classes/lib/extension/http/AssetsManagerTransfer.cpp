// The transfer of a package on the worker thread, through libcurl's easy interface.
#include <curl/curl.h>

#include <cstdio>
#include <string>

#include "engine/files/FileFault.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/http/AssetsManager.h"

namespace lib::extension::http {

namespace {

constexpr std::size_t FILE_BUFFER = 262144;

// The package file being written; its first block is the writing step that a test may fail or kill.
struct Target {
    std::FILE* file = nullptr;
    bool started = false;
};

std::size_t writeToFile(char* bytes, std::size_t size, std::size_t count, void* target) {
    auto* into = static_cast<Target*>(target);
    const std::size_t length = size * count;
    if (into->started) return std::fwrite(bytes, 1, length, into->file);
    into->started = true;
    // Fewer bytes than handed over stop the transfer with a write error.
    return engine::filefault::write(into->file, bytes, length) ? length : 0;
}

int reportProgress(void* manager, curl_off_t totalToDownload, curl_off_t nowDownloaded, curl_off_t totalToUpload,
                   curl_off_t nowUploaded) {
    return AssetsManager::assetsManagerProgressFunc(
        manager, static_cast<double>(totalToDownload), static_cast<double>(nowDownloaded),
        static_cast<double>(totalToUpload), static_cast<double>(nowUploaded));
}

// The options of one package transfer; the strings and the target outlive it.
struct TransferSettings {
    const std::string& url;
    curl_slist* headers;
    Target& target;
    AssetsManager* manager;
    unsigned int connectionTimeout;
};

// A transfer into the target that fails on an HTTP error and reports progress to the manager; null when curl
// cannot make one.
CURL* newTransfer(const TransferSettings& settings) {
    CURL* curl = curl_easy_init();
    if (!curl) return nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &settings.target);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, settings.manager);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    if (settings.connectionTimeout != 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectionTimeout));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, settings.headers);
    return curl;
}

} // namespace

AssetsManager::DownloadResult AssetsManager::downLoad() {
    // The server names the folder; one that climbs out of the writable directory is refused.
    if (hasParentComponent(storagePath_)) {
        sendErrorMessage(CREATE_FILE, ERROR_VALUE_NONE);
        return DOWNLOAD_FAILED;
    }
    // An empty digest would equal the empty text of a missing sidecar.
    if (!md5_.empty() && md5_ == getSavedMd5()) return UP_TO_DATE;

    const std::string path = getOutFileName();
    std::FILE* file = engine::filefault::fails() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file) {
        sendErrorMessage(CREATE_FILE, ERROR_VALUE_NONE);
        return DOWNLOAD_FAILED;
    }
    // Unbuffered until setvbuf; the buffer lives as long as the stream.
    std::setvbuf(file, nullptr, _IOFBF, FILE_BUFFER);

    const std::string agent = "User-Agent: " + userAgent_;
    curl_slist* headers = curl_slist_append(nullptr, agent.c_str());
    Target target{file};
    CURL* curl = newTransfer({packageUrl_, headers, target, this, connectionTimeout_});
    if (!curl) {
        curl_slist_free_all(headers);
        std::fclose(file);
        sendErrorMessage(CURL_INIT, ERROR_VALUE_INTERNAL);
        return DOWNLOAD_FAILED;
    }

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    // The partial file of a failed transfer stays; it has no sidecar, so the next update starts again.
    const bool closed = std::fclose(file) == 0 && !engine::filefault::fails();
    if (result != CURLE_OK) {
        sendErrorMessage(NETWORK, static_cast<int>(result));
        return DOWNLOAD_FAILED;
    }
    if (!closed) {
        sendErrorMessage(CREATE_FILE, ERROR_VALUE_NONE);
        return DOWNLOAD_FAILED;
    }
    return DOWNLOADED;
}

bool AssetsManager::checkDownloadedDigest() {
    const std::string path = getOutFileName();
    if (!md5_.empty() && getHashForFile(path) == md5_) return true;
    engine::FileUtils::removeFile(path);
    return false;
}

} // namespace lib::extension::http
