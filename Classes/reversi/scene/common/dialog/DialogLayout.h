#pragma once
// The pieces that every common dialog builds its window from: the panel cloned out of its layout file, the
// content label, and the growing of a window around a taller content.
#include <string>

#include "engine/core/Types.h"
#include "engine/text/TextAlignment.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Widget;
class TouchGroup;
} // namespace ui
} // namespace engine

namespace reversi::scene::common {
class ModalBase;
}

namespace reversi::scene::common::dialog {

class InterfaceDialogAnimationEventListener;

class DialogLayout {
public:
    // Every dialog's layout holds its window under this name.
    static constexpr const char* PANEL_NAME = "panel_background";
    // The widgets that the dialogs' layouts share by name.
    static constexpr const char* TITLE = "label_dialog_title";
    static constexpr const char* OK = "ok";
    static constexpr const char* OK_LABEL = "label_ok";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CANCEL_LABEL = "label_cancel";
    static constexpr const char* CLOSE = "button_close";
    static constexpr const char* CONTENT = "layer_content";
    static constexpr const char* FRAME = "image_frame";
    static constexpr float CONTENT_FONT_SIZE = 24;
    static constexpr engine::Color4B CONTENT_COLOR{240, 248, 255, 255};

    // Loads `layoutPath`, clones its panel with the game's label font into `layer` and centres it on the
    // design screen; null (logged) when the file or the panel is missing.
    static engine::ui::Widget* loadPanel(engine::ui::TouchGroup* layer, const std::string& layoutPath);
    // Anchor (0.5, 0.5) at the centre of the design screen.
    static void centre(engine::Node* panel);
    // A label of the content text: game font, size 24, the content colour, `width` wide and as high as the
    // text; alignment 0 left, 1 centre, 2 right.
    static engine::Label* createContentLabel(const std::string& text, float width, int alignment);
    static engine::E_TextHAlignment toAlignment(int alignment);

    // Puts `replacement` where `old` stands (its parent, position, z-order, tag and name); false when
    // either is missing or `old` has no parent.
    static bool replaceWidget(engine::ui::Widget* old, engine::ui::Widget* replacement);
    // The end of a dialog's close animation: off its parent, then the listener is told, the dialog alive
    // for the call.
    static void endClosing(ModalBase* dialog, InterfaceDialogAnimationEventListener* listener);
    // Raises a node by `dy`; a null node does nothing.
    static void moveUp(engine::Node* node, float dy);
    // Makes a node `dy` taller; a null node does nothing.
    static void growHeight(engine::Node* node, float dy);
    // The frame picture grows by `dy` and moves up by half of it, so that it grows equally at both ends
    // within a panel that grows by `dy`.
    static void growFrame(engine::Node* frame, float dy);
    // Shows `text` on `layer` over the content area of `panel` and makes the window (frame, title, panel, and
    // the close button `withCloseButton`) as much taller as the text is taller than that area; a shorter text
    // shrinks it. Does nothing when the panel has no content area.
    static void placeContentText(engine::ui::TouchGroup* layer, engine::ui::Widget* panel, const std::string& text,
                                 int alignment, bool withCloseButton);
};

} // namespace reversi::scene::common::dialog
