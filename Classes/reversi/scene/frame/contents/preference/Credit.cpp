/*
 * Loads the credits layout on first entry, fits it to the display and leads back to the menu. The
 * layout's button and the back key both end in onBack, which tells the parent which page to show
 * and then removes this one.
 */
#include "reversi/scene/frame/contents/preference/Credit.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/preference/Preference.h"

namespace reversi::scene::frame::contents::preference {

Credit* Credit::create() { return engine::makeAutoreleased<Credit>(); }

bool Credit::init() { return AbstractBaseScene::init(); }

void Credit::onEnter() {
    AbstractBaseScene::onEnter();
    // A scene can be entered more than once; the layout is built and added only the first time.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (engine::ui::Widget* slider = findWidget(root_.get(), "slider_credit"))
        positionUpDisplaySizeDiffHalf(slider, layoutSize);
    if (engine::ui::Button* back = wireButton(root_.get(), "button_back", this, &Credit::onBack))
        back->setTouchEnabled(true);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    addWidget(root_.get());
    setKeypadEnabled(true);
}

void Credit::keyBackClicked() {
    if (!isTopOfKeypadStack()) return;
    playDecisionSound();
    onBack();
}

void Credit::onBack() {
    // Removal may drop the last reference to the page, so this one keeps it alive until the method
    // returns.
    engine::RefPtr<Credit> keep(this);
    postToParent(Preference::PAGE_TOP);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::preference
