// Partners between players of one server: the search by player id, a request that arrives as mail, its
// acceptance or rejection, the full lists, and dissolving; computer-run players accept at once.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/PlayerStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using server_test::Tables;
using Params = std::vector<std::pair<std::string, std::string>>;

enum MailColumn : std::size_t { MAIL_ID = 0, MAIL_TYPE = 2, MAIL_FROM = 6, MAIL_SENDER = 7 };
// PARTNER_ID holds the partner's player id, the plain number that dissolving takes, while
// searching and requesting use the unique id.
enum PartnerColumn : std::size_t { PARTNER_ID = 0, PARTNER_UNIQUE_ID = 2 };
constexpr std::size_t SUMMARY_UNIQUE_ID = 2;
constexpr std::int64_t APPLICATION = 3;
constexpr const char* MAIL = "v_player_mailbox";
constexpr const char* PARTNERS = "v_player_partner";

// Two players, a and b, share one server; in these tests a asks and b answers. The open database
// serves for states the tests set without a call, such as a list's capacity or the mark of a
// computer-run player.
class PartnerCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        database = server::store::openDatabase(harness.dataDir);
        a = harness.newPlayer();
        b = harness.newPlayer();
    }
    // The id a player is searched by: the base plus the player id, as decimal text ready for a
    // parameter.
    static std::string uniqueOf(const Identity& who) {
        return std::to_string(server::store::UNIQUE_ID_BASE + who.playerId);
    }
    std::optional<Tables> call(const Identity& who, const char* category, const Params& params = {}) const {
        return harness.call(who, category, params);
    }
    // The applications in `who`'s box, by the id of their mail.
    std::vector<std::int64_t> applications(const Identity& who) const {
        std::vector<std::int64_t> found;
        const auto top = call(who, "mailbox/top");
        if (!top) return found;
        for (std::size_t row = 0; row < top->rows.at(MAIL).size(); ++row)
            if (top->number(MAIL, MAIL_TYPE, row) == APPLICATION) found.push_back(top->number(MAIL, MAIL_ID, row));
        return found;
    }
    // Player ids in the order the server lists them. As above, no answer and no partners both come
    // back empty.
    std::vector<std::int64_t> partnersOf(const Identity& who) const {
        std::vector<std::int64_t> found;
        const auto list = call(who, "partner/list");
        if (!list) return found;
        for (std::size_t row = 0; row < list->rows.at(PARTNERS).size(); ++row)
            found.push_back(list->number(PARTNERS, PARTNER_ID, row));
        return found;
    }
    // Writes the limit straight into the player's row, so a list can be made full with no partners
    // in it: a capacity of 0 leaves no room for the first.
    void setCapacity(const Identity& who, int capacity) const {
        SQLite::Statement update(*database, "UPDATE player SET partner_capacity = ? WHERE id = ?");
        update.bind(1, capacity);
        update.bind(2, who.playerId);
        update.exec();
    }

    ServerHarness harness;
    std::unique_ptr<SQLite::Database> database;
    Identity a, b;
};

// Walks the whole life of a partnership: search, request, acceptance, a refused repeat,
// dissolving. Each step is checked from both sides where both can see it.
TEST_F(PartnerCalls, ARequestArrivesAsMailAndItsAcceptanceListsBothUntilOneDissolves) {
    const auto found = call(a, "partner/search", {{"unique_id", uniqueOf(b)}});
    ASSERT_TRUE(found && found->errorCode() == 0);
    EXPECT_EQ(found->number("t_player_summary", SUMMARY_UNIQUE_ID), server::store::UNIQUE_ID_BASE + b.playerId);

    // Asking twice leaves one application.
    for (int ask = 0; ask < 2; ++ask)
        ASSERT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 0);
    const std::vector<std::int64_t> mail = applications(b);
    // Asserted because mail[0] is read next.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_TRUE(applications(a).empty());

    // The mail's id is what identifies the request being accepted; the flag asks for the box to
    // come back in the same answer.
    const auto accepted =
        call(b, "partner/accept", {{"v_player_mailbox_id", std::to_string(mail[0])}, {"want_t_player_mailbox", "1"}});
    ASSERT_TRUE(accepted && accepted->errorCode() == 0);
    EXPECT_TRUE(accepted->has(MAIL));
    EXPECT_TRUE(applications(b).empty());
    EXPECT_EQ(partnersOf(a), std::vector<std::int64_t>{b.playerId});
    EXPECT_EQ(partnersOf(b), std::vector<std::int64_t>{a.playerId});
    // A request to someone who is already a partner has its own code, unlike the repeated request
    // above, which was answered with 0.
    EXPECT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 10088);

    // Here b ends what a began: either side may dissolve, and the entry must vanish from both
    // lists. A second attempt finds no partner and is refused.
    const auto dissolved =
        call(b, "partner/dissolve",
             {{"target_t_player_main_id", std::to_string(a.playerId)}, {"want_t_player_partner", "1"}});
    ASSERT_TRUE(dissolved && dissolved->errorCode() == 0);
    EXPECT_TRUE(dissolved->rows.at(PARTNERS).empty());
    EXPECT_TRUE(partnersOf(a).empty());
    EXPECT_EQ(call(b, "partner/dissolve", {{"target_t_player_main_id", std::to_string(a.playerId)}})->errorCode(),
              9007);
}

