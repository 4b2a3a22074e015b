/*
 * Builds and stretches dialog windows through stateless helpers that work on the nodes handed to
 * them. loadPanel comes first: it anchors the panel at its middle, so a panel that grows later
 * spreads equally up and down from a fixed point. A change of content is measured once as a height
 * difference, which is then applied to frame, title and panel alike. The moving and growing
 * helpers accept null, so a layout may lack some of these widgets.
 */
#include "reversi/scene/common/dialog/DialogLayout.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/text/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/util/GameFont.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace reversi::scene::common::dialog {

engine::ui::Widget* DialogLayout::loadPanel(engine::ui::TouchGroup* layer, const std::string& layoutPath) {
    engine::RefPtr<engine::ui::Widget> root = engine::ui::LayoutReader::createWidgetFromFile(layoutPath);
    if (!root) return nullptr;
    engine::ui::Widget* model = findWidget(root, PANEL_NAME);
    if (!model) return nullptr;
    // The panel is cloned because `root` gives up the loaded tree when this method returns; the
    // clone lives on in `layer`.
    engine::ui::Widget* panel = model->clone();
    lib::extension::util::updateWidgetLabelFontForGame(panel, false, false, false);
    centre(panel);
    layer->addWidget(panel);
    return panel;
}

void DialogLayout::centre(engine::Node* panel) {
    if (!panel) return;
    const engine::Size screen = designScreenSize();
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(screen.width * 0.5f, screen.height * 0.5f);
}

engine::E_TextHAlignment DialogLayout::toAlignment(int alignment) {
    switch (alignment) {
    case 1: return engine::E_TextHAlignment::Center;
    case 2: return engine::E_TextHAlignment::Right;
    default: return engine::E_TextHAlignment::Left;
    }
}

engine::Label* DialogLayout::createContentLabel(const std::string& text, float width, int alignment) {
    // Height 0 leaves the label as high as its wrapped text, which callers then read from its
    // content size.
    engine::Label* label = engine::Label::createWithTTF(text, native::PreferenceSingleton::GAME_FONT_NAME,
                                                        CONTENT_FONT_SIZE, {width, 0}, toAlignment(alignment));
    if (label) label->setTextColor(CONTENT_COLOR);
    return label;
}

bool DialogLayout::replaceWidget(engine::ui::Widget* old, engine::ui::Widget* replacement) {
    if (!old || !replacement || !old->getParent()) return false;
    // removeChild may drop the last reference to `old`. This one ends with the method, so a caller
    // that reads `old` afterwards needs its own.
    engine::RefPtr<engine::ui::Widget> keep(old);
    replacement->setName(old->getName());
    replacement->setPosition(old->getPosition());
    replacement->setTag(old->getTag());
    engine::Node* parent = old->getParent();
    const int z = old->getLocalZOrder();
    parent->removeChild(old);
    parent->addChild(replacement, z);
    return true;
}

void DialogLayout::endClosing(ModalBase* dialog, InterfaceDialogAnimationEventListener* listener) {
    engine::RefPtr<ModalBase> alive(dialog);
    dialog->clear();
    if (listener) listener->onCloseAnimationFinish(dialog);
}

void DialogLayout::moveUp(engine::Node* node, float dy) {
    if (node) node->setPositionY(node->getPositionY() + dy);
}

void DialogLayout::growHeight(engine::Node* node, float dy) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    node->setContentSize({size.width, size.height + dy});
}

// With dy 40 and a frame anchored at its middle, the height rises by 40 and the middle by 20: the
// lower edge keeps its place in the panel and the upper edge rises by 40.
void DialogLayout::growFrame(engine::Node* frame, float dy) {
    growHeight(frame, dy);
    moveUp(frame, dy * 0.5f);
}

void DialogLayout::placeContentText(engine::ui::TouchGroup* layer, engine::ui::Widget* panel, const std::string& text,
                                    int alignment, bool withCloseButton) {
    engine::ui::Widget* content = panel ? findWidget(panel, CONTENT) : nullptr;
    if (!content) return;
    engine::Label* label = createContentLabel(text, content->getContentSize().width, alignment);
    if (!label) return;
    // A text 160 high over an area of 100 gives d = 60; a text of 70 gives -30, which lowers the
    // title.
    const float d = label->getContentSize().height - content->getContentSize().height;
    growFrame(findWidget(panel, FRAME), d);
    moveUp(findWidget(panel, TITLE), d);
    if (withCloseButton) moveUp(findWidget(panel, CLOSE), d);
    growHeight(panel, d);
    label->setAnchorPoint({0, 0});
    // Read after the panel has grown: its lower edge, and the content area with it, has then sunk
    // by d / 2.
    label->setPosition(content->convertToWorldSpace({0, 0}));
    layer->addChild(label);
}

} // namespace reversi::scene::common::dialog
