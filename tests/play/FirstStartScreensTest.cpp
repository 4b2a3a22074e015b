// The first-start screens beyond the straight road: disagreeing with the terms, moving an account from
// another device, naming the player, and the start-up of a player who has finished the tutorial.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <ctime>

#include "ShellJourney.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"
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
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitUntil("the title's loop", [&] {
        const Title* title = layerAs<Title>(driver());
        return title && title->getPhase() == Title::E_Phase::Loop;
    }));
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("StartUp"));
    // TODO(seam): the main-menu frame opens here once it exists.
    ASSERT_TRUE(driver().waitUntil("the login", [&] { return log.contains("start-up: the main menu would open now"); }))
        << ::testing::PrintToString(log.lines());
    shell_journey::screenshot(driver(), "start-up");
}

} // namespace
