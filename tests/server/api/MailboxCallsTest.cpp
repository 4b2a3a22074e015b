// The mailbox as the server keeps it: the welcome mail comes once, a present is granted the first time it
// is opened only, and deleting takes the read mail alone.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <filesystem>

#include "server/ServerHarness.h"
#include "server/store/Database.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using server_test::Tables;

// Positions of cells within a row of v_player_mailbox, counted from zero. The enum is unscoped so
// that its names pass straight into the column argument of number(); a shift in the server's
// column order has to be followed here by hand.
enum MailColumn : std::size_t { MAIL_ID = 0, MAIL_TYPE = 2, MAIL_STATUS = 3, OBJECT_TYPE = 11, OBJECT_NUM = 13 };
enum MainColumn : std::size_t { MAIN_GOLD = 15 };
constexpr std::int64_t ANNOUNCEMENT = 1;
// Values that a mail's type and status cells are compared with. PRESENT and READ are both 2 but
// belong to different columns, MAIL_TYPE and MAIL_STATUS, so they are not interchangeable.
constexpr std::int64_t PRESENT = 2;
constexpr std::int64_t READ = 2;
constexpr std::int64_t OBJECT_UNIT = 1;
constexpr std::int64_t OBJECT_GOLD = 3;
constexpr const char* MAIL = "v_player_mailbox";

