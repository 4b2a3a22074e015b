/*
 * Chooses a font name from a label's flags and applies it to new labels, to single existing ones
 * or to a whole widget tree. The choice is made in one function that the others call, so a change
 * there reaches every path.
 */
#include "lib/extension/util/GameFont.h"

#include <typeinfo>

#include "engine/text/Label.h"
#include "engine/widgets/Text.h"
#include "platform/native/PreferenceSingleton.h"

namespace lib::extension::util {

using native::PreferenceSingleton;

const std::string& getGameFontName(bool, bool heavy, bool outlined) {
    // Both flags are needed; either one alone gives the standard name. The result refers to a
    // shared constant, not to a temporary.
    return heavy && outlined ? PreferenceSingleton::GAME_FONT_MORISAWA : PreferenceSingleton::GAME_FONT_NAME;
}

engine::Label* createGameTTF(const std::string& text, float fontSize, bool unused, bool heavy, bool outlined) {
    return engine::Label::createWithTTF(text, getGameFontName(unused, heavy, outlined), fontSize);
}

void updateUILabelFontForGame(engine::ui::Text* label, bool unused, bool heavy, bool outlined) {
    if (label) label->setFontName(getGameFontName(unused, heavy, outlined));
}

void updateCCLabelFontForGame(engine::Label* label, bool unused, bool heavy, bool outlined) {
    if (label) label->setFontName(getGameFontName(unused, heavy, outlined));
}

void updateWidgetLabelFontForGame(engine::Node* root, bool unused, bool heavy, bool outlined) {
    if (!root) return;
    for (const engine::RefPtr<engine::Node>& held : root->getChildren()) {
        // The root itself is not tested or changed, only what lies below it.
        engine::Node* child = held.get();
        // Only the plain text widget: a derived widget keeps its own face.
        if (typeid(*child) == typeid(engine::ui::Text))
            updateUILabelFontForGame(static_cast<engine::ui::Text*>(child), unused, heavy, outlined);
        // Runs for every child, whether or not its type matched, so text nested under other nodes
        // is reached.
        updateWidgetLabelFontForGame(child, unused, heavy, outlined);
    }
}

} // namespace lib::extension::util
