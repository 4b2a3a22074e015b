// The draws as the server carries them out: the price is taken once, the units won go into the box, and a draw
// that cannot be paid, has no room or names a closed or changed lottery changes nothing.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>

#include "server/ServerHarness.h"
#include "server/store/Database.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using Params = std::vector<std::pair<std::string, std::string>>;

// The unit in the pool of lottery 1; SetUp gives it rarity 5. COMMON_UNIT fills the other pools
// and has rarity 2.
constexpr unsigned RARE_UNIT = 13;
constexpr unsigned COMMON_UNIT = 1;
// Columns of the answers.
constexpr std::size_t MAIN_GOLD = 15, MAIN_FREE_JEWEL = 17, MAIN_PAID_JEWEL = 18, MAIN_PARTNER_POINT = 19;
constexpr std::size_t LOTTERY_ID = 0;
// Columns of "v_player_unit_lottery", which has one row for each unit won.
constexpr std::size_t WON_UNIT_ID = 0, WON_MASTER = 1, WON_RARITY = 2, WON_IS_NEW = 20;
// Columns of "v_player_lottery_animation".
constexpr std::size_t ANIMATION_TYPE = 3, ANIMATION_RUNAWAY = 21;

// Every pool holds a single unit, so the outcome of a draw is certain in spite of the weights.
// Lotteries 1 and 2 are paid in jewels, 5 for one unit and 50 for eleven, and lottery 3 in partner
// points, 200 a try. Lottery 4 closed in 2020 and is there to be left out of the list and refused.
constexpr const char* LOTTERIES = R"([
 {"id": 1, "currency_type": 4, "currency_num": 5, "quantity": 1, "version": 1, "animation_type": 1,
  "opened_at": "2020-01-01 00:00:00", "closed_at": "2099-12-31 23:59:59", "pool": [{"unit": 13, "weight": 1}]},
 {"id": 2, "currency_type": 4, "currency_num": 50, "quantity": 11, "version": 3, "animation_type": 1,
  "opened_at": "2020-01-01 00:00:00", "closed_at": "2099-12-31 23:59:59", "pool": [{"unit": 1, "weight": 1}]},
 {"id": 3, "currency_type": 5, "currency_num": 200, "quantity": 1, "version": 1, "animation_type": 2,
  "opened_at": "2020-01-01 00:00:00", "closed_at": "2099-12-31 23:59:59", "pool": [{"unit": 1, "weight": 1}]},
 {"id": 4, "currency_type": 3, "currency_num": 100, "quantity": 1, "version": 1, "animation_type": 1,
  "opened_at": "2020-01-01 00:00:00", "closed_at": "2020-02-01 00:00:00", "pool": [{"unit": 1, "weight": 1}]}
])";

// Writes one unit master as a msgpack array of 33 integers. Only the id and the rarity matter to
// these tests; the other cells hold 1.
void writeUnitMaster(const std::filesystem::path& content, unsigned id, std::int64_t rarity) {
    std::vector<std::int64_t> cells(33, 1);
    cells[0] = id;
    cells[1] = rarity;
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(static_cast<std::uint32_t>(cells.size()));
    for (std::int64_t cell : cells) packer.pack(cell);
    const auto dir = content / "master_data" / "m_unit_main";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the record is complete on
    // disk when the function returns.
    std::ofstream(dir / (std::to_string(id) + ".dat"), std::ios::binary).write(buffer.data(), buffer.size());
}

