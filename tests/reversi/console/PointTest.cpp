/*
 * Checks board coordinates from their text and MessagePack forms up to the symmetries that relate
 * a game to the opening book. Points count columns and rows from 1 to 8, which leaves 0 and 9 for
 * the wall ring around the board. A Board supplies the geometry for the index and rotation tests,
 * and they use it without calling Init. PointCoordinateTransfar is built from the first move, and
 * its ToBook and FromBook must undo one another.
 */
#include "reversi/console/board/Board.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/console/board/cell/PointCoordinateTransfar.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <stdexcept>
#include <string>

namespace reversi::console {
namespace {

using board::Board;
using board::cell::Point;
using board::cell::PointCoordinateTransfar;

TEST(Point, TextFormRoundTrips) {
    // The letter gives x and the digit gives y, so f5 is x 6 and y 5.
    const struct {
        const char* text;
        int x, y;
    } cases[] = {{"a1", 1, 1}, {"h8", 8, 8}, {"f5", 6, 5}, {"c4", 3, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(Point(std::string(c.text)), Point(c.x, c.y)) << c.text;
        EXPECT_EQ(static_cast<std::string>(Point(c.x, c.y)), c.text);
    }
    EXPECT_EQ(Point(std::string("f5e6d")), Point(6, 5)) << "characters after the second are ignored";
    EXPECT_TRUE(Point().HasEmpty());
    // One zero coordinate is not enough to make a point empty.
    EXPECT_FALSE(Point(0, 1).HasEmpty());
}

TEST(Point, ShortTextThrowsWithItsMessage) {
    for (const char* text : {"", "a"}) {
        try {
            // Braces make this a variable; with parentheses the line would declare a function and
            // nothing would be parsed.
            Point parsed{std::string(text)};
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "The argument must be Reversi style coordinates");
        }
    }
}

TEST(Point, MessagePackArrayRoundTripsAndShortArraysLeaveFields) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, Point(6, 5));
    Point read;
    // The handle returned by unpack owns the decoded data and lives to the end of this statement,
    // so the conversion has to happen within it.
    msgpack::unpack(buffer.data(), buffer.size()).get().convert(read);
    EXPECT_EQ(read, Point(6, 5));

    msgpack::sbuffer shortBuffer;
    // A single element fills x and leaves y alone, so (1, 7) becomes (5, 7).
    msgpack::pack(shortBuffer, std::vector<int>{5});
    Point partial(1, 7);
    msgpack::unpack(shortBuffer.data(), shortBuffer.size()).get().convert(partial);
    EXPECT_EQ(partial, Point(5, 7));

    msgpack::sbuffer notArray;
    msgpack::pack(notArray, 3);
    EXPECT_THROW(msgpack::unpack(notArray.data(), notArray.size()).get().convert(partial), msgpack::type_error);
}

TEST(Point, DirectionsStepByTheirBitAndAnythingElseStaysPut) {
    // Bit 1 steps towards row 1, and doubling the bit turns the step by an eighth, next through
    // column a's side. 3 joins two bits and 256 lies past the eighth direction, so both leave the
    // point where it was.
    const Point from(4, 4);
    const struct {
        int bit, x, y;
    } cases[] = {{1, 4, 3},  {2, 3, 3},   {4, 3, 4}, {8, 3, 5}, {16, 4, 5}, {32, 5, 5},
                 {64, 5, 4}, {128, 5, 3}, {3, 4, 4}, {0, 4, 4}, {256, 4, 4}};
    for (const auto& c : cases) EXPECT_EQ(Board::GetPointFromDirection(from, c.bit), Point(c.x, c.y)) << c.bit;
    EXPECT_EQ(Board::GetPointFromDirection(Point(1, 1), 1), Point(1, 0)) << "off the board onto the wall ring";
}

TEST(Point, LinearIndexOnTheBorderedGrid) {
    Board game;
    // The grid is ten wide with its walls, so (1, 1) lands on 10 + 1 = 11.
    EXPECT_EQ(game.GetIndexFromPoint(Point(1, 1)), 11u);
    EXPECT_EQ(game.GetPointFromIndex(11), Point(1, 1));
    for (unsigned index = 0; index < 100; ++index)
        EXPECT_EQ(game.GetIndexFromPoint(game.GetPointFromIndex(index)), index);
}

TEST(PointCoordinateTransfar, RotationsOnTheSquare) {
    Board game;
    const PointCoordinateTransfar identity(Point(6, 5), game);
    const Point corner(1, 1);
    EXPECT_EQ(identity.Rotate(corner, 1, game), Point(1, 8));
    EXPECT_EQ(identity.Rotate(corner, 2, game), Point(8, 8));
    const Point p(2, 7);
    // Turns count modulo 4: one turn back equals three forward, and four change nothing.
    EXPECT_EQ(identity.Rotate(p, -1, game), identity.Rotate(p, 3, game));
    EXPECT_EQ(identity.Rotate(p, 4, game), p);
    EXPECT_EQ(identity.Rotate(p, 0, game), p);
}

TEST(PointCoordinateTransfar, EveryOpeningMapsOntoF5AndBack) {
    Board game;
    // c4 is (3, 4), and a half turn gives (9 - 3, 9 - 4) = (6, 5), which is f5. a1 is no opening
    // move and gets the identity.
    const struct {
        const char* first;
        int rotation;
        bool mirror;
    } cases[] = {{"f5", 0, false}, {"d3", 1, true}, {"c4", 2, false}, {"e6", 3, true}, {"a1", 0, false}};
    for (const auto& c : cases) {
        const Point first{std::string(c.first)};
        const PointCoordinateTransfar symmetry(first, game);
        EXPECT_EQ(symmetry.GetRotation(), c.rotation) << c.first;
        EXPECT_EQ(symmetry.HasMirror(), c.mirror) << c.first;
        // a1 is left out here, since no turn or mirroring brings a corner onto f5.
        if (c.rotation || c.mirror || first == Point(6, 5)) {
            EXPECT_EQ(symmetry.ToBook(first, game), Point(6, 5));
        }
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                EXPECT_EQ(symmetry.FromBook(symmetry.ToBook({x, y}, game), game), Point(x, y));
            }
        }
    }
}

} // namespace
} // namespace reversi::console
