/*
 * Runs AssetsManager against an HTTP server on the loopback address and checks the files, ".key"
 * sidecars and delegate calls that result. serve puts a file into the server's folder and gives
 * its URL; run attaches a Listener, calls update and steps the director until the final call. The
 * transfer runs on a worker thread and its messages reach the delegate in frames, so without
 * mainLoop no call arrives. The server's request count tells a skipped download from a real one.
 */
#include <gtest/gtest.h>

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/MD5.h"
#include "lib/extension/http/AssetsManager.h"
#include "lib/extension/util/FileCheck.h"
#include "lib/extension/http/AssetsManagerDelegateProtocol.h"
#include "lib/extension/util/UserAgent.h"
#include "support/TempFolder.h"
#include "support/ZipPackage.h"

namespace {

namespace fs = std::filesystem;
using lib::extension::md5;
using lib::extension::http::AssetsManager;
using lib::extension::http::AssetsManagerDelegateProtocol;

// A missing file reads as an empty string, not as an error, so a comparison with "" can't tell an
// empty file from an absent one.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces an existing file. The folder has to be there already, and the stream closes at the end
// of the statement, so the bytes can be read back at once.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A loopback content server: serves the files of a folder, 404 for the rest, and notes each request.
class ContentServer {
public:
    // The folder name must end in a slash, as request paths are appended without one. Port 0 lets
    // the system choose a free port, which url reads back from the server. Poco's server takes
    // over the factory and the parameters made with new.
    explicit ContentServer(std::string folder)
        : folder_(std::move(folder)),
          server_(new Factory(*this), Poco::Net::ServerSocket(Poco::Net::SocketAddress("127.0.0.1", 0)), params()) {
        // Started in the body, once mutex_ and agents_ exist. They are declared after server_, so
        // they are built later, and an earlier request would use them unbuilt.
        server_.start();
    }
    // Stopping comes before the members are destroyed: mutex_ and agents_ go ahead of server_, and
    // handler threads use them.
    ~ContentServer() { server_.stopAll(true); }
    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(server_.port()) + "/" + name;
    }
    // One agent text is kept per request, an empty one if the header is missing, so the list's
    // size counts the requests, those answered with 404 included. The lock is needed because
    // handlers run on the server's threads.
    int requests() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(agents_.size());
    }
    std::string lastAgent() {
        std::lock_guard lock(mutex_);
        return agents_.empty() ? "" : agents_.back();
    }

private:
    static Poco::Net::HTTPServerParams* params() {
        auto* p = new Poco::Net::HTTPServerParams;
        p->setMaxThreads(4);
        return p;
    }
    void serve(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) {
        {
            // Noted before the answer is sent, so a client that has its reply is already counted.
            // The lock ends with this block and isn't held while a file goes out.
            std::lock_guard lock(mutex_);
            agents_.push_back(request.get("User-Agent", ""));
        }
        // Drops the leading slash: "/pack.zip" becomes the folder followed by "pack.zip". A bare
        // "/" would name the folder itself and falls through to the 404.
        const std::string path = folder_ + request.getURI().substr(1);
        if (request.getURI().size() > 1 && fs::is_regular_file(path)) {
            response.sendFile(path, "application/octet-stream");
            return;
        }
        // The status has to be set before send, which writes the header.
        response.setStatusAndReason(Poco::Net::HTTPResponse::HTTP_NOT_FOUND);
        response.send() << "missing";
    }
    // Poco asks the factory for a new handler per request and deletes it afterwards, so whatever
    // must outlast a request is kept in the ContentServer.
    struct Handler : Poco::Net::HTTPRequestHandler {
        explicit Handler(ContentServer& owner) : server(owner) {}
        void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
            server.serve(request, response);
        }
        ContentServer& server;
    };
    struct Factory : Poco::Net::HTTPRequestHandlerFactory {
        explicit Factory(ContentServer& owner) : server(owner) {}
        Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
            return new Handler(server);
        }
        ContentServer& server;
    };
    std::string folder_;
    Poco::Net::HTTPServer server_;
    std::mutex mutex_;
    std::vector<std::string> agents_;
};

