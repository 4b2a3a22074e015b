/*
 * Builds the common dialog that matches the kind number of a tutorial entry and returns it for the
 * caller to add. The kinds differ in how much of the entry they use: the one-button dialog takes
 * title, image or text and the OK selector, while the others take the title alone.
 */
#include "reversi/scene/battle/modal/TutorialDialog.h"

#include "reversi/battle/tutorial/TutorialDialogCondition.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"

namespace reversi::scene::battle::modal {

namespace {
constexpr int LEFT = 0;

common::ModalBase* createOk(const reversi::battle::tutorial::TutorialDialogCondition& condition,
                            TutorialDialog::Selector okSelector, void* data) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(condition.dialogTitle, "OK", false);
    // An image takes the place of both text and title: an entry with an image path and a text
    // shows just the image.
    if (!condition.imagePath.empty()) {
        dialog->setWindowImage(condition.imagePath);
        dialog->setTitleEnabled(false);
    } else {
        dialog->setContentText(condition.dialogText, LEFT);
    }
    dialog->setCallback(std::move(okSelector), data);
    return dialog;
}

// Serves both two-button dialogs, which share the same create and show calls but are separate
// classes.
template <class Dialog>
common::ModalBase* createOkCancel(const std::string& title) {
    auto* dialog = Dialog::create();
    dialog->show(title, "OK", "Cancel");
    return dialog;
}
} // namespace

common::ModalBase*
TutorialDialog::CreateTutorialDialog(const reversi::battle::tutorial::TutorialDialogCondition* condition,
                                     Selector okSelector, Selector /*cancelSelector*/, void* data) {
    if (!condition) return nullptr;
    // Compared as a plain number, so a value outside 1 to 4, such as 0 or 5, reaches the default
    // and gives null.
    switch (static_cast<int>(condition->dialogKind)) {
    case KIND_OK: return createOk(*condition, std::move(okSelector), data);
    case KIND_OK_CANCEL: return createOkCancel<common::dialog::DialogOkCancel>(condition->dialogTitle);
    case KIND_WIDE_OK_CANCEL: return createOkCancel<common::dialog::DialogWideOkCancel>(condition->dialogTitle);
    case KIND_LIST: {
        auto* dialog = common::dialog::DialogList::create();
        dialog->show(condition->dialogTitle, true);
        return dialog;
    }
    default: return nullptr;
    }
}

} // namespace reversi::scene::battle::modal
