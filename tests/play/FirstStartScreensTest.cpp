// The first-start screens beyond the straight road: disagreeing with the terms, moving an account from
// another device, naming the player, and the start-up of a player who has finished the tutorial.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <ctime>

#include "ShellJourney.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/system/initialization/modal/DecideName.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "server/store/PlayerStore.h"
#include "server/store/PlayerTransferStore.h"

namespace {

using reversi::scene::system::initialization::modal::DecideName;
using reversi::scene::title::Title;
using shell_journey::layerAs;

constexpr const char* TRANSFER_CODE = "Ab3dE6gH9k";
constexpr std::time_t A_DAY = 24 * 60 * 60;

class FirstStartScreensTest : public shell_journey::JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(start().started());
        ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
        ASSERT_TRUE(driver().waitForNode("button_agree"));
        driver().advance(DIALOG_OPENING_SECONDS);
    }

    // Types `text` into the edit box `name`, which a tap focuses.
    void typeInto(const std::string& name, const std::string& text) {
        ASSERT_TRUE(driver().tap(name));
        ASSERT_TRUE(driver().type(text));
    }
};

TEST_F(FirstStartScreensTest, DisagreeingRemindsAndTheTermsComeBackWorking) {
    ASSERT_TRUE(driver().tap("button_disagree"));
    ASSERT_TRUE(driver().waitForText("ウェンドルフロストを遊ぶには\n利用規約の同意が必要です。"));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "terms-reminder");
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForNode("button_agree"));
    driver().advance(0.5);
    ASSERT_TRUE(driver().tap("button_agree"));
    ASSERT_TRUE(driver().waitForScene("Title"));
}

TEST_F(FirstStartScreensTest, TheBackKeyOnTheTermsAsksWhetherToQuitEvenAfterTheDialogCameBack) {
    ASSERT_TRUE(driver().tap("button_disagree"));
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForNode("button_agree"));
    // Once the reminder has closed.
    driver().advance(DIALOG_OPENING_SECONDS);
    driver().pressBack();
    ASSERT_TRUE(driver().waitForText("アプリを終了します。\nよろしいですか？"));
    ASSERT_TRUE(tapInDialog("cancel"));
    driver().advance(DIALOG_OPENING_SECONDS);
    EXPECT_TRUE(driver().waitForScene("TermsOfService", 1));
}

TEST_F(FirstStartScreensTest, TheTermsPageOpensInTheWebViewAndTheBackKeyAndItsLinkCloseIt) {
    device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
    web.setAllowedBase(driver().localServer().address() + "/");
    ASSERT_TRUE(driver().tap("button_terms_of_service"));
    ASSERT_TRUE(driver().waitForText("Close"));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "terms-page");
    // The back key goes to the page, not to the question whether to quit.
    driver().pressBack();
    ASSERT_TRUE(driver().waitUntil("the page closed", [&] { return !web.isShown(); }));
    EXPECT_FALSE(driver().holdsWithin([&] { return driver().showsText("アプリを終了します。\nよろしいですか？"); }, 1));
    // Opened again, its own link asks the game to close it.
    driver().advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver().tap("button_terms_of_service"));
    ASSERT_TRUE(driver().waitForText("Close"));
    web.tapLink("native://close");
    ASSERT_TRUE(driver().waitUntil("the page closed", [&] { return !web.isShown(); }));
    web.reset();
}

