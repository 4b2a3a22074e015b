/*
 * Builds a modal that shows a waiting dialog with a spinner and a separate loading animation.
 * Showing it only prepares the modal frame; the contents are made on the first entry to the stage,
 * so the wall painting must be chosen before then. The dialog's layout carries a placeholder
 * widget that is exchanged for the live indicator.
 */
#include "reversi/scene/common/HttpConnect.h"

#include <cmath>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/util/ActivityIndicator.h"

namespace reversi::scene::common {

HttpConnect* HttpConnect::create() { return engine::makeAutoreleased<HttpConnect>(); }

engine::Scene* HttpConnect::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void HttpConnect::show() { ModalBase::show(false); }

// Overrides the base's per-frame step with nothing, so keep-on-top does not raise this modal.
void HttpConnect::update(float) {}

void HttpConnect::onEnter() {
    ModalBase::onEnter();
    // The flag outlives leaving the stage, so entering again does not stack a second dialog on the
    // first.
    if (built_) return;
    built_ = true;
    if (withWallPainting_) addChild(background::BackgroundManagerSingleton::createAnimationNode(WALL_PAINTING));
    createDialog();
}

void HttpConnect::replaceIndicator(engine::ui::Widget* content) {
    engine::ui::Widget* placeholder = findWidget(content, INDICATOR_PLACEHOLDER);
    engine::ui::ImageView* indicator = util::ActivityIndicator::createActivityIndicatorImageView();
    if (!placeholder || !indicator || !placeholder->getParent()) return;
    indicator->setContentSize(placeholder->getContentSize());
    indicator->setPosition(placeholder->getPosition());
    indicator->setTag(placeholder->getTag());
    indicator->setScale(INDICATOR_SCALE);
    // Parent and z-order are read before the removal, since the placeholder may be destroyed by
    // it.
    engine::Node* parent = placeholder->getParent();
    const int z = placeholder->getLocalZOrder();
    placeholder->removeFromParent();
    parent->addChild(indicator, z);
}

void HttpConnect::createDialog() {
    dialog::DialogList* dialog = dialog::DialogList::create();
    dialog->show(TITLE, true);
    // The connect dialog dims the screen once, itself.
    dialog->setVisibleBackground(false);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        dialog->swapContent(content);
        replaceIndicator(content);
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
    }
    dialog->setCloseButtonEnable(false);
    // Half of the height beyond the 960 layout is added to the offset and the fraction dropped: a
    // design height of 1137 gives 88.5 + 249 = 337.5, so y is 337.
    const float y = std::trunc((designScreenSize().height - LAYOUT_HEIGHT) * 0.5f + LOADING_Y);
    if (engine::Node* loading = lib::extension::util::readCCBI(LOADING_DIRECTORY, LOADING_FILE)) {
        loading->setPosition(LOADING_X, y);
        // The high z-order keeps the animation above the dialog, although the dialog is added
        // after it.
        addChild(loading, LOADING_Z);
    }
    addChild(dialog);
}

} // namespace reversi::scene::common
