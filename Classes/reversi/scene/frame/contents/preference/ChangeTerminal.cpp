/*
 * Puts one fixed text on an otherwise empty scene: init first needs the base scene to succeed,
 * then adds the label, and still succeeds without it when the font yields none.
 */
#include "reversi/scene/frame/contents/preference/ChangeTerminal.h"

#include "engine/text/Label.h"
#include "platform/native/PreferenceSingleton.h"

namespace reversi::scene::frame::contents::preference {

ChangeTerminal* ChangeTerminal::create() { return engine::makeAutoreleased<ChangeTerminal>(); }

bool ChangeTerminal::init() {
    if (!AbstractBaseScene::init()) return false;
    if (engine::Label* label =
            engine::Label::createWithTTF("ChangeTerminal", native::PreferenceSingleton::GAME_FONT_NAME, LABEL_SIZE)) {
        label->setPosition({LABEL_X, LABEL_Y});
        addChild(label);
    }
    return true;
}

} // namespace reversi::scene::frame::contents::preference
