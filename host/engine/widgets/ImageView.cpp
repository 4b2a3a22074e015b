/*
 * Wraps a single image face as a widget and refits and recentres it when the picture or the
 * widget's size changes. The face is attached in `init`, before any picture is loaded into it.
 */
#include "engine/widgets/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() { return makeAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& reference) { return makeAutoreleased<ImageView>(reference); }

bool ImageView::init() {
    if (!Widget::init()) return false;
    face_.attach(this, FACE_Z);
    return true;
}

bool ImageView::init(const std::string& reference) {
    if (!init()) return false;
    loadTexture(reference);
    return true;
}

void ImageView::loadTexture(const std::string& reference) {
    if (!face_.load(reference)) return;
    // Zero by zero counts as unset. The base version is called because the face is fitted below
    // anyway.
    if (contentSize_ == Size{}) Widget::setContentSize(face_.imageSize());
    face_.fitTo(contentSize_);
    face_.centreIn(contentSize_);
}

void ImageView::setScale9Enabled(bool enabled) {
    if (enabled == face_.isScale9Enabled()) return;
    face_.setScale9Enabled(enabled);
    // The switch may have built a new node, which has no scale yet.
    face_.fitTo(contentSize_);
}

void ImageView::setCapInsets(const Rect& insets) { face_.setCapInsets(insets); }

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    face_.fitTo(size);
    face_.centreIn(size);
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    const auto* image = dynamic_cast<const ImageView*>(model);
    if (!image) return;
    // Switch and insets go first, so the picture is built once, in its final form.
    face_.setScale9Enabled(image->isScale9Enabled());
    face_.setCapInsets(image->getCapInsets());
    loadTexture(image->getTextureFile());
}

} // namespace engine::ui
