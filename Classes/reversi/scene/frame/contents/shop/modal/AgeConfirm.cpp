/*
 * Builds the age question and delays its answer until the dialog has closed. choose parks the
 * selected callback in chosen_, and onEndCloseAnimation runs it, so the next window does not open
 * over a dialog that is still closing.
 */
#include "reversi/scene/frame/contents/shop/modal/AgeConfirm.h"

#include <string>

#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::shop::modal {

AgeConfirm* AgeConfirm::create() { return engine::makeAutoreleased<AgeConfirm>(); }

void AgeConfirm::show() {
    DialogList::show(TITLE, true);
    engine::RefPtr<engine::ui::Widget> content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT);
    if (!content) return;
    for (int index = 0; index < SECTIONS; ++index)
        wireButton(content.get(), "button_age_section_" + std::to_string(index + 1),
                   [self = engine::WeakPtr<AgeConfirm>(this), index] {
                       if (AgeConfirm* alive = self.get()) alive->choose(index);
                   });
    swapContent(content.get());
    lib::extension::util::updateWidgetLabelFontForGame(this, false, false, false);
}

void AgeConfirm::choose(int index) {
    if (choosing_) return;
    choosing_ = true;
    setTouchEnabled(false);
    // Drops the close callback, so that choosing a section is not also reported as a dismissal.
    setCallback(nullptr);
    chosen_ = std::move(sections_[index]);
    runCloseAnimation();
}

void AgeConfirm::onEndCloseAnimation() {
    // The base class may release the dialog when closing ends; this reference and the local
    // callback outlast that.
    engine::RefPtr<AgeConfirm> alive(this);
    Answer chosen = std::move(chosen_);
    chosen_ = nullptr;
    DialogList::onEndCloseAnimation();
    chosen();
}

} // namespace reversi::scene::frame::contents::shop::modal
