/*
 * Creates the text and line break elements by handing the arguments to makeAutoreleased; a text's
 * init records kind, tag, colour and opacity in the base class through set, then keeps its own
 * string, font name and size.
 */
#include "engine/text/RichElement.h"

namespace engine {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize) {
    return makeAutoreleased<RichElementText>(tag, color, opacity, text, fontName, fontSize);
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize) {
    set(E_Kind::Text, tag, color, opacity);
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    return true;
}

RichElementNewLine* RichElementNewLine::create(int tag) { return makeAutoreleased<RichElementNewLine>(tag); }

} // namespace engine
