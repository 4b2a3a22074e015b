/*
 * Draws a panel in layers: `draw` paints the colour, while the image is a child node held by an
 * image face and refitted when the panel's size changes. When clipping is on, `visit` brackets the
 * whole base visit with a clip to the panel's rectangle.
 */
#include "engine/widgets/Layout.h"

#include "engine/core/ChannelScale.h"
#include "engine/widgets/Drawing.h"

namespace engine::ui {

Layout* Layout::create() { return makeAutoreleased<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Layout::setBackGroundImage(const std::string& reference) {
    if (!background_.load(reference)) return;
    if (reference.empty()) {
        // Loading the empty text has left an empty node in place; this takes it out of the tree
        // until another image is set.
        background_.detach();
        return;
    }
    background_.attach(this, BACKGROUND_Z);
    background_.fitTo(contentSize_);
    background_.centreIn(contentSize_);
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    if (enabled == background_.isScale9Enabled()) return;
    background_.setScale9Enabled(enabled);
    background_.fitTo(contentSize_);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) { background_.setCapInsets(insets); }

void Layout::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // Until a first image is set the face has no node, and both calls do nothing.
    background_.fitTo(size);
    background_.centreIn(size);
}

void Layout::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity, const Color3B& parentColor) {
    // A hidden panel opens no clip, so the early return leaves no `beginClip` without its
    // `endClip`.
    if (!clipping_ || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    // The rectangle is in the panel's own space, so the panel's own transform has to be multiplied
    // in.
    beginClip(renderer, parentTransform * getNodeToParentTransform(), Rect{{0, 0}, contentSize_});
    Widget::visit(renderer, parentTransform, parentOpacity, parentColor);
    endClip(renderer);
}

void Layout::draw(Renderer& renderer, const Mat4& transform) {
    if (colorType_ == E_BackGroundColorType::None) return;
    const uint8_t alpha = scaleChannel(backgroundOpacity_, drawnOpacity());
    drawColorRect(renderer, transform, Rect{{0, 0}, contentSize_}, toColor4B(backgroundColor_, alpha));
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    colorType_ = layout->colorType_;
    backgroundColor_ = layout->backgroundColor_;
    backgroundOpacity_ = layout->backgroundOpacity_;
    clipping_ = layout->clipping_;
    // Set before the image, so that it is built with the right kind and insets.
    background_.setScale9Enabled(layout->background_.isScale9Enabled());
    background_.setCapInsets(layout->background_.getCapInsets());
    setBackGroundImage(layout->getBackGroundImage());
}

} // namespace engine::ui
