/*
 * Pins how single values travel between the outside forms and a record: time texts, MessagePack
 * row elements, JSON objects and the packed row a record writes itself. The row tests start from a
 * valid distinctRow and replace one element, so a refusal can be put down to that element. Time
 * zone changes affect the whole process and are undone when the guard object goes out of scope.
 */
#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "lib/orm/GenerateTemplate.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/TPlayerArea.h"
#include "lib/orm/Util.h"
#include "lib/orm/VPlayerUnit.h"
#include "lib/orm/VRewardMainIndex.h"
#include "RowElements.h"

namespace {

using namespace lib::orm;
using namespace orm_test;

// Runs a test body under another process time zone and restores the old one.
class TimeZone {
public:
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // that getenv returned.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library takes up the new TZ value here; changing the environment alone need not
        // reach its time functions.
        tzset();
    }
    ~TimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ was not set at all, which the destructor restores by unsetting it; a TZ set
    // to an empty string is kept apart from that.
    std::optional<std::string> old_;
};

struct TimeCase {
    const char* text;
    long long seconds;
};

TEST(RecordTime, JapanTextGivesUtcSecondsWhateverTheProcessZone) {
    // Japan is taken as a fixed nine hours ahead of UTC, even for 1850. Parsing stops at the first
    // part that does not fit: after "2015-06-01T" the time stays at midnight. For "2015-13-01"
    // only the year is taken, and month and day stay zero, which gives 31 December 2014. With
    // nothing readable the year stays at 1900, which gives 31 December 1899.
    const TimeCase cases[] = {
        {"2015-06-01 00:00:00", 1433084400},
        {"2000-01-01 00:00:00", 946652400},
        {"1969-12-31 23:59:59", -32401},
        {"1850-03-01 09:00:00", -3781728000},
        {"2100-02-28 23:59:59", 4107509999},
        {"2016-02-29 12:34:56", 1456716896},
        {"2015-06-01", 1433084400},
        {"2015-06-01 10:00", 1433084400 + 36000},
        {"2015-06-01T10:00:00", 1433084400},
        {"2015-13-01 00:00:00", 1419951600},
        {"", -2209107600},
        {"garbage", -2209107600},
    };
    // The same results are expected in all three zones, so a conversion that leaned on the
    // process's local time would fail in at least two of them.
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        TimeZone scoped(zone);
        for (const TimeCase& c : cases) EXPECT_EQ(Util::getTimestampFromFormatString(c.text), c.seconds) << c.text;
    }
}

// One element of a representative table replaced in an otherwise valid row.
struct ElementCase {
    const char* column;
    Element element;
    std::optional<long long> stored; // nothing: the row is refused
};

// Brings every column type to one signed number so that a case table can hold plain values. Texts
// and lists are represented by their size, not their content, and an unsigned 64-bit value from
// 2^63 up comes out negative.
long long heldValue(BaseOrm& record, const Column& column) {
    void* held = column.field(record);
    switch (column.type) {
    case ColumnType::U32: return *static_cast<unsigned*>(held);
    case ColumnType::S32: return *static_cast<int*>(held);
    case ColumnType::U64: return static_cast<long long>(*static_cast<unsigned long long*>(held));
    case ColumnType::S64:
    case ColumnType::Time: return *static_cast<long long*>(held);
    case ColumnType::Flag: return *static_cast<bool*>(held);
    case ColumnType::Text: return static_cast<long long>(static_cast<std::string*>(held)->size());
    case ColumnType::U32List: return static_cast<long long>(static_cast<std::vector<unsigned>*>(held)->size());
    }
    // Reached only with a type outside the enumerators handled above.
    return 0;
}

void checkElements(const TableSchema& schema, const std::vector<ElementCase>& cases) {
    GenerateTemplate registry;
    for (const ElementCase& c : cases) {
        std::vector<Element> elements = distinctRow(schema);
        // The search below has no end check, so the case must name a column that the schema really
        // has.
        std::size_t at = 0;
        while (schema.columns[at].name != c.column) ++at;
        elements[at] = c.element;
        // The position of the case in the vector is added because many cases share a column name.
        SCOPED_TRACE(testing::Message() << c.column << ", case " << (&c - cases.data()));
        // An empty stored value means that the reader must throw; a stored 0 is an accepted value,
        // hence the test on the optional and not on the number.
        if (!c.stored) {
            EXPECT_THROW(registry.getParsedOrmDataMessagePack(schema.table, row(elements).get()), msgpack::type_error);
            continue;
        }
        auto record = registry.getParsedOrmDataMessagePack(schema.table, row(elements).get());
        EXPECT_EQ(heldValue(*record, schema.columns[at]), *c.stored);
    }
}