using testing_support::writeZip;

// Notes every call; `finished` once onSuccess or onError came.
struct Listener : AssetsManagerDelegateProtocol {
    std::vector<std::string> calls;
    int progressCalls = 0;
    int lastPercent = -1;
    bool finished = false;
    void onError(int id, AssetsManager::ErrorCode code, int value) override {
        // The numbers are id, error code and value in that order: "error 1 2 -1" is id 1, code 2,
        // value -1.
        calls.push_back("error " + std::to_string(id) + " " + std::to_string(code) + " " + std::to_string(value));
        finished = true;
    }
    void onProgress(int, int percent) override {
        // Progress is counted apart from calls, because how often it comes depends on timing and
        // the tests compare calls exactly.
        ++progressCalls;
        lastPercent = percent;
    }
    void onSuccess(int id) override {
        calls.push_back("success " + std::to_string(id));
        finished = true;
    }
};

class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary folder becomes the writable path, so the storage folder below it lies
        // where the manager may write.
        engine::FileUtils::getInstance().setWritablePath(home_.path());
        engine::UserDefault::reset();
        // Just the served folder is made here. The storage folder is left to the manager, which
        // creates it when constructed.
        fs::create_directories(served());
    }
    void TearDown() override {
        engine::UserDefault::reset();
        engine::FileUtils::reset();
    }
    std::string served() const { return home_.path() + "served/"; }
    std::string storage() const { return home_.path() + "contents/"; }
    // Steps frames of 0.05 s (real time passes too, for the worker) until `done` or the time is up.
    static bool stepUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        // A steady clock isn't moved by changes of the system time, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // The condition is tested before the time, so one that already holds succeeds without
            // a frame. Giving up returns false, which some tests want: nothing happened within the
            // limit.
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::instance().mainLoop(0.05f);
            // The 0.05 s given to the director are only simulated; the worker and the server need
            // real time, which this pause gives them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Starts `manager` and returns the delegate's calls once it has finished.
    std::vector<std::string> run(AssetsManager& manager) {
        Listener listener;
        // Set before update, so that no call can be missed.
        manager.setDelegate(&listener);
        manager.update();
        // A fatal assertion can't be used in a function that returns a value, so on a timeout the
        // calls so far are returned and the caller's comparison fails too.
        EXPECT_TRUE(stepUntil([&] { return listener.finished; })) << "no final call";
        // The listener is local to this method; left attached, the manager would keep a pointer to
        // a dead object.
        manager.setDelegate(nullptr);
        return listener.calls;
    }
    std::string serve(const std::string& name, const std::string& bytes) {
        writeFile(served() + name, bytes);
        return server_.url(name);
    }

    // Declared before server_, whose initializer reads the path. Members are destroyed in reverse,
    // so the server has stopped before the folder goes.
    testing_support::TempFolder home_;
    ContentServer server_{home_.path() + "served/"};
};

TEST_F(AssetsManagerTest, FetchesAPlainFileIntoANewFolderWithItsSidecarOnce) {
    const std::string bytes = "stage list\n";
    const std::string url = serve("stages.txt", bytes);
    // Neither folder exists yet and the name has no closing slash; the constructor makes both
    // levels and adds the slash.
    const std::string folder = storage() + "deep/er";
    AssetsManager manager(url.c_str(), folder.c_str(), md5(bytes).c_str(), AssetsManager::COMPRESS_TYPE_NONE, 7);
    EXPECT_EQ(manager.getStoragePath(), folder + "/");
    EXPECT_TRUE(fs::is_directory(folder));

    EXPECT_EQ(run(manager), std::vector<std::string>{"success 7"});
    EXPECT_EQ(readFile(folder + "/stages.txt"), bytes);
    EXPECT_EQ(readFile(folder + "/stages.txt.key"), md5(bytes));
    EXPECT_EQ(server_.requests(), 1);
    EXPECT_EQ(server_.lastAgent(), lib::extension::util::getUserAgent());
    // The key is stored although the version is empty, so its presence and its value are checked
    // separately.
    EXPECT_TRUE(engine::UserDefault::getInstance().hasKey(AssetsManager::KEY_CURRENT_VERSION));
    EXPECT_EQ(manager.getVersion(), "");

    // A second update on the same manager starts nothing.
    Listener listener;
    // run has detached its own listener, so a new one is needed to notice a further call.
    manager.setDelegate(&listener);
    manager.update();
    // Success here means running into the limit: 300 ms pass without a request or a delegate call.
    EXPECT_FALSE(
        stepUntil([&] { return server_.requests() > 1 || !listener.calls.empty(); }, std::chrono::milliseconds(300)));
}