TEST_F(FirstStartScreensTest, ADeviceChangeRefusesMalformedInputAndRestartsAsTheMovedPlayer) {
    // Another install's account with a transfer code, as its preference screen would have issued it.
    std::string movedName = "Mover";
    std::int64_t uniqueId = 0;
    {
        SQLite::Database database(driver().dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        server::store::Player account = server::store::createPlayer(database, "other-install", "", std::time(nullptr));
        server::store::renamePlayer(database, account, movedName, std::time(nullptr));
        server::store::issueTransferCode(database, account.id, TRANSFER_CODE, std::time(nullptr) + A_DAY);
        uniqueId = server::store::uniqueIdOf(account);
    }
    ASSERT_TRUE(driver().tap("button_model_change"));
    ASSERT_TRUE(driver().waitForScene("ChangeDevice"));
    ASSERT_TRUE(driver().waitForNode("edit_user_id"));
    driver().advance(0.5);
    shell_journey::screenshot(driver(), "device-change");

    const int before = calls();
    typeInto("edit_user_id", std::to_string(uniqueId).substr(0, 8));
    typeInto("edit_terminal_id", TRANSFER_CODE);
    ASSERT_TRUE(driver().tap("button_ok"));
    ASSERT_TRUE(driver().waitForText("ユーザIDの入力形式が不正です。\r\n(数字９桁)"));
    EXPECT_EQ(calls(), before) << "refused before any request";
    ASSERT_TRUE(tapInDialog("ok"));

    driver().advance(DIALOG_OPENING_SECONDS);
    typeInto("edit_user_id", std::to_string(uniqueId).substr(8));
    ASSERT_TRUE(driver().tap("button_ok"));
    ASSERT_TRUE(driver().waitForText("機種変更に成功しました。\r\nゲームを再起動します。"));
    const std::string moved = engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID);
    EXPECT_NE(moved, "other-install") << "the account has a new identifier";
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("Splash"));
    // The whole boot chain again, as the moved player, who has not begun the tutorial either.
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->getNickName(), movedName);
    EXPECT_EQ(main->getIdentifier(), moved);
}

TEST_F(FirstStartScreensTest, AnInstallWhoseAccountMovedAwayIsToldSoOnItsNextStart) {
    const std::string uiid = engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID);
    {
        // Another device took this account over with its transfer code.
        SQLite::Database database(driver().dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        std::optional<server::store::Player> account = server::store::findPlayer(database, uiid);
        ASSERT_TRUE(account);
        server::store::completeTransfer(database, account->id, uiid);
        server::store::changeIdentifier(database, *account, "new-device", std::time(nullptr));
    }
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver().waitForScene("Player", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForText("機種変更が完了しております", BOOT_BUDGET));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "moved-away");
}

TEST_F(FirstStartScreensTest, TheNamedPlayerStartsUpThroughTheContentDownload) {
    ASSERT_TRUE(driver().tap("button_agree"));
    ASSERT_TRUE(driver().waitForScene("Title"));
    // The naming at the end of the tutorial, here over the title: no default names, so the proposal is fixed.
    DecideName* naming = DecideName::create(false);
    layerAs<Title>(driver())->addChild(naming);
    ASSERT_TRUE(driver().waitForNode("edit_name"));
    driver().advance(0.5);
    shell_journey::screenshot(driver(), "naming");
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitUntil("the naming", [] {
        const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        return main && main->getTutorialScene() == 10;
    }));
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getNickName(), DecideName::FALLBACK_NAME);

    // The next start: the title leads to the start-up, which brings the contents up to date and logs in.
    ASSERT_TRUE(shell_journey::relaunchToTheTitleLoop(driver()));
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("StartUp"));
    // Files are due: the progress dialog counts them.
    ASSERT_TRUE(driver().waitForText("リソース更新中･･･"));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "start-up-download");
    ASSERT_TRUE(driver().waitForScene("BaseFrame"));
    shell_journey::screenshot(driver(), "start-up");

    // With the contents current the start-up goes straight on, without the progress dialog.
    ASSERT_TRUE(shell_journey::relaunchToTheTitleLoop(driver()));
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("StartUp"));
    ASSERT_TRUE(driver().waitUntil("the main menu without a download", [&] {
        EXPECT_EQ(driver().find(reversi::scene::cdn::layer::ContentsDownload::GAUGE_NAME), nullptr);
        const engine::Scene* running = driver().scene();
        return running && !running->isTransition() && running->getName() == "BaseFrame";
    }));
}

} // namespace
