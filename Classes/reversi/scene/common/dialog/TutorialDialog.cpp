/*
 * Looks a tutorial page up through the tutorialPage hook of ScreenLinks and dresses a DialogOK
 * with its text and picture.
 */
#include "reversi/scene/common/dialog/TutorialDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "reversi/scene/ScreenLinks.h"

namespace reversi::scene::common::dialog {

TutorialDialog* TutorialDialog::create() { return engine::makeAutoreleased<TutorialDialog>(); }

bool TutorialDialog::setContent(int tutorialId, int page, Selector callback) {
    const auto& lookup = ScreenLinks::Get().tutorialPage;
    const auto content = lookup ? lookup(tutorialId, page) : std::nullopt;
    // An unset hook counts as a missing page too. Page 2 of tutorial 3 is logged as 3/2, and show
    // has not been called by then.
    if (!content) {
        engine::log::missing("tutorial page", std::to_string(tutorialId) + "/" + std::to_string(page));
        return false;
    }
    show(content->text, "OK", false);
    setTitleEnabled(false);
    setWindowImage(content->imagePath);
    setVisibleBackground(false);
    if (callback) setCallback(std::move(callback));
    return true;
}

} // namespace reversi::scene::common::dialog
