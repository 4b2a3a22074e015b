// The unit box calls as the server carries them out: the box expansion's result and the ten-unit limit.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/UnitStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using Params = std::vector<std::pair<std::string, std::string>>;

constexpr std::size_t BEFORE_CAPACITY = 0;
constexpr std::size_t AFTER_CAPACITY = 1;
constexpr unsigned CONST_UNIT_BOX_MAX = 46;

// The largest unit box, as the content's constant record holds it.
void writeBoxMaximum(const std::filesystem::path& content, std::int64_t maximum) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(4);
    packer.pack(CONST_UNIT_BOX_MAX);
    packer.pack(std::string("box"));
    packer.pack(std::string("unit_box_max"));
    packer.pack(maximum);
    const auto dir = content / "master_data" / "m_const_main";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (std::to_string(CONST_UNIT_BOX_MAX) + ".dat"), std::ios::binary)
        .write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

class UnitCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        who = harness.newPlayer();
        database = server::store::openDatabase(harness.dataDir);
        SQLite::Statement query(*database, "SELECT id FROM player WHERE identifier = ?");
        query.bind(1, who.uiid);
        ASSERT_TRUE(query.executeStep());
        playerId = query.getColumn(0).getInt64();
    }
    void setPurse(int freeJewel, int paidJewel) {
        SQLite::Statement update(*database, "UPDATE player SET free_jewel = ?, paid_jewel = ? WHERE id = ?");
        update.bind(1, freeJewel);
        update.bind(2, paidJewel);
        update.bind(3, playerId);
        update.exec();
    }
    std::int64_t capacity() const {
        SQLite::Statement query(*database, "SELECT unit_capacity FROM player WHERE id = ?");
        query.bind(1, playerId);
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }

    ServerHarness harness;
    Identity who;
    std::unique_ptr<SQLite::Database> database;
    std::int64_t playerId = 0;
};

TEST_F(UnitCalls, AnExpansionTellsTheBoxBeforeAndAfterAndWithoutAJewelChangesNothing) {
    setPurse(0, 1);
    const std::int64_t before = capacity();
    writeBoxMaximum(harness.contentDir, before + 100);
    auto answer = harness.call(who, "unit/extension/commit", {});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    ASSERT_TRUE(answer->has("v_extension_result"));
    EXPECT_EQ(answer->number("v_extension_result", BEFORE_CAPACITY), before);
    EXPECT_EQ(answer->number("v_extension_result", AFTER_CAPACITY), before + 5);
    EXPECT_EQ(capacity(), before + 5);

    const std::string kept = harness.snapshot();
    auto refused = harness.call(who, "unit/extension/commit", {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 9007);
    EXPECT_FALSE(refused->has("v_extension_result"));
    EXPECT_EQ(harness.snapshot(), kept);
}

TEST_F(UnitCalls, AFullBoxOrOneWithoutAKnownMaximumIsNotExpanded) {
    setPurse(5, 0);
    const std::string kept = harness.snapshot();
    auto unknown = harness.call(who, "unit/extension/commit", {});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->errorCode(), 9007);
    EXPECT_EQ(harness.snapshot(), kept);

    writeBoxMaximum(harness.contentDir, capacity());
    auto full = harness.call(who, "unit/extension/commit", {});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->errorCode(), 9007);
    EXPECT_FALSE(full->has("v_extension_result"));
    EXPECT_EQ(harness.snapshot(), kept);
}

TEST_F(UnitCalls, MoreThanTenUnitsAtOnceAreRefusedAndChangeNothing) {
    server::store::UnitMaster master;
    master.id = 12;
    master.levelMax = 50;
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 12; ++i) ids.push_back(server::store::createUnit(*database, playerId, master, 0).id);
    Params sale, fusion{{"base_t_player_unit_id", std::to_string(ids[11])}};
    for (std::size_t i = 0; i < 11; ++i) {
        sale.emplace_back("sell_t_player_unit_id_list[" + std::to_string(i) + "]", std::to_string(ids[i]));
        fusion.emplace_back("material_t_player_unit_id_list[" + std::to_string(i) + "]", std::to_string(ids[i]));
    }
    const std::string before = harness.snapshot();
    for (const auto& [category, params] : {std::pair{"unit/sell/commit", sale}, {"unit/composite/commit", fusion}}) {
        auto answer = harness.call(who, category, params);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode(), 9007) << category;
    }
    EXPECT_EQ(harness.snapshot(), before);
}

} // namespace
