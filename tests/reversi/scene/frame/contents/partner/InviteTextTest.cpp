// The invitation text: the first conversion takes the player id, "%%" is one percent sign, the server's
// text is never a format, and the cut keeps whole characters.
#include "reversi/scene/frame/contents/partner/InviteText.h"

#include <gtest/gtest.h>

namespace reversi::scene::frame::contents::partners {
namespace {

constexpr int64_t ID = 100000042;

TEST(InviteTextTest, TheFirstConversionTakesTheIdAndTheRestStaysAsWritten) {
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"My id: %d!", "My id: 100000042!"},
        {"id %lld", "id 100000042"},
        {"id %s", "id 100000042"},
        {"100%% sure: %d", "100% sure: 100000042"},
        {"%d then %d and %s", "100000042 then %d and %s"},
        {"no place here", "no place here"},
        {"50%! then %d", "50%! then 100000042"},
        {"ends with %", "ends with %"},
        {"%n%n%n", "100000042%n%n"},
        {"", ""},
    };
    for (const auto& one : cases) EXPECT_EQ(FillInviteText(one.pattern, ID), one.expected) << one.pattern;
}

TEST(InviteTextTest, TheCutKeepsWholeCharacters) {
    // 341 three-byte characters make 1023 bytes: nothing is cut; one more ASCII byte before them shifts the
    // last character across the limit, and it goes whole.
    std::string kana;
    for (int i = 0; i < 341; ++i) kana += "あ";
    EXPECT_EQ(FillInviteText(kana, ID), kana);
    const std::string shifted = FillInviteText("x" + kana, ID);
    EXPECT_EQ(shifted.size(), 1021u);
    EXPECT_EQ(shifted, "x" + kana.substr(0, 1020));
    EXPECT_EQ(CutAtCharacter(std::string(2000, 'a'), INVITE_TEXT_LIMIT).size(), INVITE_TEXT_LIMIT);
}

} // namespace
} // namespace reversi::scene::frame::contents::partners