// Each test gets a fresh harness and one new player, and works through the server's calls alone.
// Mail ids and row positions are looked up in the answers, never assumed.
class MailboxCalls : public ::testing::Test {
protected:
    // Without the built content the fixture skips: GTEST_SKIP returns from here, so neither the
    // server start nor the test body runs.
    void SetUp() override {
        const std::filesystem::path assets = MQ_ASSETS_DIR;
        if (!std::filesystem::exists(assets / "server/new_player.json"))
            GTEST_SKIP() << "the content has not been built";
        ASSERT_TRUE(harness.start());
        // The first entry is a single file and the second a whole directory, hence the recursive
        // option. Parent directories are made first because copy() does not create missing ones
        // above its target. The player is created after the loop, when the content is in place.
        for (const char* part : {"server/new_player.json", "master_data/m_unit_main"}) {
            std::filesystem::create_directories((harness.contentDir / part).parent_path());
            std::filesystem::copy(assets / part, harness.contentDir / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        who = harness.newPlayer();
    }
    // The want_t_player_mailbox flag asks for the box along with the result, so the tests can read
    // the mail's new status from the same answer.
    std::optional<Tables> open(std::int64_t mail) const {
        return harness.call(who, "mailbox/open",
                            {{"v_player_mailbox_id", std::to_string(mail)}, {"want_t_player_mailbox", "1"}});
    }
    // The row of the first present of that kind in the answer.
    static std::optional<std::size_t> presentOf(const Tables& tables, std::int64_t objectType) {
        // Both cells must match, since the object type alone does not make a row a present. No
        // match gives nullopt, which callers have to check before they use the row.
        for (std::size_t row = 0; row < tables.rows.at(MAIL).size(); ++row)
            if (tables.number(MAIL, MAIL_TYPE, row) == PRESENT && tables.number(MAIL, OBJECT_TYPE, row) == objectType)
                return row;
        return std::nullopt;
    }

    ServerHarness harness;
    Identity who;
};

// Follows one unit present through two openings, with the announcement opened first to get a unit
// count from before the grant.
TEST_F(MailboxCalls, TheWelcomeMailComesOnceAndItsUnitIsGrantedOnce) {
    const auto first = harness.call(who, "mailbox/top");
    ASSERT_TRUE(first && first->errorCode() == 0);
    const std::size_t mailCount = first->rows.at(MAIL).size();
    // At least one announcement and one present are needed below, so a smaller box could not carry
    // the test.
    ASSERT_GE(mailCount, 2u);
    EXPECT_EQ(harness.call(who, "mailbox/top")->rows.at(MAIL).size(), mailCount);

    const std::optional<std::size_t> unitRow = presentOf(*first, OBJECT_UNIT);
    ASSERT_TRUE(unitRow);
    const std::int64_t mail = first->number(MAIL, MAIL_ID, *unitRow);
    // Reading the welcome note grants nothing, and tells how many units the box holds.
    std::optional<std::size_t> noteRow;
    // There is no break, so the last announcement in the box is the one opened.
    for (std::size_t row = 0; row < mailCount; ++row)
        if (first->number(MAIL, MAIL_TYPE, row) == ANNOUNCEMENT) noteRow = row;
    ASSERT_TRUE(noteRow);
    const auto read = open(first->number(MAIL, MAIL_ID, *noteRow));
    ASSERT_TRUE(read && read->errorCode() == 0);
    const std::size_t unitsBefore = read->rows.at("v_player_unit").size();
    EXPECT_GT(unitsBefore, 0u);

    // Opened twice, as a page would after a lost answer: one unit, and the unit box comes with each answer.
    const auto granted = open(mail);
    ASSERT_TRUE(granted && granted->errorCode() == 0);
    EXPECT_EQ(granted->rows.at("v_player_unit").size(), unitsBefore + 1);
    // The row is searched again in the new answer, because a position found in the first one need
    // not hold in another.
    EXPECT_EQ(granted->number(MAIL, MAIL_STATUS, *presentOf(*granted, OBJECT_UNIT)), READ);
    const auto again = open(mail);
    ASSERT_TRUE(again && again->errorCode() == 0);
    EXPECT_EQ(again->rows.at("v_player_unit").size(), unitsBefore + 1);
}

// Compares gold against the balance read before the opening. With 1000 gold and a present of 500,
// both the first and the second opening must answer 1500; 2000 would mean a second grant.
TEST_F(MailboxCalls, GoldIsAddedOnceAndDeletingTakesOnlyReadMail) {
    const auto top = harness.call(who, "mailbox/top");
    ASSERT_TRUE(top);
    // value() throws when the box has no gold present, which fails the test here instead of
    // reading a wrong row.
    const std::size_t row = presentOf(*top, OBJECT_GOLD).value();
    const std::int64_t gold = top->number("v_player_main", MAIN_GOLD);
    const auto opened = open(top->number(MAIL, MAIL_ID, row));
    ASSERT_TRUE(opened && opened->errorCode() == 0);
    EXPECT_EQ(opened->number("v_player_main", MAIN_GOLD), gold + top->number(MAIL, OBJECT_NUM, row));
    EXPECT_EQ(open(top->number(MAIL, MAIL_ID, row))->number("v_player_main", MAIN_GOLD),
              gold + top->number(MAIL, OBJECT_NUM, row));

    const auto deleted = harness.call(who, "mailbox/delete_read", {{"want_t_player_mailbox", "1"}});
    ASSERT_TRUE(deleted && deleted->errorCode() == 0);
    // Only the gold mail has been opened by now, so exactly one row may go. The unit present and
    // the announcement are still unread and must stay.
    EXPECT_EQ(deleted->rows.at(MAIL).size(), top->rows.at(MAIL).size() - 1);
    for (std::size_t left = 0; left < deleted->rows.at(MAIL).size(); ++left)
        EXPECT_NE(deleted->number(MAIL, MAIL_STATUS, left), READ);
}

// Two refusals with the same code: a mail that belongs to someone else, and one in the player's
// own box whose type is not meant for opening.
TEST_F(MailboxCalls, AnotherPlayersMailOrAnApplicationCannotBeOpened) {
    const Identity other = harness.newPlayer();
    // The other player's box has to be looked at first, as that look is what puts the welcome mail
    // in and gives an id to try.
    const std::int64_t theirs = harness.call(other, "mailbox/top")->number(MAIL, MAIL_ID);
    EXPECT_EQ(open(theirs)->errorCode(), 9007);
    // The request names its target by unique id, which is 100000000 plus the player id: player 7
    // is asked for as 100000007. It is sent before the target's first look at the box, which the
    // order check below relies on.
    ASSERT_EQ(
        harness.call(other, "partner/request", {{"unique_id", std::to_string(100000000 + who.playerId)}})->errorCode(),
        0);
    // The welcome mail, put in at this first look, counts as older: the application stands on top.
    const auto top = harness.call(who, "mailbox/top");
    EXPECT_EQ(top->number(MAIL, MAIL_TYPE, 0), 3);
    // Zero stands for not found, so the assertion after the loop stops the test before an invented
    // id is opened.
    std::int64_t application = 0;
    for (std::size_t row = 0; row < top->rows.at(MAIL).size(); ++row)
        if (top->number(MAIL, MAIL_TYPE, row) == 3) application = top->number(MAIL, MAIL_ID, row);
    ASSERT_NE(application, 0);
    EXPECT_EQ(open(application)->errorCode(), 9007);
}

} // namespace
