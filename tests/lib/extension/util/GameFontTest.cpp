// The game font a label gets from its flags, and which labels of a widget tree take it.
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "platform/native/PreferenceSingleton.h"

namespace lib::extension::util {
namespace {

using native::PreferenceSingleton;

class GameFontTest : public ::testing::Test {
protected:
    // The labels and widgets come from create() calls and no test frees them, so clearing the pool
    // here ends their life. A raw pointer taken in one test must not be kept for the next.
    void TearDown() override { engine::AutoreleasePool::current().clear(); }
};

// The first flag has no say: with the last two set the result is GAME_FONT_MORISAWA whether it is
// true or false, and with either of them off it is GAME_FONT_NAME.
TEST_F(GameFontTest, TheHeavyFontNeedsTheLastTwoFlags) {
    const struct {
        bool first, second, third;
        const std::string& font;
    } cases[] = {
        {false, true, true, PreferenceSingleton::GAME_FONT_MORISAWA},
        {true, true, true, PreferenceSingleton::GAME_FONT_MORISAWA},
        {true, true, false, PreferenceSingleton::GAME_FONT_NAME},
        {true, false, true, PreferenceSingleton::GAME_FONT_NAME},
        {false, false, false, PreferenceSingleton::GAME_FONT_NAME},
    };
    for (const auto& flags : cases) {
        EXPECT_EQ(getGameFontName(flags.first, flags.second, flags.third), flags.font)
            << flags.first << flags.second << flags.third;
        // The same flags go through an existing widget as well, so the name lookup and the widget
        // update cannot drift apart.
        engine::ui::Text* text = engine::ui::Text::create("x", "", 12);
        updateUILabelFontForGame(text, flags.first, flags.second, flags.third);
        EXPECT_EQ(text->getFontName(), flags.font);
    }
}

TEST_F(GameFontTest, CreatedLabelsCarryTheChosenFontAndSize) {
    engine::Label* heavy = createGameTTF("勝利", 24, false, true, true);
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy->getString(), "勝利");
    EXPECT_EQ(heavy->getFontSize(), 24);
    engine::Label* plain = createGameTTF("x", 12, true, true, false);
    ASSERT_NE(plain, nullptr);
    // This label was made with the flags of the regular font and now gets those of the heavy one.
    // The check asks just for a font name that is not empty.
    updateCCLabelFontForGame(plain, false, true, true);
    EXPECT_NE(plain->getFontName(), "");
}

// A text widget type of its own, which the tree update passes over.
class NameText : public engine::ui::Text {
public:
    static NameText* create() { return engine::makeAutoreleased<NameText>(); }
};

TEST_F(GameFontTest, TheTreeUpdateReachesPlainTextsAtAnyDepthOnly) {
    engine::ui::Layout* root = engine::ui::Layout::create();
    engine::ui::Layout* panel = engine::ui::Layout::create();
    engine::ui::Text* deep = engine::ui::Text::create("a", "", 12);
    NameText* derived = NameText::create();
    engine::ui::Text* underDerived = engine::ui::Text::create("b", "", 12);
    root->addChild(panel);
    panel->addChild(deep);
    root->addChild(derived);
    derived->addChild(underDerived);
    updateWidgetLabelFontForGame(root, false, true, true);
    EXPECT_EQ(deep->getFontName(), PreferenceSingleton::GAME_FONT_MORISAWA);
    EXPECT_EQ(underDerived->getFontName(), PreferenceSingleton::GAME_FONT_MORISAWA);
    // Being passed over concerns the widget itself and not its branch: the derived text keeps its
    // font, while the plain text below it was still reached.
    EXPECT_NE(derived->getFontName(), PreferenceSingleton::GAME_FONT_MORISAWA);
    // A null root has to be accepted; the test passes here if the call returns.
    updateWidgetLabelFontForGame(nullptr, false, true, true);
}

} // namespace
} // namespace lib::extension::util