TEST_F(PartnerCalls, TheSearchTellsAnUnknownIdFromOnesOwnAndRefusesOtherText) {
    // The first id is well formed but belongs to nobody, and the second is the caller's own. Those
    // after them are refused as text before any player is looked for: "12345678" has eight digits
    // instead of nine, and "10000000x" has nine characters but ends in a letter.
    const struct {
        std::string id;
        std::int64_t code;
    } cases[] = {{"999999999", 10125}, {uniqueOf(a), 10126}, {"12345678", 9007}, {"10000000x", 9007}, {"", 9007}};
    for (const auto& one : cases) {
        const auto answer = call(a, "partner/search", {{"unique_id", one.id}});
        ASSERT_TRUE(answer) << one.id;
        EXPECT_EQ(answer->errorCode(), one.code) << one.id;
        EXPECT_FALSE(answer->has("t_player_summary")) << one.id;
    }
}

// Tries the same acceptance twice with a different list full each time, and expects the code to
// tell which one it was.
TEST_F(PartnerCalls, AFullListRefusesTheAcceptanceAndKeepsTheApplication) {
    ASSERT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 0);
    const std::int64_t mail = applications(b).at(0);
    const Params accept{{"v_player_mailbox_id", std::to_string(mail)}, {"want_t_player_mailbox", "1"}};
    setCapacity(b, 0);
    EXPECT_EQ(call(b, "partner/accept", accept)->errorCode(), 10087);
    // Room is given back to b before a is filled, so the second refusal can only come from the
    // asking player's list. With b still at 0, 10087 could have hidden it.
    setCapacity(b, 5);
    setCapacity(a, 0);
    EXPECT_EQ(call(b, "partner/accept", accept)->errorCode(), 10091);
    // The same mail id must still be there: a refused acceptance leaves the application to be
    // answered later.
    EXPECT_EQ(applications(b), std::vector<std::int64_t>{mail});
    EXPECT_TRUE(partnersOf(b).empty());
}

// Unlike the acceptance, a rejection removes the mail and makes no partner, and it does not bar a
// later request.
TEST_F(PartnerCalls, ARejectedApplicationGoesAndCanBeAskedAgain) {
    ASSERT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 0);
    // at(0) throws if the application never arrived, so the test fails here and not on a made-up
    // mail id.
    const std::int64_t mail = applications(b).at(0);
    // Another player's mail is not the caller's to answer.
    EXPECT_EQ(call(a, "partner/reject", {{"v_player_mailbox_id", std::to_string(mail)}})->errorCode(), 9007);
    ASSERT_EQ(call(b, "partner/reject", {{"v_player_mailbox_id", std::to_string(mail)}})->errorCode(), 0);
    EXPECT_TRUE(applications(b).empty());
    EXPECT_TRUE(partnersOf(b).empty());
    ASSERT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 0);
    EXPECT_EQ(applications(b).size(), 1u);
}

TEST_F(PartnerCalls, AComputerRunPlayerAcceptsAtOnce) {
    {
        // A row in computer_assistor is what marks b as computer-run. The surrounding block ends
        // the statement's life before the request is sent, so it holds nothing open on the
        // database meanwhile.
        SQLite::Statement mark(*database, "INSERT INTO computer_assistor (player_id, position) VALUES (?, 0)");
        mark.bind(1, b.playerId);
        mark.exec();
    }
    // There is no accept call from b in this test; the request alone has to produce the
    // partnership, without leaving a mail.
    ASSERT_EQ(call(a, "partner/request", {{"unique_id", uniqueOf(b)}})->errorCode(), 0);
    EXPECT_TRUE(applications(b).empty());
    EXPECT_EQ(partnersOf(a), std::vector<std::int64_t>{b.playerId});
}

// Each row is compared with the one before it, so the loop begins at 1. The comparison is strict:
// two equal values in column 1 would fail as well as a step down.
TEST_F(PartnerCalls, TheInviterRewardsComeInTheirOrder) {
    const auto answer = call(a, "invite/list");
    ASSERT_TRUE(answer && answer->errorCode() == 0);
    const auto& rows = answer->rows.at("v_invite_reward_inviter");
    ASSERT_FALSE(rows.empty());
    for (std::size_t row = 1; row < rows.size(); ++row)
        EXPECT_LT(answer->number("v_invite_reward_inviter", 1, row - 1),
                  answer->number("v_invite_reward_inviter", 1, row));
}

} // namespace
