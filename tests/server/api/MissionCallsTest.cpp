// The missions as the server keeps them: goals reached are cleared when the list is asked for, a timed
// mission only while its clock runs, the share and review missions only by hand, and a reward is granted
// once, with the units sent whole.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/MissionStore.h"
#include "server/store/UnitStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using server_test::Tables;

// The one code these tests expect for every refused mission call, whether the mission is not
// cleared, already received, not clearable by hand or not named.
constexpr std::int64_t BAD_PARAMETER = 9007;
// Columns of the answers.
constexpr std::size_t MAIN_GOLD = 15, MAIN_FREE_JEWEL = 17, MAIN_PARTNER_POINT = 19;
// Cell positions in v_player_mission. M_GROUP ties a mission to its row in v_reward_main_index,
// and M_REST is compared with M_LIMIT times 60.
constexpr std::size_t M_ID = 2, M_GROUP = 3, M_CLEARED = 9, M_RECEIVED = 10, M_LIMIT = 12, M_REST = 13;
constexpr std::size_t UNIT_MASTER = 2;
// Mission ids the tests rely on; they have to agree with the server's MISSIONS table. They are
// unsigned 32-bit, like the parameter of receive().
constexpr std::uint32_t BEGINNER = 1, TWO_UNITS_GOLD = 2, FIRST_UNIT = 3, LEVEL_TEN = 4, TWEET = 8;

// The reward unit's master record, as the content folder carries it: its id and ones in every other column.
void writeRewardUnit(const std::filesystem::path& content) {
    // The array header announces 33 entries, so exactly that many must follow: the id 113, then 32
    // ones from a loop that starts at 1 because column 0 is already packed. Changing the count in
    // one place only would leave a record that cannot be unpacked.
    constexpr std::uint32_t COLUMNS = 33;
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(COLUMNS);
    packer.pack(113);
    for (std::uint32_t column = 1; column < COLUMNS; ++column) packer.pack(1);
    const auto dir = content / "master_data" / "m_unit_main";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a later call can need the record.
    std::ofstream(dir / "113.dat", std::ios::binary).write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

// Tests here work on two sides: calls go through the server, while levels and units are set
// directly in its database over a second connection. That lets a goal be reached without playing
// for it.
class MissionCalls : public ::testing::Test {
protected:
    // The server starts first, then the reward unit's record is written, and the database is
    // opened once the player exists.
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        writeRewardUnit(harness.contentDir);
        who = harness.newPlayer();
        playerId = who.playerId;
        database = server::store::openDatabase(harness.dataDir);
    }
    // The assignments are joined into the SQL as text, so they must form a valid SET list such as
    // "level = 10". Only the player id is bound.
    void setPlayer(const std::string& assignments) {
        SQLite::Statement update(*database, "UPDATE player SET " + assignments + " WHERE id = ?");
        update.bind(1, playerId);
        update.exec();
    }
    // Fills in the id and the highest level only; the other fields of the master keep their
    // defaults. No mission is cleared by this step itself, that waits for a call to the server.
    void giveUnit(std::uint32_t master) {
        server::store::UnitMaster unit;
        unit.id = master;
        unit.levelMax = 10;
        server::store::createUnit(*database, playerId, unit, std::time(nullptr));
    }
    // The mission rows of an answer by mission id.
    static std::map<std::int64_t, std::size_t> byId(const Tables& answer) {
        // Were a mission id to appear twice, the later row would replace the earlier one.
        std::map<std::int64_t, std::size_t> rows;
        for (std::size_t row = 0; row < answer.rows.at("v_player_mission").size(); ++row)
            rows[answer.number("v_player_mission", M_ID, row)] = row;
        return rows;
    }
    // Finds the row by mission id, so the tests do not depend on the order of the list. A mission
    // that is absent makes at() throw and fails the test.
    static std::int64_t missionCell(const Tables& answer, std::uint32_t mission, std::size_t column) {
        return answer.number("v_player_mission", column, byId(answer).at(mission));
    }
    std::optional<Tables> receive(std::uint32_t mission) {
        return harness.call(who, "mission/receive", {{"m_mission_main_id", std::to_string(mission)}});
    }

    ServerHarness harness;
    Identity who;
    // Declared after the harness and therefore destroyed before it, which closes this connection
    // while the harness still exists.
    std::unique_ptr<SQLite::Database> database;
    std::int64_t playerId = 0;
};