TEST_F(AssetsManagerTest, IsUpToDateOnlyWhenTheSidecarHoldsTheExpectedDigestExactly) {
    const std::string bytes = "unit records";
    // The same digest in other letters: a sidecar that differs just by case must count as out of
    // date.
    std::string upper = md5(bytes);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // A sidecar of nullopt means no file, while "" means an empty one. The request count is that
    // of the case alone.
    struct Case {
        const char* label;
        std::string expected;
        std::optional<std::string> sidecar;
        int requests;
        std::string call;
        bool fileKept;
    };
    // The two cases with an empty digest show that an empty expectation matches nothing: the file
    // is still fetched, then refused because its digest differs.
    const Case cases[] = {
        // The file itself need not be there: the sidecar alone decides.
        {"matching sidecar", md5(bytes), md5(bytes), 0, "success 1", false},
        {"upper-case sidecar", md5(bytes), upper, 1, "success 1", true},
        {"empty digest, no sidecar", "", std::nullopt, 1, "error 1 2 -1", false},
        {"empty digest, empty sidecar", "", "", 1, "error 1 2 -1", false},
        {"wrong digest", md5("other bytes"), std::nullopt, 1, "error 1 2 -1", false},
    };
    const std::string url = serve("units.bin", bytes);
    int before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes what the case before left. The manager's constructor makes the folder again, so
        // the sidecar can be written only after it.
        fs::remove_all(storage());
        AssetsManager manager(url.c_str(), storage().c_str(), c.expected.c_str(), AssetsManager::COMPRESS_TYPE_NONE, 1);
        if (c.sidecar) writeFile(storage() + "units.bin.key", *c.sidecar);
        EXPECT_EQ(run(manager), std::vector<std::string>{c.call});
        // The server counts across all cases, so the count before the case is subtracted.
        EXPECT_EQ(server_.requests() - before, c.requests);
        before = server_.requests();
        // A file is left just where a download took place and its digest matched; in the first
        // case nothing is fetched, and in the failing ones the file is gone.
        EXPECT_EQ(fs::exists(storage() + "units.bin"), c.fileKept);
        // A failure leaves the sidecar as it was; a success holds the file's digest.
        const bool succeeded = c.call == "success 1";
        // readFile gives "" for a missing sidecar, so value_or("") fits the cases without one as
        // well as the empty one.
        EXPECT_EQ(readFile(storage() + "units.bin.key"), succeeded ? md5(bytes) : c.sidecar.value_or(""));
    }
}