// A U32 column takes its element as a signed 32-bit number and keeps the bits: -1 becomes
// 4294967295 and -2147483648 becomes 2147483648, while the positive number 2147483648 is out of
// range and refused. Flags follow the same integer range and then test for nonzero, so MessagePack
// booleans are refused. Times are accepted as text or binary, not as numbers.
TEST(RecordRow, ElementsAreTakenOrRefusedByColumnType) {
    // v_player_unit: u32, s64, s32, flag and time columns.
    checkElements(VPlayerUnit::schema(),
                  {
                      {"m_unit_main_id", integer(-1), 4294967295LL},
                      {"m_unit_main_id", integer(2147483647), 2147483647LL},
                      {"m_unit_main_id", integer(-2147483648LL), 2147483648LL},
                      {"m_unit_main_id", positive(2147483648ULL), std::nullopt},
                      {"m_unit_main_id", positive(4294967295ULL), std::nullopt},
                      {"m_unit_main_id", text("12"), std::nullopt},
                      {"m_unit_main_id", real(1.5), std::nullopt},
                      {"m_unit_main_id", nil(), std::nullopt},
                      {"skill_level", integer(-2147483648LL), -2147483648LL},
                      {"skill_level", integer(-2147483649LL), std::nullopt},
                      {"skill_level", boolean(true), std::nullopt},
                      {"t_player_main_id", integer(-5), -5},
                      {"t_player_main_id", positive(9223372036854775807ULL), 9223372036854775807LL},
                      {"t_player_main_id", positive(9223372036854775808ULL), std::nullopt},
                      {"is_new", integer(0), 0},
                      {"is_new", integer(1), 1},
                      {"is_new", integer(-3), 1},
                      {"is_new", boolean(true), std::nullopt},
                      {"is_new", boolean(false), std::nullopt},
                      {"is_new", positive(2147483648ULL), std::nullopt},
                      {"updated_at", text("2000-01-01 00:00:00"), 946652400},
                      {"updated_at", bytes("2000-01-01 00:00:00"), 946652400},
                      {"updated_at", integer(946652400), std::nullopt},
                      {"updated_at", nil(), std::nullopt},
                  });
    // m_const_main: text columns; t_player_area: unsigned 64-bit bit sets.
    checkElements(MConstMain::schema(), {
                                            {"const_key", text("abc"), 3},
                                            {"const_key", bytes(std::string("a\0b", 3)), 3},
                                            {"const_key", extension(), std::nullopt},
                                            {"const_key", integer(3), std::nullopt},
                                            {"const_key", nil(), std::nullopt},
                                        });
    // The same rule in 64 bits: -1 fills every bit and heldValue shows it as -1 again, while a
    // positive 2^63 does not fit the signed range and is refused.
    checkElements(TPlayerArea::schema(), {
                                             {"cleared_m_stage_main_id", integer(-1), -1},
                                             {"cleared_m_stage_main_id", integer(0b111), 0b111},
                                             {"cleared_m_stage_main_id", positive(1ULL << 63), std::nullopt},
                                             {"cleared_m_stage_main_id", real(7.5), std::nullopt},
                                         });
    // List items are read as true unsigned numbers, so 4294967295 is taken here although a plain
    // U32 column refuses it, and 4294967296 is refused. The accepted results, 1 and 0, are list
    // sizes.
    checkElements(VRewardMainIndex::schema(),
                  {
                      {"m_reward_main_id_list", list({positive(4294967295ULL)}), 1},
                      {"m_reward_main_id_list", list({}), 0},
                      {"m_reward_main_id_list", list({positive(4294967296ULL)}), std::nullopt},
                      {"m_reward_main_id_list", list({nil()}), std::nullopt},
                      {"reward_group_id", list({}), std::nullopt},
                  });
}

TEST(RecordRow, ARowThatIsNoArrayIsRefusedAndAFailureKeepsEarlierColumns) {
    VPlayerUnit unit;
    EXPECT_THROW(unit.changeDataMessagePack(unpacked(packed(integer(1))).get()), msgpack::type_error);
    std::vector<Element> elements = distinctRow(VPlayerUnit::schema());
    // The columns are read in order and written as they are read, so a nil at index 3 stops the
    // reader after three fields have been filled. There is no rollback: a caller that catches the
    // error holds a partly changed record.
    elements[3] = nil();
    EXPECT_THROW(unit.changeDataMessagePack(row(elements).get()), msgpack::type_error);
    // distinctRow gives a U32 column at index i the value (i + 1) * 1000 + 7, so index 0 holds
    // 1007 and index 2 holds 3007. The cost was never reached and keeps its default.
    EXPECT_EQ(unit.getTPlayerUnitId(), 1007u);
    EXPECT_EQ(unit.getMUnitMainId(), 3007u);
    EXPECT_EQ(unit.getCost(), 0u);
}

