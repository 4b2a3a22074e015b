#include "reversi/console/BoardHelpers.h"
#include "reversi/console/BookFixtures.h"
#include "reversi/console/com/BookManager.h"

#include "engine/core/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace reversi::console {
namespace {

using namespace testing;
using com::BookManager;

// An empty answer stands for the board's whole list of legal moves.
struct Case {
    const char* book;
    std::vector<std::string> played;
    std::vector<std::string> answer;
    size_t draws;
};

TEST(BookManager, FollowsTheGameThroughEverySymmetry) {
    const Case cases[] = {
        {"single-line.book", {"f5"}, {"d6"}, 1},   {"single-line.book", {"c4"}, {"e3"}, 1}, // two quarter turns
        {"single-line.book", {"e6"}, {"f4"}, 1},                                            // mirrored
        {"single-line.book", {"d3"}, {"c5"}, 1}, // a quarter turn and mirrored
        {"single-line.book", {}, {}, 0},           {"single-line.book", {"f5", "d6"}, {}, 0}, // the line ends here
        {"single-line.book", {"f5", "f6"}, {}, 0},                                            // the game left the book
        {"no-such.book", {"f5"}, {}, 0},
    };
    for (const Case& c : cases) {
        Board game;
        ASSERT_TRUE(game.Init());
        Play(game, c.played);
        ScriptedRandom random;
        const BookManager book(BookFixture(c.book), random);
        const auto expected = c.answer.empty() ? Texts(game.GetMovableList()) : c.answer;
        EXPECT_EQ(Texts(book.Find(game)), expected) << c.book << " after " << c.played.size() << " moves";
        EXPECT_EQ(random.pops, c.draws);
    }
}

TEST(BookManager, DrawsOneOfTheContinuationsInFileOrder) {
    // The three lines (with CR LF endings) share f5, whose children are d6, f6 and f4 in that order.
    const struct {
        int32_t draw;
        const char* answer;
    } cases[] = {{0, "d6"}, {1, "f6"}, {2, "f4"}, {4, "f6"}, {2147483647, "f6"}};
    for (const auto& c : cases) {
        Board game;
        ASSERT_TRUE(game.Init());
        Play(game, {"f5"});
        ScriptedRandom random({c.draw});
        const BookManager book(BookFixture("three-ways.book"), random);
        EXPECT_EQ(Texts(book.Find(game)), std::vector<std::string>{c.answer}) << c.draw;
    }
}

TEST(BookManager, AnAnswerThatIsNotLegalGivesAllMovesAndKeepsItsDraw) {
    Board game;
    ASSERT_TRUE(game.Init());
    Play(game, {"f5"});
    ScriptedRandom random;
    const BookManager book(BookFixture("damaged.book"), random);
    testing_support::LogCapture log;
    EXPECT_EQ(Texts(book.Find(game)), Texts(game.GetMovableList()));
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_TRUE(log.contains("a1"));
    EXPECT_EQ(game.GetMovableList().size(), 3u);
    EXPECT_EQ(random.pops, 1u);
}

TEST(BookManager, LinesAddedInCodeShareTheirPrefixes) {
    ScriptedRandom random({1});
    BookManager book(BookFixture("no-such.book"), random);
    book.Add({Point(std::string("f5")), Point(std::string("d6"))});
    book.Add({Point(std::string("f5")), Point(std::string("f4"))});
    Board game;
    ASSERT_TRUE(game.Init());
    Play(game, {"e6"}); // the book's f4 (drawn second) comes back mirrored and turned as d6
    EXPECT_EQ(Texts(book.Find(game)), (std::vector<std::string>{"d6"}));
}

TEST(BookManager, AMissingBookIsReportedOnce) {
    const int before = engine::log::missingCount();
    for (int read = 0; read < 3; ++read) BookManager book(BookFixture("also-missing.book"));
    EXPECT_LE(engine::log::missingCount() - before, 1);
}

} // namespace
} // namespace reversi::console
