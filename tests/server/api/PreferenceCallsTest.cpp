// The preference calls: one device-change code in thirty days, delivered as mail and usable from another
// device; a second is refused with the date its block ends; the help chapters and their topics.
#include <gtest/gtest.h>

#include <set>

#include "server/ServerHarness.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;

// Positions of the cells within a v_terminal_change_info row, handed to number() and text(). They
// follow the order in which the server answers the row, so a column added in front shifts both.
constexpr std::size_t CREATE_OK = 0, EXPIRE_DATE = 1;
constexpr std::size_t MAIN_UNIQUE_ID = 2;

// Every test gets a server of its own, started in SetUp, so the codes and mails of one test cannot
// be met by another.
class PreferenceCalls : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests can take a started
    // server for granted.
    void SetUp() override { ASSERT_TRUE(harness.start()); }
    // The texts of the device-change mail in the player's mailbox, as "mailbox/top" lists it.
    std::vector<std::string> codeMailOf(const Identity& who) {
        // Positions within a v_player_mailbox row.
        constexpr std::size_t TITLE = 4, TEXT = 5;
        const auto top = harness.call(who, "mailbox/top");
        std::vector<std::string> texts;
        // With no answer or no mailbox table the list stays empty, so the caller's size check
        // fails with a plain message instead of rows.at() throwing.
        if (!top || !top->has("v_player_mailbox")) return texts;
        for (std::size_t row = 0; row < top->rows.at("v_player_mailbox").size(); ++row)
            if (top->text("v_player_mailbox", TITLE, row) == "機種変更ID")
                texts.push_back(top->text("v_player_mailbox", TEXT, row));
        return texts;
    }
    ServerHarness harness;
};

TEST_F(PreferenceCalls, ACodeArrivesByMailWorksElsewhereAndASecondIsRefusedWithItsDate) {
    const Identity mover = harness.newPlayer();
    const auto check = harness.call(mover, "terminal/checkcreate");
    ASSERT_TRUE(check);
    ASSERT_EQ(check->errorCode(), 0);
    // The check issues nothing by itself: the codecreate that follows still answers 1.
    EXPECT_EQ(check->number("v_terminal_change_info", CREATE_OK), 1);

    const auto issued = harness.call(mover, "terminal/codecreate");
    ASSERT_TRUE(issued);
    ASSERT_EQ(issued->errorCode(), 0);
    EXPECT_EQ(issued->number("v_terminal_change_info", CREATE_OK), 1);
    // Kept to compare with the two later answers: the block must go on naming the date given at
    // issue, not one counted afresh from each call.
    const std::string until = issued->text("v_terminal_change_info", EXPIRE_DATE);
    const std::vector<std::string> mail = codeMailOf(mover);
    ASSERT_EQ(mail.size(), 1u);
    const std::string marker = "機種変更ID: ";
    const std::size_t at = mail[0].find(marker);
    ASSERT_NE(at, std::string::npos) << mail[0];
    // find() and size() both count bytes, so the multi-byte marker is skipped exactly, and the ten
    // bytes after it are the code.
    const std::string code = mail[0].substr(at + marker.size(), 10);

    const auto blocked = harness.call(mover, "terminal/checkcreate");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->number("v_terminal_change_info", CREATE_OK), 0);
    EXPECT_EQ(blocked->text("v_terminal_change_info", EXPIRE_DATE), until);
    const auto second = harness.call(mover, "terminal/codecreate");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->number("v_terminal_change_info", CREATE_OK), 0) << "nothing issued";
    EXPECT_EQ(second->text("v_terminal_change_info", EXPIRE_DATE), until);
    EXPECT_EQ(codeMailOf(mover).size(), 1u) << "and nothing mailed";

    // A second identity stands for the other device. It sends the unique id of the first player,
    // read from the check made before the code was issued, together with the code from the mail.
    const Identity newDevice = harness.newPlayer();
    const auto moved =
        harness.call(newDevice, "terminal/postcode",
                     {{"unique_id", std::to_string(check->number("v_player_main", MAIN_UNIQUE_ID))}, {"code", code}});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->errorCode(), 0) << "the mailed code moves the account";
}

TEST_F(PreferenceCalls, EveryHelpTopicBelongsToAListedChapter) {
    const Identity who = harness.newPlayer();
    const auto help = harness.call(who, "help/list");
    ASSERT_TRUE(help);
    ASSERT_EQ(help->errorCode(), 0);
    // A set drops repeated ids, so the size check below counts different chapters, not rows.
    std::set<std::int64_t> chapters;
    for (std::size_t row = 0; row < help->rows.at("m_help_main").size(); ++row)
        chapters.insert(help->number("m_help_main", 0, row));
    ASSERT_GE(chapters.size(), 8u) << "enough chapters to scroll";
    // Without this check an empty topic table would pass, since the loop below would then compare
    // nothing.
    ASSERT_FALSE(help->rows.at("m_help_content").empty());
    for (std::size_t row = 0; row < help->rows.at("m_help_content").size(); ++row)
        EXPECT_TRUE(chapters.contains(help->number("m_help_content", 1, row))) << row;
}

TEST_F(PreferenceCalls, TheDocumentPagesCloseThroughTheGame) {
    for (const char* page : {"/webview/privacy/detail", "/webview/copyright/detail", "/webview/settlement/detail",
                             "/webview/commerce/detail", "/webview/credit/list"}) {
        const server_test::Reply reply = harness.get(page);
        EXPECT_EQ(reply.status, 200) << page;
        EXPECT_NE(reply.body.find("native://close"), std::string::npos) << page;
    }
}

} // namespace