TEST_F(AssetsManagerTest, UnpacksAZipWithASidecarPerFileAndKeepsOnlyThePackageSidecar) {
    // The folder entry comes before the file inside it, because a folder is made from its own
    // entry and not from a file's path.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"maps/", ""}, {"maps/floor1.tmx", "<map/>"}, {"records.bin", std::string(20000, 'r')}};
    writeZip(served() + "pack.zip", entries);
    // The digest covers the package's bytes as served, not the unpacked contents.
    const std::string digest = md5(readFile(served() + "pack.zip"));
    const std::string url = server_.url("pack.zip");
    AssetsManager manager(url.c_str(), storage().c_str(), digest.c_str(), AssetsManager::COMPRESS_TYPE_ZIP, 3);

    EXPECT_EQ(run(manager), std::vector<std::string>{"success 3"});
    // After unpacking, the package itself is deleted and its sidecar stays as the record of what
    // was installed.
    EXPECT_FALSE(fs::exists(storage() + "pack.zip"));
    EXPECT_EQ(readFile(storage() + "pack.zip.key"), digest);
    EXPECT_TRUE(fs::is_directory(storage() + "maps"));
    for (const auto& [name, bytes] : entries) {
        // Folder entries end in a slash; they have no contents and no sidecar to compare.
        if (name.back() == '/') continue;
        EXPECT_EQ(readFile(storage() + name), bytes) << name;
        EXPECT_EQ(readFile(storage() + name + ".key"), md5(bytes)) << name;
    }

    // With the package gone, its sidecar still makes the next pass fetch nothing.
    AssetsManager again(url.c_str(), storage().c_str(), digest.c_str(), AssetsManager::COMPRESS_TYPE_ZIP, 4);
    // A new manager with another id reports success from the sidecar alone, and the request count
    // stays at 1.
    EXPECT_EQ(run(again), std::vector<std::string>{"success 4"});
    EXPECT_EQ(server_.requests(), 1);
}

TEST_F(AssetsManagerTest, ThePackagedQuestContentUnpacksIntoItsBoards) {
    const std::string packaged = std::string(MQ_ASSETS_DIR) + "/download/quest_1.zip";
    // The package is made by a separate content build, so without it the test is skipped rather
    // than failed.
    if (!fs::exists(packaged)) GTEST_SKIP() << "the content has not been built";
    const std::string url = serve("quest_1.zip", readFile(packaged));
    // The digest stored beside the package serves as the expected one, so this also checks that
    // the two belong together.
    const std::string digest = readFile(packaged + ".key");
    AssetsManager manager(url.c_str(), storage().c_str(), digest.c_str(), AssetsManager::COMPRESS_TYPE_ZIP, 1);
    EXPECT_EQ(run(manager), std::vector<std::string>{"success 1"});
    // Unpacking writes a digest beside each file, and this check compares the board with it.
    EXPECT_TRUE(lib::extension::util::CheckFileMD5(storage() + "data/1/1/1/1.tmx"));
    EXPECT_TRUE(lib::extension::util::CheckFileMD5(storage() + "data/1/1/2/1.tmx"));
}