// Adds lotteries and unit masters to the harness content, and reaches past the calls into the
// database to set a player's means and count the units owned.
class LotteryCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        // The server is already running at this point, so the tests rely on the lotteries and
        // masters being picked up after start. They are in place before the first request.
        std::filesystem::create_directories(harness.contentDir / "server");
        std::ofstream(harness.contentDir / "server" / "lotteries.json") << LOTTERIES;
        writeUnitMaster(harness.contentDir, RARE_UNIT, 5);
        writeUnitMaster(harness.contentDir, COMMON_UNIT, 2);
        who = harness.newPlayer();
        database = server::store::openDatabase(harness.dataDir);
        SQLite::Statement query(*database, "SELECT id FROM player WHERE identifier = ?");
        query.bind(1, who.uiid);
        ASSERT_TRUE(query.executeStep());
        playerId = query.getColumn(0).getInt64();
    }
    // The assignments become part of the SQL text, as in "free_jewel = 3, paid_jewel = 10", so
    // they have to be written by the test itself; only the id is bound.
    void setPlayer(const std::string& assignments) {
        SQLite::Statement update(*database, "UPDATE player SET " + assignments + " WHERE id = ?");
        update.bind(1, playerId);
        update.exec();
    }
    std::int64_t units() const {
        SQLite::Statement query(*database, "SELECT COUNT(*) FROM player_unit WHERE player_id = ?");
        query.bind(1, playerId);
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    // Takes strings so that a test can send a count such as "1x". Each use builds a new form with
    // its own "thankyou", so two equal draws are two calls and never a resend.
    std::optional<server_test::Tables> draw(const std::string& id, const std::string& version,
                                            const std::string& tries) {
        return harness.call(who, "lottery/commit",
                            {{"m_lottery_main_id", id}, {"version", version}, {"try_cnt", tries}});
    }

    ServerHarness harness;
    Identity who;
    // Declared after harness, so the connection closes before the harness removes the folder.
    std::unique_ptr<SQLite::Database> database;
    std::int64_t playerId = 0;
};

TEST_F(LotteryCalls, TheListShowsTheOpenDrawsOnly) {
    const auto answer = harness.call(who, "lottery/list");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    ASSERT_EQ(answer->rows.at("v_player_lottery").size(), 3u);
    // The open lotteries have ids 1, 2 and 3 and are listed in that order, so row 0 holds id 1;
    // the closed lottery 4 does not appear.
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(answer->number("v_player_lottery", LOTTERY_ID, row), static_cast<std::int64_t>(row + 1));
    EXPECT_TRUE(answer->has("v_player_main"));
}

TEST_F(LotteryCalls, AJewelDrawTakesFreeJewelsFirstPutsTheUnitInTheBoxAndAResendIsChargedOnce) {
    // The price is 5: the 3 free jewels go first and the other 2 come from the 10 paid ones, which
    // leaves 0 and 8.
    setPlayer("free_jewel = 3, paid_jewel = 10");
    const std::int64_t before = units();
    // Built once and posted through postRaw, because a resend has to repeat the same bytes;
    // harness.call would make a new form each time.
    const std::string body = harness.form(who, {{"m_lottery_main_id", "1"}, {"version", "1"}, {"try_cnt", "1"}});
    const server_test::Reply reply = harness.postRaw("lottery/commit", body, who.today);
    const auto answer = server_test::decodeAnswer(reply.body);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    EXPECT_EQ(answer->number("v_player_main", MAIN_FREE_JEWEL), 0);
    EXPECT_EQ(answer->number("v_player_main", MAIN_PAID_JEWEL), 8);
    ASSERT_EQ(answer->rows.at("v_player_unit_lottery").size(), 1u);
    EXPECT_EQ(answer->number("v_player_unit_lottery", WON_MASTER), RARE_UNIT);
    EXPECT_EQ(answer->number("v_player_unit_lottery", WON_RARITY), 5);
    EXPECT_EQ(answer->number("v_player_unit_lottery", WON_IS_NEW), 1) << "the player had no unit of that master";
    EXPECT_EQ(answer->number("v_player_lottery_animation", ANIMATION_TYPE), 1);
    EXPECT_EQ(answer->number("v_player_lottery_animation", ANIMATION_RUNAWAY), 1);
    EXPECT_EQ(units(), before + 1);
    // The answer lists the whole box, not only the unit just won.
    EXPECT_EQ(answer->rows.at("v_player_unit").size(), static_cast<std::size_t>(before + 1));

    const server_test::Reply resent = harness.postRaw("lottery/commit", body, who.today);
    EXPECT_EQ(resent.body, reply.body) << "a resend of the same bytes gets the stored answer";
    EXPECT_EQ(units(), before + 1) << "and draws nothing more";

    // The same lottery with a new form counts as a new draw: with no free jewels left, the 8 paid
    // ones drop by 5 to 3.
    const auto second = draw("1", "1", "1");
    ASSERT_TRUE(second);
    ASSERT_EQ(second->errorCode(), 0);
    EXPECT_EQ(second->number("v_player_main", MAIN_PAID_JEWEL), 3) << "a new draw is charged again";
    EXPECT_EQ(second->number("v_player_unit_lottery", WON_IS_NEW), 0) << "the master is owned now";
    EXPECT_EQ(units(), before + 2);
}

