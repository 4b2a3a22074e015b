// The beat mode's small rules: how the timer writes and draws the time and when each planned attack is due.
#include "reversi/scene/battle/parts/crazybeat/Timer.h"
#include "reversi/scene/battle/parts/crazybeat/man/Attack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/text/BMFontConfiguration.h"

namespace reversi::scene::battle::parts::crazybeat::testing {
namespace {

TEST(BeatTimer, TheTimeReadsSecondsAndHundredthsOfItsEightDigits) {
    const std::pair<int64_t, const char*> cases[] = {{10000000, "10:00"}, {9870000, "09:87"}, {3000000, "03:00"},
                                                     {999999, "00:99"},   {0, "00:00"},       {5, "00:00"}};
    for (const auto& [microseconds, text] : cases)
        EXPECT_EQ(Timer::createTimeStringFromInteger(microseconds), text) << microseconds;
}

// The time is seconds and hundredths, not minutes and seconds: both timer fonts draw the separator as a
// decimal point, whose top lies below the middle of the digits (a colon's upper dot stands above it).
TEST(BeatTimer, TheSeparatorIsDrawnAsADecimalPoint) {
    const std::string assets = std::string(MQ_ASSETS_DIR) + "/";
    if (!std::filesystem::exists(assets + Timer::WHITE_FONT)) GTEST_SKIP() << "no assets built";
    const std::vector<std::string> searched = engine::FileUtils::getInstance().getSearchPaths();
    engine::FileUtils::getInstance().setSearchPaths({assets});
    for (const char* font : {Timer::WHITE_FONT, Timer::YELLOW_FONT}) {
        engine::RefPtr<engine::BMFontConfiguration> configuration = engine::BMFontConfiguration::getOrLoad(font);
        ASSERT_NE(configuration, nullptr) << font;
        const engine::BMFontGlyph* digit = configuration->glyph(U'0');
        const engine::BMFontGlyph* separator = configuration->glyph(U':');
        ASSERT_TRUE(digit && separator) << font;
        EXPECT_GT(static_cast<float>(separator->yOffset), digit->yOffset + digit->rect.size.height / 2) << font;
    }
    engine::BMFontConfiguration::purgeCache();
    engine::FileUtils::getInstance().setSearchPaths(searched);
}

TEST(BeatAttackTimes, FourOrFewerAttacksComeEveryFifthOfASecondWholesFirstAfterThat) {
    constexpr int W = 0;
    constexpr int S = 1;
    struct Case {
        int index;
        std::vector<int> types;
        std::vector<float> delays;
        std::vector<bool> last;
    };
    const Case cases[] = {
        // Units 0 and 1 start at once, units 2 and 3 a tenth later.
        {0, {S, S, S}, {0.0f, 0.2f, 0.4f}, {false, false, true}},
        {1, {S}, {0.0f}, {true}},
        {2, {S, S}, {0.1f, 0.3f}, {false, true}},
        {5, {S}, {0.2f}, {true}},
        // Six attacks: two sweeps first, then the four single attacks after one more gap.
        {0, {W, W, S, S, S, S}, {0.0f, 0.2f, 0.6f, 0.8f, 1.0f, 1.2f}, {false, true, false, false, false, false}},
        {0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto times = man::Attack::scheduleTimes(c.index, c.types);
        ASSERT_EQ(times.size(), c.delays.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(times[i].delay, c.delays[i], 1e-5) << c.index << "/" << i;
            EXPECT_EQ(times[i].last, c.last[i]) << c.index << "/" << i;
        }
    }
}

} // namespace
} // namespace reversi::scene::battle::parts::crazybeat::testing
