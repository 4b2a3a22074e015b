// A log of the random player plays back the same actions: each line reads back as the action that wrote it.
#include <gtest/gtest.h>

#include "MonkeyAction.h"

namespace {

using monkey::MonkeyAction;
using E_Kind = MonkeyAction::E_Kind;

TEST(MonkeyActionTest, EveryKindReadsBackFromItsLine) {
    // Fields that a kind has no use for keep their defaults here, so the comparisons below also
    // catch a parse that fills them in by mistake. The typed text holds a # with no space before
    // it, which must not be taken for the start of an aim.
    const MonkeyAction actions[] = {
        {.kind = E_Kind::Tap, .from = {320.5f, 12}, .aim = "Button \"btn_ok\""},
        {.kind = E_Kind::Drag, .from = {1, 2}, .to = {639, 959}},
        {.kind = E_Kind::Hold, .from = {40, 50}, .frames = 90},
        {.kind = E_Kind::Back},
        {.kind = E_Kind::Wait, .frames = 7},
        {.kind = E_Kind::Type, .text = "aé\xF0\x9F\x90\x89#!"},
        {.kind = E_Kind::Away, .frames = 600},
    };
    for (const MonkeyAction& action : actions) {
        const std::string line = "@1234 " + action.toLine();
        const auto read = MonkeyAction::parse(line);
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(read->kind, action.kind) << line;
        EXPECT_EQ(read->from, action.from) << line;
        EXPECT_EQ(read->to, action.to) << line;
        EXPECT_EQ(read->frames, action.frames) << line;
        EXPECT_EQ(read->text, action.text) << line;
    }
}

TEST(MonkeyActionTest, NotesAndBrokenLinesAreNoActions) {
    // "tap 3" lacks its second coordinate, "hold 1 2" its frames, and "@5" is a frame mark with no
    // action behind it.
    for (const char* line : {"# seed 3", "@10 # weather: calm", "", "tap 3", "fly 1 2", "hold 1 2", "@5"})
        EXPECT_FALSE(MonkeyAction::parse(line)) << line;
}

} // namespace
