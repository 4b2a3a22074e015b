// A content update whose process is killed, or whose disk fails, at each step that changes the disk in turn:
// the package's transfer, its unpacking and digests, the preferences and the stored version. Whatever the
// step, the next start ends with the new version whole, every file's digest true, and the version stored
// only once all of it is there.
#include <cstdlib>
#include <map>

#include "ContentsDownloadStage.h"
#include "engine/files/FileFault.h"
#include "lib/extension/MD5.h"
#include "support/ChildTest.h"

namespace {

using namespace contents_download;
using engine::filefault::E_Fault;
using testing_support::ChildTest;

constexpr const char* STEP_VARIABLE = "MQ_FAULT_STEP";
constexpr int OLD_VERSION = 1;
constexpr int NEW_VERSION = 2;
// Far more steps than one package's update takes: the sweeps end long before.
constexpr int MOST_STEPS = 200;
constexpr int ONE_CHANNEL = 1;
// The package and its three files are each opened, written and closed.
constexpr int FILES_WRITTEN = 4;
constexpr int STEPS_PER_FILE = 3;

using Files = std::map<std::string, std::string>;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string digestOf(const std::string& bytes) {
    lib::extension::MD5 digest;
    digest.update(bytes.data(), static_cast<unsigned>(bytes.size()));
    return digest.finalize().hexdigest();
}

class ContentsDownloadKill : public ContentsDownload {
protected:
    // The new version's package: other bytes in both files, and a file more.
    const Files newEntries = {{"data/pack_0.txt", "pack_0, second version"},
                              {"data/pack_0.bin", std::string(FILLER_BYTES, 'b')},
                              {"data/pack_0_extra.txt", "added in the second version"}};

    void serveTheNewVersion() {
        testing_support::ZipEntries entries = {{"data/", ""}};
        for (const auto& [name, bytes] : newEntries) entries.emplace_back(name, bytes);
        writeZip((content() / "download/pack_0.zip").string(), entries);
        server_.control().setCdnVersion(NEW_VERSION);
    }
    // Everything in the game's folder, by path.
    Files clientFiles() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(client()))
            if (entry.is_regular_file()) files[entry.path().string()] = bytesOf(entry.path());
        return files;
    }
    // The game's folder as `files` had it, and nothing else.
    void restore(const Files& files) {
        fs::remove_all(client());
        fs::create_directories(client());
        for (const auto& [path, bytes] : files) {
            fs::create_directories(fs::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }
    // The process starts again: only what reached the disk is known.
    void newStart() {
        ContentsDownloadSingleton::Destroy();
        HttpClient::destroyInstance();
        GameDataManager::resetInstance();
        engine::UserDefault::reset();
        server_.stop();
        startServer();
    }
    // Every file of the new version holds its bytes, and its sidecar their digest; the package's sidecar
    // names the package served.
    ::testing::AssertionResult newVersionWhole() const {
        for (const auto& [name, bytes] : newEntries) {
            if (bytesOf(client() + name) != bytes) return ::testing::AssertionFailure() << name << " is not whole";
            if (bytesOf(client() + name + ".key") != digestOf(bytes))
                return ::testing::AssertionFailure() << name << "'s digest is not its own";
        }
        if (bytesOf(client() + "pack_0.zip.key") != digestOf(bytesOf(content() / "download/pack_0.zip")))
            return ::testing::AssertionFailure() << "the package's digest is not the one served";
        return ::testing::AssertionSuccess();
    }
    // What the next start finds, then its pass: the new version whole and stored.
    void expectTheNextStartEndsWhole() {
        newStart();
        if (storedVersion(ContentsDownloadSingleton::All) == NEW_VERSION) {
            EXPECT_TRUE(newVersionWhole()) << "the version is stored only over whole files";
        }
        Listener next;
        runPass(next, ContentsDownloadSingleton::All, ONE_CHANNEL);
        EXPECT_EQ(next.heard.back(), "finished");
        EXPECT_TRUE(newVersionWhole());
        EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), NEW_VERSION);
    }
};

