/*
 * Swaps the two named placeholder panels of a two-button window for widgets the caller supplies.
 * Both setters go through replacePlaceholder, and the lower one also centres the window, so it
 * belongs last.
 */
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"

#include "lib/extension/util/GameFont.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr const char* UPPER = "panel_upper_content";
constexpr const char* LOWER = "panel_lower_content";
} // namespace

DialogWideOkCancel* DialogWideOkCancel::create() { return engine::makeAutoreleased<DialogWideOkCancel>(); }

void DialogWideOkCancel::show(const std::string& title, const std::string& okLabel, const std::string& cancelLabel) {
    wireButtons(title, okLabel, cancelLabel);
}

void DialogWideOkCancel::replacePlaceholder(const char* name, engine::ui::Widget* content) {
    engine::ui::Widget* old = widget(name);
    // A failed replacement ends here, so label fonts are changed only for content that really went
    // into the window.
    if (!DialogLayout::replaceWidget(old, content)) return;
    lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
}

void DialogWideOkCancel::setUpperContent(engine::ui::Widget* content) { replacePlaceholder(UPPER, content); }

void DialogWideOkCancel::setLowerContent(engine::ui::Widget* content) {
    replacePlaceholder(LOWER, content);
    // Content put in by setUpperContent after this point does not centre the window again.
    DialogLayout::centre(panel_);
}

engine::ui::Widget* DialogWideOkCancel::getUpperContent() const { return widget(UPPER); }
engine::ui::Widget* DialogWideOkCancel::getLowerContent() const { return widget(LOWER); }

} // namespace reversi::scene::common::dialog
