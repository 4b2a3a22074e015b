/*
 * Checks the record classes against the table schemas that describe them, mostly by walking
 * recordTables() instead of naming classes one by one. Rows from distinctRow go through
 * GenerateTemplate, which picks the class by table name, and each value is then read back through
 * the column's own field pointer. The remaining tests name single classes where the type of an
 * accessor, a copied column list or a list-valued column matters. Each test builds its own
 * registry and records, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <picojson.h>

#include <type_traits>

#include "lib/orm/GenerateTemplate.h"
#include "lib/orm/MAnnounceMain.h"
#include "lib/orm/MContentsDownload.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VMerchandiseGroupIndex.h"
#include "lib/orm/VPlayerLotteryAnimation.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "lib/orm/VPlayerUnit.h"
#include "lib/orm/VRewardMainIndex.h"
#include "lib/orm/VUnitEvolutionMainIndex.h"
#include "lib/orm/VUnitEvolutionMaterialIndex.h"
#include "RowElements.h"

namespace {

using namespace lib::orm;
using namespace orm_test;

// Both totals are pinned by hand: adding or dropping a table or a column in the registry fails the
// first test until they are changed here as well.
constexpr std::size_t TABLE_COUNT = 97;
constexpr std::size_t COLUMN_COUNT = 1035;

TEST(RecordFamily, EveryDeclaredTableHasItsClassAndTheRegistryFindsIt) {
    GenerateTemplate registry;
    std::size_t columns = 0;
    for (const RecordTable& entry : recordTables()) {
        const TableSchema& schema = entry.schema();
        columns += schema.columns.size();
        // The address is compared, not just the name, so two entries sharing one table name would
        // fail for at least one of them.
        EXPECT_EQ(registry.findTable(schema.table), &entry) << schema.table;
        EXPECT_NE(entry.make(), nullptr);
    }
    EXPECT_EQ(recordTables().size(), TABLE_COUNT);
    EXPECT_EQ(columns, COLUMN_COUNT);
    // The first and last entries pin the ends of the list, so reordering it there shows up even
    // when the totals still agree.
    EXPECT_EQ(recordTables().front().schema().table, "m_service_setting");
    EXPECT_EQ(recordTables().back().schema().table, "v_player_token");
    EXPECT_EQ(registry.findTable("v_no_such_table"), nullptr);
}

// Every column of every table: a row with one distinct value per column reads back into that
// column; one element fewer is refused, one more is ignored.
TEST(RecordFamily, EveryTableReadsItsRowColumnByColumn) {
    GenerateTemplate registry;
    for (const RecordTable& entry : recordTables()) {
        const TableSchema& schema = entry.schema();
        SCOPED_TRACE(std::string(schema.table));
        std::vector<Element> elements = distinctRow(schema);
        const auto full = row(elements);
        // The handle in full owns the unpacked objects, so it has to stay alive while the registry
        // reads them.
        std::unique_ptr<BaseOrm> record = registry.getParsedOrmDataMessagePack(schema.table, full.get());
        ASSERT_NE(record, nullptr);
        // distinctRow is deterministic, so a second unpacking gives the expected values without
        // relying on the row the reader has already been handed.
        const auto again = row(distinctRow(schema));
        for (std::size_t i = 0; i < schema.columns.size(); ++i) {
            const Column& column = schema.columns[i];
            const msgpack::object& sent = again.get().via.array.ptr[i];
            // field returns an untyped pointer into the record. The casts below are unchecked, so
            // each must name the C++ type that its ColumnType is stored as.
            void* held = column.field(*record);
            switch (column.type) {
            case ColumnType::U32: EXPECT_EQ(*static_cast<unsigned*>(held), sent.as<unsigned>()); break;
            case ColumnType::S32: EXPECT_EQ(*static_cast<int*>(held), sent.as<int>()); break;
            case ColumnType::U64:
                EXPECT_EQ(*static_cast<unsigned long long*>(held), sent.as<unsigned long long>());
                break;
            case ColumnType::S64: EXPECT_EQ(*static_cast<long long*>(held), sent.as<long long>()); break;
            // Times are sent as text, so the expected number is worked out here: 1433084400 is
            // midnight of 2015-06-01 in Japan, and column index 27 adds 28 seconds. The remainder
            // follows distinctRow, where the seconds start again at 0 for the sixtieth column.
            case ColumnType::Time: EXPECT_EQ(*static_cast<long long*>(held), 1433084400 + long((i + 1) % 60)); break;
            case ColumnType::Text: EXPECT_EQ(*static_cast<std::string*>(held), sent.as<std::string>()); break;
            // The row sends -3 or 0 for a flag, so the expected value is whether the number
            // differs from zero, not whether it equals 1.
            case ColumnType::Flag: EXPECT_EQ(*static_cast<bool*>(held), sent.as<int>() != 0); break;
            case ColumnType::U32List:
                EXPECT_EQ(*static_cast<std::vector<unsigned>*>(held), sent.as<std::vector<unsigned>>());
                break;
            }
        }
        elements.push_back(integer(99));
        EXPECT_NE(registry.getParsedOrmDataMessagePack(schema.table, row(elements).get()), nullptr);
        // The first pop takes off the surplus 99 and the second the last real column, which leaves
        // the row one element short.
        elements.pop_back();
        elements.pop_back();
        EXPECT_THROW(registry.getParsedOrmDataMessagePack(schema.table, row(elements).get()), msgpack::type_error);
    }
}

TEST(RecordFamily, UnknownTableMakesNothing) {
    GenerateTemplate registry;
    // A null result, not an exception, reports an unknown name, so callers have to test the
    // pointer before using it.
    EXPECT_EQ(registry.getParsedOrmDataMessagePack("m_nothing", row({integer(1)}).get()), nullptr);
    EXPECT_EQ(registry.getParsedOrmData("m_nothing", {}), nullptr);
}

TEST(RecordFamily, MultiplayerUnitsCopyThePlayerUnitColumns) {
    const TableSchema& unit = VPlayerUnit::schema();
    const TableSchema& multi = VPlayerMultiplayUnit::schema();
    // Both sizes are asserted before the loop because it uses one index for the two column lists.
    ASSERT_EQ(multi.columns.size(), 29u);
    ASSERT_EQ(unit.columns.size(), multi.columns.size());
    for (std::size_t i = 0; i < unit.columns.size(); ++i) {
        EXPECT_EQ(unit.columns[i].name, multi.columns[i].name);
        EXPECT_EQ(unit.columns[i].type, multi.columns[i].type);
    }
    EXPECT_TRUE(multi.hasSaveForm);
    EXPECT_EQ(multi.table, "v_player_multiplay_unit");
}

// Accessor names follow the column's type, not its name.
TEST(RecordFamily, AccessorsGoByType) {
    // These checks run at compile time: decltype never evaluates its operand, so no record is
    // built. A bool column has an accessor without the get prefix, while a flag held as int or
    // unsigned keeps it.
    static_assert(std::is_same_v<decltype(MContentsDownload().enableFlag()), bool>);
    static_assert(std::is_same_v<decltype(MAnnounceMain().getEnableFlag()), int>);
    static_assert(std::is_same_v<decltype(MServiceSetting().getIsReview()), int>);
    static_assert(std::is_same_v<decltype(VPlayerLotteryAnimation().getIsRunaway()), unsigned>);
    static_assert(std::is_same_v<decltype(VPlayerUnit().isNew()), bool>);
    static_assert(std::is_same_v<decltype(VPlayerUnit().isFavorite()), bool>);
    static_assert(!std::is_final_v<VPlayerUnit> && !std::is_final_v<MServiceSetting>);
    VPlayerUnit unit;
    unit.setIsNew(true);
    // A value of 2^40 has its low 32 bits all zero, so a setter or field that cut it to 32 bits
    // would read back 0.
    unit.setTPlayerMainId(1LL << 40);
    EXPECT_TRUE(unit.isNew());
    EXPECT_EQ(unit.getTPlayerMainId(), 1LL << 40);
}

// The index views: [id, list of ids], with accessors named for their parts and no JSON form.
TEST(RecordFamily, IndexViewsReadAnIdAndAList) {
    // The list is unsorted and repeats 3, so sorting it or dropping duplicates on the way in would
    // be noticed.
    const auto sample = row({integer(7), list({integer(3), integer(1), integer(3)})});
    VUnitEvolutionMainIndex evolution;
    EXPECT_TRUE(evolution.changeDataMessagePack(sample.get()));
    EXPECT_EQ(evolution.getMUnitMainId(), 7u);
    EXPECT_EQ(evolution.getMUnitEvolutionMainIdList(), (std::vector<unsigned>{3, 1, 3}));
    VUnitEvolutionMaterialIndex material;
    material.changeDataMessagePack(sample.get());
    EXPECT_EQ(material.getMaterialGroupId(), 7u);
    EXPECT_EQ(material.getMUnitEvolutionMaterialIdList().size(), 3u);
    VRewardMainIndex reward;
    reward.changeDataMessagePack(sample.get());
    EXPECT_EQ(reward.getRewardGroupId(), 7u);
    EXPECT_EQ(reward.getMRewardMainIdList(), (std::vector<unsigned>{3, 1, 3}));

    VMerchandiseGroupIndex merchandise;
    merchandise.changeDataMessagePack(sample.get());
    // The record already holds 7 and three ids from the sample, so this shows that an empty list
    // replaces the old one instead of being appended to it.
    EXPECT_TRUE(merchandise.changeDataMessagePack(row({integer(8), list({})}).get()));
    EXPECT_EQ(merchandise.getMMerchandiseMainId(), 8u);
    EXPECT_TRUE(merchandise.getMMerchandiseGroupItemIdList().empty());
    EXPECT_THROW(merchandise.changeDataMessagePack(row({integer(7), integer(5)}).get()), msgpack::type_error);
    // Inside a list -1 is refused, unlike in a plain U32 column, where the row reader takes it as
    // 4294967295.
    EXPECT_THROW(merchandise.changeDataMessagePack(row({integer(7), list({integer(-1)})}).get()), msgpack::type_error);
    EXPECT_EQ(VMerchandiseGroupIndex(merchandise).getMMerchandiseGroupItemIdList(),
              merchandise.getMMerchandiseGroupItemIdList());

    VMerchandiseGroupIndex fromJson;
    // An empty JSON object counts as success and leaves the id at its default of 0.
    EXPECT_TRUE(fromJson.changeDataJson({}));
    EXPECT_EQ(fromJson.getMMerchandiseMainId(), 0u);
    EXPECT_FALSE(VRewardMainIndex::schema().hasJsonForm);
}

} // namespace