TEST_F(AssetsManagerTest, RefusesPackagesThatWouldWriteOutsideTheStorageFolder) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    // The first two names lead from the storage folder to escape.txt in the folder above, the path
    // checked below: contents/a/../../escape.txt steps out of a and then out of contents.
    const Case cases[] = {
        {"parent entry", {{"ok.txt", "fine"}, {"../escape.txt", "out"}}},
        {"nested parent entry", {{"a/", ""}, {"a/../../escape.txt", "out"}}},
        {"absolute entry", {{"/tmp/escape.txt", "out"}}},
        // Only directory entries make directories.
        {"file in an unlisted folder", {{"unlisted/file.txt", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(storage());
        writeZip(served() + "bad.zip", c.entries);
        const std::string digest = md5(readFile(served() + "bad.zip"));
        const std::string url = server_.url("bad.zip");
        AssetsManager manager(url.c_str(), storage().c_str(), digest.c_str(), AssetsManager::COMPRESS_TYPE_ZIP, 5);
        EXPECT_EQ(run(manager), std::vector<std::string>{"error 5 3 89"});
        EXPECT_FALSE(fs::exists(home_.path() + "escape.txt"));
        // Without a sidecar the package can't pass for up to date on a later run, even though the
        // downloaded file is still there.
        EXPECT_FALSE(fs::exists(storage() + "bad.zip.key"));
        EXPECT_TRUE(fs::exists(storage() + "bad.zip"));
    }
}

TEST_F(AssetsManagerTest, ReportsEachFailureOnceAndWritesNoPackageSidecar) {
    serve("present.txt", "x");
    struct Case {
        const char* label;
        std::string url;
        std::string folder;
        std::string call;
    };
    // Code 1 goes with failed transfers. Code 0 with value -1 goes with requests refused for their
    // form: a URL without a file name, or a folder that contains "..".
    const Case cases[] = {
        {"not found", server_.url("absent.txt"), storage(), "error 2 1 22"},
        {"no file name", server_.url(""), storage(), "error 2 0 -1"},
        {"folder climbing out", server_.url("present.txt"), storage() + "../outside/", "error 2 0 -1"},
        {"nobody listening", "http://127.0.0.1:1/present.txt", storage(), "error 2 1 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AssetsManager manager(c.url.c_str(), c.folder.c_str(), md5("x").c_str(), AssetsManager::COMPRESS_TYPE_NONE, 2);
        // Keeps the address nobody answers on from holding up the test.
        manager.setConnectionTimeout(1);
        EXPECT_EQ(run(manager), std::vector<std::string>{c.call});
        EXPECT_FALSE(fs::exists(manager.getOutFileName() + ".key"));
    }
    // The climbing path would have ended up here, so it must be refused before any folder is made.
    EXPECT_FALSE(fs::exists(home_.path() + "outside"));
}

TEST(AssetsManagerMailboxTest, KeepsOneProgressMessagePendingWithTheLatestPercent) {
    AssetsManager::Mailbox mailbox;
    AssetsManager::Message message;
    message.kind = AssetsManager::Message::PROGRESS;
    // The 101 posts end as one pending message that carries the last percent, 100, so a slow
    // reader can't let the queue grow.
    for (int percent = 0; percent <= 100; ++percent) {
        message.percent = percent;
        mailbox.post(message);
    }
    message.kind = AssetsManager::Message::ERROR;
    message.code = AssetsManager::NETWORK;
    mailbox.post(message);
    // One progress message and the error. The error is queued behind the progress and doesn't
    // replace it, so they are taken in that order.
    EXPECT_EQ(mailbox.pending(), 2u);

    AssetsManager::Message taken;
    ASSERT_TRUE(mailbox.take(taken));
    EXPECT_EQ(taken.kind, AssetsManager::Message::PROGRESS);
    EXPECT_EQ(taken.percent, 100);
    ASSERT_TRUE(mailbox.take(taken));
    EXPECT_EQ(taken.kind, AssetsManager::Message::ERROR);
    // An empty mailbox answers false instead of waiting.
    EXPECT_FALSE(mailbox.take(taken));
}

TEST_F(AssetsManagerTest, ALargePackageFinishesWithinAFewFramesOfItsTransfer) {
    // 16 x 2^20 bytes, 16777216, so that the transfer comes in many pieces and reports progress
    // often.
    constexpr std::size_t LARGE = 16u << 20;
    const std::string bytes(LARGE, 'z');
    const std::string url = serve("large.bin", bytes);
    AssetsManager manager(url.c_str(), storage().c_str(), md5(bytes).c_str(), AssetsManager::COMPRESS_TYPE_NONE, 9);
    Listener listener;
    manager.setDelegate(&listener);
    manager.update();
    // No frame runs during the transfer, so every progress call of libcurl is still pending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The sidecar is written late in a successful run, so its appearance shows the worker is
    // nearly done. The short sleep after the loop leaves time for the last messages to be posted.
    while (!fs::exists(storage() + "large.bin.key") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Progress, the downloaded version and success.
    EXPECT_LE(manager.pendingMessages(), 3u);
    int frames = 0;
    // The comma expression counts checks of the condition, one more than the frames run, because
    // the first check comes before any frame. A count of 4 therefore allows three frames.
    ASSERT_TRUE(stepUntil([&] { return ++frames, listener.finished; }));
    EXPECT_LE(frames, 4);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"success 9"});
    // The progress reports of the whole transfer were merged while no frame ran, so at most one
    // call is left, with 100 percent.
    EXPECT_LE(listener.progressCalls, 1);
    EXPECT_EQ(listener.lastPercent, 100);
}

// Deletes its manager in the final call and starts the next file from there, as the content
// downloader does.
struct ChainingListener : AssetsManagerDelegateProtocol {
    std::vector<std::string> urls;
    std::string folder;
    std::unique_ptr<AssetsManager> current;
    std::vector<int> done;
    void start(std::size_t index) {
        // The expected digest is that of the URL text, since each served file holds its own URL.
        // The index doubles as the id, which ties a final call to its file.
        current = std::make_unique<AssetsManager>(urls[index].c_str(), folder.c_str(), md5(urls[index]).c_str(),
                                                  AssetsManager::COMPRESS_TYPE_NONE, static_cast<int>(index));
        current->setDelegate(this);
        current->update();
    }
    void onSuccess(int id) override { finish(id); }
    // Maps a failure to a negative number, so that even id 0 can be told from success: 0 gives -1
    // and 2 gives -3.
    void onError(int id, AssetsManager::ErrorCode, int) override { finish(-1 - id); }
    // Destroys the manager while it is still inside its delegate call, so the manager must touch
    // none of its own members once that call returns. The result is noted first, and the number of
    // results is the index of the next file.
    void finish(int id) {
        done.push_back(id);
        current.reset();
        if (done.size() < urls.size()) start(done.size());
    }
};

TEST_F(AssetsManagerTest, TheDelegateMayDeleteTheManagerAndStartTheNextInItsFinalCall) {
    // Both counts are taken before any manager exists, so a manager or scheduler entry left behind
    // by the chain shows up as a difference.
    const int liveBefore = engine::Ref::liveCount();
    const std::size_t entriesBefore = engine::Director::instance().getScheduler().entryCount();
    ChainingListener chain;
    chain.folder = storage();
    // Each file holds its own URL, so the expected digest is easy to give.
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) chain.urls.push_back(serve(name, server_.url(name)));
    chain.start(0);
    ASSERT_TRUE(stepUntil([&] { return chain.done.size() == chain.urls.size(); }));
    EXPECT_EQ(chain.done, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(chain.current, nullptr);
    // The last manager was deleted in the middle of a frame, so one more runs before the counts
    // are compared.
    engine::Director::instance().mainLoop(0.05f);
    EXPECT_EQ(engine::Director::instance().getScheduler().entryCount(), entriesBefore);
    EXPECT_EQ(engine::Ref::liveCount(), liveBefore);
}

TEST(AssetsManagerFilesTest, MakesFoldersWithTheirParentsAndSpotsParentComponents) {
    testing_support::TempFolder folder;
    EXPECT_TRUE(AssetsManager::createDirectoryRecursive(folder.path() + "a/b/c/"));
    EXPECT_TRUE(fs::is_directory(folder.path() + "a/b/c"));
    // A folder that already exists counts as success, so repeated calls do no harm.
    EXPECT_TRUE(AssetsManager::createDirectory((folder.path() + "a").c_str()));
    writeFile(folder.path() + "file", "x");
    // A plain file stands where a folder is needed, so the call fails; an empty path fails too.
    EXPECT_FALSE(AssetsManager::createDirectoryRecursive(folder.path() + "file/sub"));
    EXPECT_FALSE(AssetsManager::createDirectoryRecursive(""));

    // A path counts only if a whole part between slashes is "..". Dots inside a name, as in
    // "a..b/" or "..a/b..", are allowed.
    for (const char* path : {"..", "../a", "a/..", "a/../b", "/x/../y/"})
        EXPECT_TRUE(AssetsManager::hasParentComponent(path)) << path;
    for (const char* path : {"", "a", "a..b/", "..a/b..", "/x/y/", "./a"})
        EXPECT_FALSE(AssetsManager::hasParentComponent(path)) << path;

    // An empty folder stays empty and gets no slash; "/" would turn the output name into an
    // absolute path. update isn't called, so nothing is fetched.
    AssetsManager empty("http://host/file.zip", "", "", AssetsManager::COMPRESS_TYPE_ZIP, 0);
    EXPECT_EQ(empty.getStoragePath(), "");
    EXPECT_EQ(empty.getOutFileName(), "file.zip");
    // A file that can't be read gives an empty text, which differs from the digest of an empty
    // file.
    EXPECT_EQ(AssetsManager::getHashForFile(folder.path() + "absent"), "");
    EXPECT_EQ(AssetsManager::getHashForFile(folder.path() + "file"), md5("x"));
}

} // namespace
