#pragma once
// The game's two faces for labels: the system font, and the heavy font file when a label asks for both
// emphasis flags. The first flag is accepted for the callers' sake and chooses nothing.
#include <string>

namespace engine {
class Label;
class Node;
namespace ui {
class Text;
}
} // namespace engine

namespace lib::extension::util {

// The font a label with these flags gets: the heavy file when `heavy` and `outlined` are both set.
const std::string& getGameFontName(bool unused, bool heavy, bool outlined);

// A TrueType label of `text` at `fontSize` in the game font chosen by the flags; null (logged) when no font
// opens at all.
engine::Label* createGameTTF(const std::string& text, float fontSize, bool unused, bool heavy, bool outlined);

void updateUILabelFontForGame(engine::ui::Text* label, bool unused, bool heavy, bool outlined);
void updateCCLabelFontForGame(engine::Label* label, bool unused, bool heavy, bool outlined);

// Sets the game font on every descendant of `root`, at any depth, whose type is exactly the text widget;
// types derived from it are passed over but their children are still visited. A null root does nothing.
void updateWidgetLabelFontForGame(engine::Node* root, bool unused, bool heavy, bool outlined);

} // namespace lib::extension::util