TEST_F(LotteryCalls, AnElevenDrawAndARepeatedPartnerDrawHandOutEveryUnitPaidFor) {
    // Enough for exactly one draw of eleven at 50 jewels, and for three partner tries at 200 each,
    // which leave 650 - 600 = 50 points.
    setPlayer("free_jewel = 50, partner_point = 650");
    const auto eleven = draw("2", "3", "1");
    ASSERT_TRUE(eleven);
    ASSERT_EQ(eleven->errorCode(), 0);
    // One try already gives eleven units, since the quantity belongs to the lottery; try_cnt
    // multiplies the tries, as the partner draw below shows with 3.
    EXPECT_EQ(eleven->rows.at("v_player_unit_lottery").size(), 11u);
    // The draw of the rarity 5 unit gives 1 in this column; eleven units of rarity 2 give 0.
    EXPECT_EQ(eleven->number("v_player_lottery_animation", ANIMATION_RUNAWAY), 0);
    EXPECT_EQ(eleven->number("v_player_main", MAIN_FREE_JEWEL), 0);

    const auto partner = draw("3", "1", "3");
    ASSERT_TRUE(partner);
    ASSERT_EQ(partner->errorCode(), 0);
    EXPECT_EQ(partner->rows.at("v_player_unit_lottery").size(), 3u);
    EXPECT_EQ(partner->number("v_player_main", MAIN_PARTNER_POINT), 50);
    EXPECT_EQ(partner->number("v_player_lottery_animation", ANIMATION_TYPE), 2);
}

TEST_F(LotteryCalls, ADrawThatCannotGoAheadIsRefusedAndChangesNothing) {
    // what names the case in failure messages and player is the text for setPlayer; the other
    // three go to draw as they stand.
    struct Case {
        const char* what;
        const char* player;
        const char* id;
        const char* version;
        const char* tries;
    };
    // Each case breaks one rule and meets the others, so the refusal has a single cause. 399
    // points fall one short of two tries at 200. 50 jewels would cover two draws at 5, and 9000
    // points would cover eleven tries at 200, so those two are refused for the count and not the
    // price.
    const Case cases[] = {
        {"jewels short", "free_jewel = 4, paid_jewel = 0", "1", "1", "1"},
        {"partner points short", "partner_point = 399", "3", "1", "2"},
        {"box full", "free_jewel = 50, unit_capacity = 0", "1", "1", "1"},
        {"changed version", "free_jewel = 50", "2", "1", "1"},
        {"closed lottery", "gold = 1000", "4", "1", "1"},
        {"unknown lottery", "free_jewel = 50", "9", "1", "1"},
        {"a jewel draw run twice", "free_jewel = 50", "1", "1", "2"},
        {"more than ten partner draws", "partner_point = 9000", "3", "1", "11"},
        {"no partner draw at all", "partner_point = 9000", "3", "1", "0"},
        {"a count that is no number", "free_jewel = 50", "1", "1", "1x"},
    };
    for (const Case& refused : cases) {
        setPlayer(refused.player);
        // Taken after setPlayer, so the comparison below sees only what the refused draw did.
        const std::string before = harness.snapshot();
        const auto answer = draw(refused.id, refused.version, refused.tries);
        ASSERT_TRUE(answer) << refused.what;
        EXPECT_EQ(answer->errorCode(), 9007) << refused.what;
        EXPECT_FALSE(answer->has("v_player_unit_lottery")) << refused.what;
        EXPECT_EQ(harness.snapshot(), before) << refused.what;
        // Puts back the columns the cases touch. Without this the capacity of 0 from "box full"
        // would last, and every later case would be refused for the full box whatever its own
        // reason.
        setPlayer("free_jewel = 0, paid_jewel = 0, partner_point = 0, gold = 0, unit_capacity = 100");
    }
}

TEST_F(LotteryCalls, OneFreeSlotIsEnoughForElevenUnits) {
    const std::int64_t owned = units();
    // Leaves room for one unit, yet the draw hands out all eleven and the box ends ten over its
    // capacity: room is needed to begin a draw, not for each unit. The "box full" case above is
    // the other side of this rule.
    setPlayer("free_jewel = 50, unit_capacity = " + std::to_string(owned + 1));
    const auto answer = draw("2", "3", "1");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    EXPECT_EQ(units(), owned + 11);
}

} // namespace