TEST(RecordJson, ObjectFillsColumnsByNameAndLeavesOthersAlone) {
    picojson::value parsed;
    // Numbers with a fraction or an exponent pass through a double: 9007199254740993.0 is 2^53 +
    // 1, which a double cannot hold, so 9007199254740992 arrives. -2.9 is cut towards zero to -2,
    // 1e12 and 1e30 stop at the largest value of their column, and -1 in an unsigned column wraps
    // to 4294967295. The text given for level does not fit a number column, which keeps its
    // default 0.
    const std::string error = picojson::parse(parsed, R"({
        "t_player_unit_id": 4294967295, "t_player_main_id": 9007199254740993.0, "skill_level": -2.9, "rarity": 1e12,
        "is_new": 2, "is_favorite": 0, "exp": 1e30, "level": "high", "updated_at": "2015-06-01 00:00:00",
        "m_unit_ability_id_4": -1
    })");
    ASSERT_TRUE(error.empty()) << error;
    GenerateTemplate registry;
    auto record = registry.getParsedOrmData("v_player_unit", parsed.get<picojson::object>());
    // The cast to a reference throws if the registry made a record of another class, so the lines
    // below never read through a wrong type.
    auto& unit = dynamic_cast<VPlayerUnit&>(*record);
    EXPECT_EQ(unit.getTPlayerUnitId(), 4294967295u);
    EXPECT_EQ(unit.getTPlayerMainId(), 9007199254740992LL);
    EXPECT_EQ(unit.getSkillLevel(), -2);
    EXPECT_EQ(unit.getRarity(), 4294967295u); // clamped rather than undefined
    EXPECT_TRUE(unit.isNew());
    EXPECT_FALSE(unit.isFavorite());
    EXPECT_EQ(unit.getExp(), 9223372036854775807LL);
    EXPECT_EQ(unit.getLevel(), 0u);
    EXPECT_EQ(unit.getUpdatedAt(), 1433084400);
    EXPECT_EQ(unit.getMUnitAbilityId4(), 4294967295u);

    MConstMain constant;
    picojson::object object{{"const_key", picojson::value("signature")}, {"const_int_value", picojson::value(1.0)}};
    EXPECT_TRUE(constant.changeDataJson(object));
    EXPECT_EQ(constant.getConstKey(), "signature");
    EXPECT_EQ(constant.getConstIntValue(), 1);
}

// The packed row writes flags as booleans and times in the device's zone, so the row reader refuses
// it: nothing may use it to make rows.
TEST(RecordPack, CreateMessagePackWritesBooleansAndLocalTimes) {
    // The zone is fixed because the packed times depend on it; in UTC the text for 1433084400 is
    // 2015-05-31 15:00:00, nine hours behind the Japanese one.
    TimeZone scoped("UTC");
    VPlayerUnit unit;
    unit.setTPlayerUnitId(4000000000u);
    unit.setIsNew(true);
    unit.setUpdatedAt(1433084400);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    unit.createMessagePack(&data, &size);
    // createMessagePack hands over an array that the caller must free with delete[], so it is put
    // under an owner at once, before an assertion can leave the test.
    const std::unique_ptr<unsigned char[]> owned(data);
    const auto handle = msgpack::unpack(reinterpret_cast<const char*>(data), size);
    const msgpack::object_array& array = handle.get().via.array;
    // Asserted first, because the lines below index up to element 27.
    ASSERT_EQ(array.size, 29u);
    EXPECT_EQ(array.ptr[0].as<unsigned>(), 4000000000u);
    EXPECT_EQ(array.ptr[22].type, msgpack::type::BOOLEAN);
    EXPECT_EQ(array.ptr[27].as<std::string>(), "2015-05-31 15:00:00");
    // The first element alone is enough for a refusal: 4000000000 is packed as a positive number
    // above 2147483647, which a U32 column does not take from a row.
    EXPECT_THROW(VPlayerUnit().changeDataMessagePack(handle.get()), msgpack::type_error);

    VRewardMainIndex index;
    index.setRewardGroupId(3);
    index.setMRewardMainIdList({5, 6});
    // data and size can be used again because owned already holds the first array; the second gets
    // its own owner on the next line.
    index.createMessagePack(&data, &size);
    const std::unique_ptr<unsigned char[]> indexBytes(data);
    VRewardMainIndex back;
    // With no flags, no times and only small numbers, the packed form and the row form agree, so
    // this record can be read back. The temporary handle lives until the call returns.
    back.changeDataMessagePack(msgpack::unpack(reinterpret_cast<const char*>(data), size).get());
    EXPECT_EQ(back.getRewardGroupId(), 3u);
    EXPECT_EQ(back.getMRewardMainIdList(), (std::vector<unsigned>{5, 6}));
}

} // namespace