// One unit and level 10 are set up before the single list call, which must then show two missions
// cleared and the others checked here untouched.
TEST_F(MissionCalls, TheListNamesEveryMissionWithItsRewardGroupAndClearsGoalsReached) {
    giveUnit(113);
    setPlayer("level = 10");
    const auto list = harness.call(who, "mission/list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->errorCode(), 0);
    // Both sizes are asserted, not just expected, because the loop below indexes the two tables
    // with one row number.
    ASSERT_EQ(list->rows.at("v_player_mission").size(), server::store::MISSIONS.size());
    ASSERT_EQ(list->rows.at("v_reward_main_index").size(), server::store::MISSIONS.size());
    for (std::size_t row = 0; row < server::store::MISSIONS.size(); ++row) {
        // The type is checked before via.array is read: via is a union, and its array member means
        // something only for an ARRAY object.
        const msgpack::object& ids = list->cell("v_reward_main_index", row, 1);
        ASSERT_EQ(ids.type, msgpack::type::ARRAY) << "an id list";
        EXPECT_EQ(ids.via.array.size, 1u);
        // The tables run in parallel: row n of the reward index must carry the group that row n of
        // the missions names.
        EXPECT_EQ(list->number("v_reward_main_index", 0, row), list->number("v_player_mission", M_GROUP, row));
    }
    EXPECT_EQ(missionCell(*list, FIRST_UNIT, M_CLEARED), 1);
    EXPECT_EQ(missionCell(*list, LEVEL_TEN, M_CLEARED), 1);
    EXPECT_EQ(missionCell(*list, TWO_UNITS_GOLD, M_CLEARED), 0);
    EXPECT_EQ(missionCell(*list, TWEET, M_CLEARED), 0) << "shared by hand only";
    EXPECT_EQ(missionCell(*list, BEGINNER, M_CLEARED), 0) << "a timed mission counts once started";
    // Before the start the rest is the full limit times 60, so a limit of 30 would show 1800.
    EXPECT_EQ(missionCell(*list, BEGINNER, M_REST), missionCell(*list, BEGINNER, M_LIMIT) * 60);
}

TEST_F(MissionCalls, ARewardIsGrantedOnceAndTheUnitsComeBackWhole) {
    giveUnit(113);
    setPlayer("level = 10");
    // The goals are cleared by asking for the list, so this call has to come before the first
    // receive().
    ASSERT_TRUE(harness.call(who, "mission/list"));
    const auto unit = receive(FIRST_UNIT);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->errorCode(), 0);
    // One unit came from giveUnit() and one from the reward. The assertion also guards the read of
    // row 1 below.
    ASSERT_EQ(unit->rows.at("v_player_unit").size(), 2u);
    EXPECT_EQ(unit->number("v_player_unit", UNIT_MASTER, 1), 113);
    EXPECT_EQ(missionCell(*unit, FIRST_UNIT, M_RECEIVED), 1);

    const auto points = receive(LEVEL_TEN);
    ASSERT_TRUE(points);
    // Compares the total, not a difference, so it also expects the new player to have begun with
    // no partner points.
    EXPECT_EQ(points->number("v_player_main", MAIN_PARTNER_POINT), 50);

    const auto again = receive(FIRST_UNIT);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode(), BAD_PARAMETER);
    const auto units = harness.call(who, "mission/list");
    // Counts in the database itself, so the refused second receipt is shown to have stored
    // nothing, beyond what its error code says.
    SQLite::Statement count(*database, "SELECT COUNT(*) FROM player_unit WHERE player_id = ?");
    count.bind(1, playerId);
    ASSERT_TRUE(count.executeStep());
    EXPECT_EQ(count.getColumn(0).getInt64(), 2) << "one unit from the reward, once";
    // The suffix in 99u keeps the list to one type; with a plain 99 the compiler could not deduce
    // it.
    for (const std::uint32_t notCleared : {TWO_UNITS_GOLD, TWEET, 99u}) {
        const auto refused = receive(notCleared);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->errorCode(), BAD_PARAMETER) << notCleared;
    }
}

// Level 3 is set beforehand, so the answer to the start call can already show the mission cleared,
// with time still left on its clock.
TEST_F(MissionCalls, TheBeginnerMissionClearsOnlyOnceItsClockRuns) {
    setPlayer("level = 3");
    const auto start = harness.call(who, "mission/start", {{"t_player_mission_id_list[0]", "1"}});
    ASSERT_TRUE(start);
    ASSERT_EQ(start->errorCode(), 0);
    EXPECT_EQ(missionCell(*start, BEGINNER, M_CLEARED), 1);
    EXPECT_GT(missionCell(*start, BEGINNER, M_REST), 0);
    // A start that names no mission is refused, not taken as an empty list.
    const auto missing = harness.call(who, "mission/start", {});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->errorCode(), BAD_PARAMETER);
}

// Ids 2 and 8 in the parameters are TWO_UNITS_GOLD and TWEET: the first has to be earned, the
// second is cleared by this very call.
TEST_F(MissionCalls, ShareMissionsAreClearedByHandAndOthersAreNot) {
    const auto refused = harness.call(who, "mission/clear", {{"m_mission_main_id", "2"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), BAD_PARAMETER);
    const auto shared = harness.call(who, "mission/clear", {{"m_mission_main_id", "8"}});
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->errorCode(), 0);
    EXPECT_EQ(missionCell(*shared, TWEET, M_CLEARED), 1);
    // Both balances are taken after the clearing and before the receipt, so the difference belongs
    // to the reward alone: one free jewel more, gold unchanged.
    const std::int64_t jewels = shared->number("v_player_main", MAIN_FREE_JEWEL);
    const std::int64_t gold = shared->number("v_player_main", MAIN_GOLD);
    const auto reward = receive(TWEET);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->number("v_player_main", MAIN_FREE_JEWEL), jewels + 1);
    EXPECT_EQ(reward->number("v_player_main", MAIN_GOLD), gold);
}

} // namespace
