#include "engine/widgets/ImageFace.h"

namespace engine::ui {

void ImageFace::attach(Node* owner, int zOrder) {
    if (!node_) node_ = Node::create();
    node_->setAnchorPoint({0.5f, 0.5f});
    if (!node_->getParent()) owner->addChild(node_, zOrder);
}

void ImageFace::detach() {
    if (node_) node_->removeFromParent();
}

bool ImageFace::load(const std::string& reference) {
    if (reference == reference_) return false;
    reference_ = reference;
    if (reference.empty()) imageSize_ = {};
    return true;
}

void ImageFace::setScale9Enabled(bool enabled) { scale9_ = enabled; }

void ImageFace::setCapInsets(const Rect& insets) { capInsets_ = insets; }

Vec2 ImageFace::fitTo(const Size& size) {
    if (!node_) return {1, 1};
    if (scale9_ || imageSize_.width <= 0 || imageSize_.height <= 0) {
        node_->setContentSize(size);
        node_->setScaleX(1);
        node_->setScaleY(1);
        return {1, 1};
    }
    node_->setContentSize(imageSize_);
    const Vec2 scale{size.width / imageSize_.width, size.height / imageSize_.height};
    node_->setScaleX(scale.x);
    node_->setScaleY(scale.y);
    return scale;
}

void ImageFace::setVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}

void ImageFace::centreIn(const Size& size) {
    if (node_) node_->setPosition(size.width / 2, size.height / 2);
}

} // namespace engine::ui