// The update in a process of its own, killed at the step the parent names.
class ContentsDownloadKillChild : public ContentsDownloadKill {
protected:
    void SetUp() override {
        if (!ChildTest::isChild()) GTEST_SKIP() << "run by ContentsDownloadKill as a process of its own";
        ContentsDownloadKill::SetUp();
    }
};

TEST_F(ContentsDownloadKillChild, DISABLED_UpdatesToTheKill) {
    startServer();
    server_.control().setCdnVersion(NEW_VERSION);
    const char* step = std::getenv(STEP_VARIABLE);
    ASSERT_NE(step, nullptr);
    Listener listener;
    engine::filefault::arm(std::atoi(step), E_Fault::Kill);
    runPass(listener, ContentsDownloadSingleton::All, ONE_CHANNEL);
    ChildTest::tell("steps " + std::to_string(engine::filefault::steps()));
    engine::filefault::disarm();
    ChildTest::tell(listener.heard.empty() ? "nothing heard" : listener.heard.back());
}

TEST_F(ContentsDownloadKill, AKillOrAFailureAtAnyStepOfAnUpdateLeavesANextStartThatEndsWithTheWholeNewVersion) {
    makePackages(1);
    startServer();
    Listener first;
    runPass(first, ContentsDownloadSingleton::All, ONE_CHANNEL);
    ASSERT_EQ(first.heard.back(), "finished");
    ASSERT_EQ(storedVersion(ContentsDownloadSingleton::All), OLD_VERSION);
    serveTheNewVersion();
    const Files oldVersion = clientFiles();

    // Failed steps, in this process: each is told as an error or, where nothing was lost, as success.
    int failedSteps = 0;
    int toldAsErrors = 0;
    for (; failedSteps < MOST_STEPS; ++failedSteps) {
        SCOPED_TRACE("failed at step " + std::to_string(failedSteps));
        restore(oldVersion);
        newStart();
        server_.control().setCdnVersion(NEW_VERSION);
        Listener failed;
        engine::filefault::arm(failedSteps, E_Fault::Fail);
        runPass(failed, ContentsDownloadSingleton::All, ONE_CHANNEL);
        const int counted = engine::filefault::steps();
        engine::filefault::disarm();
        if (counted <= failedSteps) break;
        if (failed.heard.back() == "finished") {
            EXPECT_TRUE(newVersionWhole()) << "a pass told as finished has every file";
        } else {
            ++toldAsErrors;
            EXPECT_TRUE(failed.heard.back().starts_with("error")) << failed.heard.back();
            EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), OLD_VERSION);
        }
        expectTheNextStartEndsWhole();
    }
    RecordProperty("steps_failed", failedSteps);
    RecordProperty("failures_told", toldAsErrors);
    EXPECT_GE(toldAsErrors, FILES_WRITTEN * STEPS_PER_FILE)
        << "each file's opening, writing and closing fails the pass";

    // Killed steps, each in a process of its own on this folder; this process is the next start.
    int killedSteps = 0;
    for (; killedSteps < MOST_STEPS; ++killedSteps) {
        SCOPED_TRACE("killed at step " + std::to_string(killedSteps));
        restore(oldVersion);
        server_.stop();
        ChildTest updating("ContentsDownloadKillChild.DISABLED_UpdatesToTheKill", folder_.path(),
                           {{STEP_VARIABLE, std::to_string(killedSteps)}});
        const int ended = updating.finish();
        if (ended == 0) {
            EXPECT_EQ(updating.reported("steps "), std::to_string(killedSteps)) << "the update ran whole";
            EXPECT_EQ(updating.report().back(), "finished");
            break;
        }
        ASSERT_EQ(ended, -1) << "killed, not ended otherwise";
        expectTheNextStartEndsWhole();
    }
    RecordProperty("steps", killedSteps);
    EXPECT_EQ(killedSteps, failedSteps) << "a kill and a failure count the same steps";
    EXPECT_LT(killedSteps, MOST_STEPS);
}

} // namespace
