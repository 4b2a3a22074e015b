#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device/Desktop.h"
#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "platform/Information.h"
#include "platform/KamcordManager.h"
#include "platform/MetapsManager.h"
#include "platform/SNSManager.h"
#include "platform/ShowBrowser.h"
#include "platform/gpgs/NativeUtils.h"
#include "support/LogCapture.h"

namespace {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time apart. Since numbers
        // are reused, a folder left by an earlier run is removed first.
        dataDir_ = std::filesystem::temp_directory_path() / ("mq-desktop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        device::jni::InProcessVm::instance().clear();
        device::Desktop::install({"1.2.3", "jp.co.quillbern.morvenquil", dataDir_.string()});
        device::Desktop::setOpener([this](const std::string& url) { opened_.push_back(url); });
        // The recorded list is emptied last, so that it starts with the test's own calls.
        device::Desktop::clearRecordedCalls();
    }
    void TearDown() override {
        // The opener captures this fixture, so it must be taken away before the fixture is
        // destroyed.
        device::Desktop::setOpener(nullptr);
        device::jni::InProcessVm::instance().clear();
        engine::jni::setJavaVM(nullptr);
        std::filesystem::remove_all(dataDir_);
    }
    std::filesystem::path dataDir_;
    std::vector<std::string> opened_;
};

TEST_F(DesktopTest, DescribesTheDesktopWithinSignedThirtyTwoBits) {
    EXPECT_EQ(platform::Information::getAppVersion(), "1.2.3");
    EXPECT_EQ(platform::Information::getOsName(), "Android Desktop");
    EXPECT_FALSE(platform::Information::getOsVersion().empty());
    const int32_t kib = platform::Information::getDeviceFreeStrage();
    // The value has to fit in 32 signed bits. Free space of 3 TiB is 3221225472 KiB, above the
    // limit of 2147483647, and would turn negative if it were merely cut down.
    EXPECT_GT(kib, 0);
}

TEST_F(DesktopTest, KeepsTheDeviceIdentifierForItsOwnerOnly) {
    EXPECT_EQ(platform::Information::getUUID(), "");
    platform::Information::setUUID("5f0c-identifier");
    EXPECT_EQ(platform::Information::getUUID(), "5f0c-identifier");
    struct stat info {};
    ASSERT_EQ(::stat((dataDir_ / "device/uuid").c_str(), &info), 0);
    // The mask drops the file type from the mode and leaves the permissions. 0600 lets the owner
    // read and write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DesktopTest, OpensOnlyWebAndMailAddressesWithEncodedShareTexts) {
    testing_support::LogCapture log;
    platform::ShowBrowser::openUrl("https://morvenquil.example/");
    platform::ShowBrowser::openUrl("file:///etc/passwd");
    platform::ShowBrowser::openUrl("javascript:alert(1)");
    platform::Information::openURL("http://store.example/app");
    platform::SNSManager::sendTwitter("勝った & won", nullptr);
    platform::SNSManager::sendEmail("Hi there", "a=b?", nullptr);
    // Four of the six requests get through. In the share texts a space becomes %20, and "&", "="
    // and "?" are encoded too, so that they can't end a value or start a new parameter. Other
    // characters are encoded by their UTF-8 bytes, so "勝" gives %E5%8B%9D.
    EXPECT_EQ(opened_, (std::vector<std::string>{
                           "https://morvenquil.example/",
                           "http://store.example/app",
                           "https://twitter.com/intent/tweet?text=%E5%8B%9D%E3%81%A3%E3%81%9F%20%26%20won",
                           "mailto:?subject=Hi%20there&body=a%3Db%3F",
                       }));
    // The file and javascript addresses are refused with one logged problem each.
    EXPECT_EQ(log.problems(), 2u);
}

TEST_F(DesktopTest, RecordsTheServicesThatHaveNoDesktopCounterpart) {
    platform::KamcordManager::startRecording();
    platform::gpgs::NativeUtils::unlockAchievement("first_win");
    EXPECT_FALSE(platform::gpgs::NativeUtils::isSignedIn());
    // Entries have the form Class.method(arguments). The isSignedIn() query in between gets its
    // answer without adding an entry.
    EXPECT_EQ(device::Desktop::recordedCalls(), (std::vector<std::string>{"KamcordConnector.startRecording()",
                                                                          "NativeUtils.unlockAchievement(first_win)"}));
}

TEST_F(DesktopTest, AnalyticsReportsMilestonesSpendsAndPurchasesByName) {
    auto* metaps = platform::MetapsManager::GetInstance();
    // Cleared after GetInstance(), so that calls made while the instance is set up don't count.
    device::Desktop::clearRecordedCalls();
    metaps->trackLevel(4);
    metaps->trackLevel(3);
    metaps->trackSpendJewel(4, 50);
    metaps->trackTutorial(12);
    metaps->trackPurchase("3", 120.0, "JPY");
    metaps->setLogMode(false);
    // Two level calls leave a single event, so not every level is reported. The tutorial event has
    // an empty name, which shows as the gap between two commas, and the price 120.0 is written
    // without decimals.
    EXPECT_EQ(device::Desktop::recordedCalls(), (std::vector<std::string>{
                                                    "Metaps.trackEventWithCategory(level, 3-5, 1)",
                                                    "Metaps.trackSpendWithCategory(jewel, gacha_11, 50)",
                                                    "Metaps.trackEventWithCategory(tutorial, , 1)",
                                                    "Metaps.trackPurchase(3, 120, JPY)",
                                                    "Metaps.setMetapsLogMode(false)",
                                                }));
}

} // namespace
