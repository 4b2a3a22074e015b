/*
 * Covers the form in which records are saved, reached through msgpack::pack and convert, as
 * opposed to the server's row form read by changeDataMessagePack. Records are filled from a row or
 * by setters, saved, loaded and compared, often by saving a second time and comparing bytes, which
 * covers all packed columns at once. The two forms are not interchangeable: flags, times and large
 * unsigned values are written differently.
 */
#include <gtest/gtest.h>

#include "lib/orm/MStageMain.h"
#include "lib/orm/TPlayerDeck.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "lib/orm/VPlayerUnit.h"
#include "lib/orm/VStagePlayerEnemy.h"
#include "RowElements.h"

namespace {

using namespace lib::orm;
using namespace orm_test;

template <class Record>
std::string saved(const Record& record) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    return std::string(buffer.data(), buffer.size());
}

// Loads the bytes into a fresh record and saves that again; equal bytes mean that nothing packed
// was lost or altered. Record may be another class than the one that wrote them, if its columns
// match.
template <class Record>
std::string savedAgain(const std::string& bytes) {
    Record back;
    unpacked(bytes).get().convert(back);
    return saved(back);
}

// Row -> record -> save form -> record: nothing changes, although the two forms disagree on flags,
// times and unsigned values from 2^31 up.
TEST(RecordSaveForm, PlayerUnitsSurviveTheSaveFormUnchanged) {
    std::vector<Element> elements = distinctRow(VPlayerUnit::schema());
    // 3000000000 - 4294967296 = -1294967296: the row form carries the value as a signed 32-bit
    // number.
    elements[0] = integer(-1294967296); // 3000000000 as the server sends it
    VPlayerUnit unit;
    unit.changeDataMessagePack(row(elements).get());
    ASSERT_EQ(unit.getTPlayerUnitId(), 3000000000u);

    const std::string bytes = saved(unit);
    const auto form = unpacked(bytes);
    ASSERT_EQ(form.get().via.array.size, 29u);
    // The save form writes 3000000000 as the positive number it is, flags as booleans and times as
    // plain seconds.
    EXPECT_EQ(form.get().via.array.ptr[0].type, msgpack::type::POSITIVE_INTEGER);
    EXPECT_EQ(form.get().via.array.ptr[21].type, msgpack::type::BOOLEAN);
    EXPECT_EQ(form.get().via.array.ptr[27].as<long long>(), unit.getUpdatedAt());

    VPlayerUnit back;
    form.get().convert(back);
    EXPECT_EQ(back.getTPlayerUnitId(), 3000000000u);
    EXPECT_EQ(back.isFavorite(), unit.isFavorite());
    EXPECT_EQ(back.getCreatedAt(), unit.getCreatedAt());
    EXPECT_EQ(savedAgain<VPlayerUnit>(bytes), bytes);
    // The multiplay record has the same columns in the same order, so it reads and rewrites a
    // player unit's bytes without a change.
    EXPECT_EQ(savedAgain<VPlayerMultiplayUnit>(bytes), bytes);

    // The server's row, with integer flags and text times, is no save form.
    VPlayerUnit refused;
    // The same columns as integers and texts must throw, so a row passed to the wrong reader fails
    // instead of giving odd values.
    EXPECT_THROW(row(distinctRow(VPlayerUnit::schema())).get().convert(refused), msgpack::type_error);
}

TEST(RecordSaveForm, AShortArrayLeavesTheLaterColumnsAndNegativesAreRefused) {
    TPlayerDeck deck;
    // Two later columns get values other than the default, to show that a short array leaves them
    // as they are and does not reset them.
    deck.setUpdatedAt(77);
    deck.setTPlayerUnitId3(9);
    // Three elements fill the first three columns and loading stops there without an error,
    // whereas the row reader refuses an array that is too short.
    row({integer(1), integer(2), integer(3)}).get().convert(deck);
    EXPECT_EQ(deck.getTPlayerDeckId(), 1u);
    EXPECT_EQ(deck.getTPlayerMainId(), 2);
    EXPECT_EQ(deck.getDeckId(), 3u);
    EXPECT_EQ(deck.getTPlayerUnitId3(), 9u);
    EXPECT_EQ(deck.getUpdatedAt(), 77);

    EXPECT_THROW(row({integer(-1)}).get().convert(deck), msgpack::type_error);
    EXPECT_THROW(unpacked(packed(integer(1))).get().convert(deck), msgpack::type_error);
    VStagePlayerEnemy enemy;
    // The largest 32-bit value is accepted as a positive number here, though a row could not carry
    // it that way.
    row({positive(4294967295ULL)}).get().convert(enemy);
    EXPECT_EQ(saved(enemy), savedAgain<VStagePlayerEnemy>(saved(enemy)));
}

} // namespace

namespace {

// Texts of the save form are raw as earlier save files hold them: 32 to 255 bytes take raw 16, never str 8.
TEST(RecordSaveForm, TextsPackAsRawOfEverySize) {
    // Up to 31 bytes the header byte holds the length itself, 0xa0 plus the size, so 5 gives 0xa5
    // and 31 gives 0xbf. From 32 bytes on it is 0xda with a two-byte length, and 70000 exceeds
    // 65535, so it needs 0xdb with four.
    for (const auto& [size, header] : std::vector<std::pair<std::size_t, unsigned char>>{
             {5, 0xa5}, {31, 0xbf}, {32, 0xda}, {255, 0xda}, {70000, 0xdb}}) {
        lib::orm::MStageMain stage;
        stage.setName(std::string(size, 'n'));
        const std::string bytes = saved(stage);
        const std::size_t at = bytes.find(std::string(size, 'n'));
        ASSERT_NE(at, std::string::npos);
        // The length bytes stand between the header and the text, so for 32 characters the header
        // lies three bytes before the text and for 5 directly before it.
        const std::size_t lengthBytes = header == 0xda ? 2 : header == 0xdb ? 4 : 0;
        EXPECT_EQ(static_cast<unsigned char>(bytes[at - 1 - lengthBytes]), header) << size;
        lib::orm::MStageMain back;
        // The header check alone would miss a wrong length, so the text is also loaded back and
        // compared.
        unpacked(bytes).get().convert(back);
        EXPECT_EQ(back.getName(), stage.getName());
    }
}

} // namespace
