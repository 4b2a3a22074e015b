// The first start when the server fails it: a server down at boot and the retry once it is back, a maintenance during
// the terms, and a device change whose answer cannot be trusted.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "ShellJourney.h"
#include "engine/files/UserDefault.h"
#include "reversi/UserDefault.h"
#include "server/LocalServer.h"

namespace {

// Each test starts the game, drives it to a chosen screen, makes the local server fail and then
// checks the screen together with what was stored, in the server's database or in the preferences.
// The fault is set just before the step whose request should meet it, so the order of the calls
// matters.
class FirstStartFaultsTest : public shell_journey::JourneyTest {};

TEST_F(FirstStartFaultsTest, AServerDownAtBootIsRetriedOnceItIsBackWithOnePlayerRegistered) {
    ASSERT_TRUE(start().started());
    server::LocalServer& server = driver().localServer();
    // Read before the stop, because the restarted server must listen on the same port: the running
    // game is given no other address.
    const int port = server.port();
    server.stop();
    ASSERT_TRUE(driver().waitForText("リトライ", BOOT_BUDGET));
    server::Settings settings;
    settings.port = port;
    settings.dataDir = driver().dataFolder() + "local-server";
    settings.contentDir = MQ_ASSETS_DIR;
    ASSERT_TRUE(server.start(settings));
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    SQLite::Database database(settings.dataDir.string() + "/server.sqlite3", SQLite::OPEN_READONLY);
    // Counts the whole table, so a retry that registered a second player would give 2.
    EXPECT_EQ(database.execAndGet("SELECT COUNT(*) FROM player").getInt(), 1);
}

TEST_F(FirstStartFaultsTest, OkOnTheDialogOfACorruptRegistrationTriesAgain) {
    ASSERT_TRUE(start().started());
    // Set before any scene is awaited, so that it meets the registration instead of a later
    // request.
    driver().localServer().control().corruptNextAnswer();
    ASSERT_TRUE(driver().waitForScene("Player", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForText("OK", BOOT_BUDGET));
    // Must be checked before the tap on OK, since the retry then stores the player and turns this
    // true.
    EXPECT_FALSE(reversi::UserDefault::IsInitialized()) << "nothing of an untrusted answer is stored";
    ASSERT_TRUE(tapInDialog("ok"));
    // The registration runs again instead of leaving a blank screen.
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    EXPECT_TRUE(reversi::UserDefault::IsInitialized());
}

TEST_F(FirstStartFaultsTest, AMaintenanceAnswerToTheTermsKeepsTheTermsAndItsNotice) {
    ASSERT_TRUE(start().started());
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForNode("button_agree"));
    driver().advance(DIALOG_OPENING_SECONDS);
    // Switched on only with the terms already up, so the boot goes through undisturbed.
    driver().localServer().control().setMaintenance(true, "sample maintenance");
    ASSERT_TRUE(driver().tap("button_agree"));
    ASSERT_TRUE(driver().waitForText("メンテナンス中"));
    // Answered with status 200, but the step was not taken: no title, and the notice stays up.
    driver().advance(1.0);
    EXPECT_TRUE(driver().waitForScene("TermsOfService", 1));
    EXPECT_TRUE(driver().waitForText("メンテナンス中", 1));
}

TEST_F(FirstStartFaultsTest, ADeviceChangeAnswerWithABadSignatureChangesNothing) {
    ASSERT_TRUE(start().started());
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForNode("button_model_change"));
    ASSERT_TRUE(driver().tap("button_model_change"));
    ASSERT_TRUE(driver().waitForScene("ChangeDevice"));
    ASSERT_TRUE(driver().waitForNode("edit_user_id"));
    const std::string before = engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID);
    ASSERT_TRUE(driver().tap("edit_user_id"));
    // Nine digits, the length the input check demands; a shorter ID is refused before any request,
    // and the corrupted answer would never be reached.
    ASSERT_TRUE(driver().type("123456789"));
    ASSERT_TRUE(driver().tap("edit_terminal_id"));
    ASSERT_TRUE(driver().type("A1b2C3d4E5"));
    driver().localServer().control().corruptNextAnswer();
    ASSERT_TRUE(driver().tap("button_ok"));
    ASSERT_TRUE(driver().waitForText("機種変更に失敗しました。"));
    // Compared with the value read before the attempt, so a replaced identifier shows even if the
    // failure text appears.
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID), before);
    EXPECT_FALSE(driver().holdsWithin(
        [&] { return driver().showsText("機種変更に成功しました。\r\nゲームを再起動します。"); }, 1));
}

} // namespace
