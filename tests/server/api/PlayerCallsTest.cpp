/*
 * Checks the calls that change a player's own account: tutorial progress, the nickname, the move
 * to another device and the naming of an inviter, and finally the pages shown inside the game.
 * Each test starts a server with a key and creates the players it needs. Most checks read
 * v_player_main from an answer, and a tutorial update without parameters serves as a plain way to
 * fetch that row. Transfer codes are the exception to going through the server: they are written
 * into its database directly, and then redeemed by a call.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "../ServerHarness.h"
#include "server/store/PlayerTransferStore.h"

namespace {

using server_test::decodeAnswer;
using server_test::Identity;
using server_test::ServerHarness;
using server_test::Tables;

// The server is started with this key, and the raw request in the device change test has to pass
// the same one.
constexpr const char* API_KEY = "0123456789ABCDEF";
// v_player_main columns.
constexpr std::size_t MAIN_PLAYER_ID = 0;
constexpr std::size_t MAIN_UNIQUE_ID = 2;
// The identifier a device starts its session with. A device change hands out a new one, which the
// test reads from this cell.
constexpr std::size_t MAIN_IDENTIFIER = 3;
constexpr std::size_t MAIN_NICK_NAME = 5;
constexpr std::size_t MAIN_TUTORIAL_SCENE = 20;
constexpr std::int64_t BAD_PARAMETER = 9007;
constexpr std::time_t A_DAY = 24 * 60 * 60;

class PlayerCallsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start(API_KEY)); }

    // Uses EXPECT because the ASSERT macros need a function that returns void. If there is no
    // answer it returns -1, which none of the callers expects, so the comparison fails too.
    std::int64_t tutorialSceneAfter(const Identity& who, const std::string& category,
                                    const std::vector<std::pair<std::string, std::string>>& params) {
        const std::optional<Tables> answer = harness.call(who, category, params);
        EXPECT_TRUE(answer && answer->errorCode() == 0) << category;
        return answer ? answer->number("v_player_main", MAIN_TUTORIAL_SCENE) : -1;
    }

    // A transfer code for `who`'s account, as the preference screen's issuing call would leave it.
    void issueCode(const Tables& main, const std::string& code, std::time_t expiresAt) {
        // Opens its own connection to the file the running server uses, for the length of this
        // call. The busy timeout lets it wait up to five seconds for a lock instead of failing at
        // once.
        SQLite::Database database((harness.dataDir / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        // The code is tied to the player id from column 0, whereas the device that redeems it
        // sends the unique id from column 2.
        server::store::issueTransferCode(database, main.number("v_player_main", MAIN_PLAYER_ID), code, expiresAt);
    }

    ServerHarness harness;
};

// Goes 0 to 1, then to 10 together with the rename. Reporting 1 again is no error, yet the stored
// 10 stays.
TEST_F(PlayerCallsTest, TheTutorialOnlyMovesForwardAndStopsAtTheNaming) {
    const Identity who = harness.newPlayer();
    EXPECT_EQ(tutorialSceneAfter(who, "player/tutorial/update", {{"tutorial_scene", "1"}}), 1);
    // The preference screen reports without a step: nothing moves.
    EXPECT_EQ(tutorialSceneAfter(who, "player/tutorial/update", {}), 1);
    EXPECT_EQ(tutorialSceneAfter(who, "player/main/rename", {{"nick_name", "Aoi"}, {"tutorial_scene", "10"}}), 10);
    EXPECT_EQ(tutorialSceneAfter(who, "player/tutorial/update", {{"tutorial_scene", "1"}}), 10);
    // Step 10 is accepted above and 11 is refused here, so the upper bound lies between them.
    for (const char* wrong : {"11", "-1", "x", ""}) {
        const auto refused = harness.call(who, "player/tutorial/update", {{"tutorial_scene", wrong}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->errorCode(), BAD_PARAMETER) << wrong;
    }
}

TEST_F(PlayerCallsTest, ARenameKeepsTheNameOrSaysWhyNot) {
    const Identity who = harness.newPlayer();
    struct Case {
        std::string name;
        std::int64_t code;
    };
    // Length is counted in characters, not bytes: the ten-character name takes 30 bytes in UTF-8
    // and passes. A tab and the stray byte 0xff, which is not valid UTF-8, share one code. The
    // last name is an ideographic space followed by an ordinary one, so it has nothing visible in
    // it.
    const Case cases[] = {
        {"ミカエル", 0},
        {"一二三四五六七八九十", 0},       // ten characters are allowed
        {"一二三四五六七八九十百", 10148}, // eleven are not
        {"Ann🔥", 10149},
        {"運営です", 10150},
        {"Ann\tBo", 10198},
        {std::string("A\xff"), 10198},
        {"\xe3\x80\x80 ", 10204},
    };
    std::string kept;
    for (const Case& c : cases) {
        const auto answer = harness.call(who, "player/main/rename", {{"nick_name", c.name}});
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->errorCode(), c.code) << c.name;
        // Holds the last accepted name. The refused ones come after it in the list, so finding it
        // in the account at the end shows that none of them was stored.
        if (c.code == 0) kept = c.name;
    }
    const auto main = harness.call(who, "player/tutorial/update", {});
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text("v_player_main", MAIN_NICK_NAME), kept);
    EXPECT_EQ(main->number("v_player_main", MAIN_TUTORIAL_SCENE), 0) << "a rename alone moves no tutorial";
}

// The order matters: the code is issued, refused in several wrong forms, redeemed once, and only
// then are both devices tried again.
TEST_F(PlayerCallsTest, ADeviceChangeMovesTheAccountAndTurnsTheOldDeviceAway) {
    const Identity oldDevice = harness.newPlayer();
    auto account = harness.call(oldDevice, "player/main/rename", {{"nick_name", "Mover"}});
    ASSERT_TRUE(account);
    const std::string uniqueId = std::to_string(account->number("v_player_main", MAIN_UNIQUE_ID));
    // The expiry is an absolute time, here a day ahead, so the refusals below cannot be due to
    // age.
    issueCode(*account, "Ab3dE6gH9k", std::time(nullptr) + A_DAY);

    Identity newDevice = harness.newPlayer();
    struct Refusal {
        std::string uniqueId, code;
        std::int64_t error;
    };
    // Wrong but well-formed values get codes of their own, while a unique id short of its first
    // digit or a nine-character code counts as a bad parameter. The right pair still works
    // afterwards, so these failed tries do not use the code up.
    const Refusal refusals[] = {
        {"999999999", "Ab3dE6gH9k", 10170}, // nobody
        {uniqueId, "Ab3dE6gH9K", 10178},    // codes are case-sensitive
        {uniqueId.substr(1), "Ab3dE6gH9k", BAD_PARAMETER},
        {uniqueId, "Ab3dE6gH9", BAD_PARAMETER},
    };
    for (const Refusal& r : refusals) {
        const auto refused =
            harness.call(newDevice, "terminal/postcode", {{"unique_id", r.uniqueId}, {"code", r.code}});
        ASSERT_TRUE(refused) << "signed with the asking session's keys";
        EXPECT_EQ(refused->errorCode(), r.error) << r.uniqueId << " " << r.code;
    }

    const auto moved = harness.call(newDevice, "terminal/postcode", {{"unique_id", uniqueId}, {"code", "Ab3dE6gH9k"}});
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->errorCode(), 0);
    EXPECT_EQ(moved->text("v_player_main", MAIN_NICK_NAME), "Mover");
    const std::string newIdentifier = moved->text("v_player_main", MAIN_IDENTIFIER);
    EXPECT_NE(newIdentifier, oldDevice.uiid);

    // The new device restarts as the moved player; the old one is told where its player went.
    Identity restarted{newIdentifier, 0, "", ""};
    // The moved account is reached by a new session under the new identifier; the later calls as
    // this player need that session first.
    harness.startSession(restarted);
    const auto asMover = harness.call(restarted, "player/tutorial/update", {});
    ASSERT_TRUE(asMover);
    EXPECT_EQ(asMover->text("v_player_main", MAIN_NICK_NAME), "Mover");
    // Sent raw, because the old device is expected to be turned away at the start of its session,
    // and the refusal itself is what has to be decoded.
    const auto turnedAway = decodeAnswer(harness.postRaw("service/start", harness.form(oldDevice), API_KEY).body);
    ASSERT_TRUE(turnedAway);
    EXPECT_EQ(turnedAway->errorCode(), 10176);
    // The code worked once.
    const auto again = harness.call(restarted, "terminal/postcode", {{"unique_id", uniqueId}, {"code", "Ab3dE6gH9k"}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode(), 10170) << "an account cannot move onto itself";
}

TEST_F(PlayerCallsTest, AnExpiredTransferCodeIsRefused) {
    const Identity oldDevice = harness.newPlayer();
    const auto account = harness.call(oldDevice, "player/tutorial/update", {});
    ASSERT_TRUE(account);
    // Ten characters long like a usable code, and already one second past its expiry, so age is
    // the only thing wrong with it.
    issueCode(*account, "0000000000", std::time(nullptr) - 1);
    const Identity newDevice = harness.newPlayer();
    const auto refused = harness.call(
        newDevice, "terminal/postcode",
        {{"unique_id", std::to_string(account->number("v_player_main", MAIN_UNIQUE_ID))}, {"code", "0000000000"}});
    ASSERT_TRUE(refused);
    // A late code is told apart from a wrong one, which gave 10178 in the device change test.
    EXPECT_EQ(refused->errorCode(), 10182);
}

TEST_F(PlayerCallsTest, AnInviteNamesAnotherKnownPlayer) {
    const Identity inviter = harness.newPlayer();
    const auto inviterMain = harness.call(inviter, "player/tutorial/update", {});
    ASSERT_TRUE(inviterMain);
    const Identity invited = harness.newPlayer();
    // The inviter is named by column 2, the unique id, although the parameter is called
    // target_player_id. The same call also carries the tutorial forward to step 3.
    EXPECT_EQ(tutorialSceneAfter(invited, "invite/commit",
                                 {{"target_player_id", std::to_string(inviterMain->number("v_player_main", 2))},
                                  {"tutorial_scene", "3"}}),
              3);
    // Nine digits that belong to no player: well formed, but still refused as a bad parameter.
    const auto unknown = harness.call(invited, "invite/commit", {{"target_player_id", "999999999"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->errorCode(), BAD_PARAMETER);
}

// The pages are fetched with plain requests, with no player or session. Each must contain the link
// by which the game closes the view, and an unknown page under the same path gives 404, not an
// empty page.
TEST_F(PlayerCallsTest, TheWebPagesCloseThroughTheGame) {
    for (const char* path : {"/webview/agreement/detail", "/webview/announce/list"}) {
        const auto page = harness.get(path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_NE(page.body.find("href=\"native://close\""), std::string::npos) << path;
    }
    EXPECT_EQ(harness.get("/webview/nothing").status, 404);
}

} // namespace
