/*
 * Keeps one drawing node in step with an image reference and a nine-slice switch, rebuilding that
 * node whenever either changes the kind or content of the picture. The size and texture rectangle
 * read at each rebuild are the basis for all later stretching and cropping. A rebuild carries over
 * visibility and position but not scale or crop, so callers follow a load or a switch with `fitTo`
 * or `showPart`.
 */
#include "engine/widgets/ImageFace.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

void ImageFace::attach(Node* owner, int zOrder) {
    owner_ = owner;
    zOrder_ = zOrder;
    if (!node_) rebuild();
    // A node that `rebuild` has already put under a parent is not added twice.
    if (!node_->getParent()) owner->addChild(node_, zOrder);
}

void ImageFace::detach() {
    if (node_) node_->removeFromParent();
    owner_ = nullptr;
}

bool ImageFace::load(const std::string& reference) {
    if (reference == reference_) return false;
    reference_ = reference;
    rebuild();
    return true;
}

void ImageFace::setScale9Enabled(bool enabled) {
    if (enabled == scale9_) return;
    scale9_ = enabled;
    // With no reference the node is an empty one either way, so only the switch is stored.
    if (!reference_.empty()) rebuild();
}

void ImageFace::setCapInsets(const Rect& insets) {
    if (insets == capInsets_) return;
    capInsets_ = insets;
    // For other kinds of node the insets wait in `capInsets_` until a rebuild creates a
    // nine-slice.
    if (auto* slices = dynamic_cast<Scale9Sprite*>(node_.get())) slices->setCapInsets(insets);
}

// A new drawing node for the present picture and switch, in the old one's place.
void ImageFace::rebuild() {
    RefPtr<Node> fresh;
    imageSize_ = {};
    fullRect_ = {};
    if (!reference_.empty() && scale9_) {
        if (Scale9Sprite* slices = Scale9Sprite::create(reference_, capInsets_)) {
            imageSize_ = slices->getOriginalSize();
            fresh = slices;
        }
    } else if (!reference_.empty()) {
        if (Sprite* sprite = Sprite::createWithImage(reference_)) {
            imageSize_ = sprite->getContentSize();
            fullRect_ = sprite->getTextureRect();
            fresh = sprite;
        }
    }
    if (!fresh) fresh = Node::create();
    fresh->setAnchorPoint({0.5f, 0.5f});
    // Holds the old node until the end, since its state and parent are still read after `node_` is
    // replaced.
    RefPtr<Node> old = std::move(node_);
    node_ = fresh;
    if (!old) return;
    node_->setVisible(old->isVisible());
    node_->setPosition(old->getPosition());
    if (Node* parent = old->getParent()) {
        parent->removeChild(old);
        parent->addChild(node_, zOrder_);
    } else if (owner_) {
        owner_->addChild(node_, zOrder_);
    }
}

Vec2 ImageFace::fitTo(const Size& size) {
    if (!node_) return {1, 1};
    node_->setAnchorPoint({0.5f, 0.5f});
    auto* sprite = dynamic_cast<Sprite*>(node_.get());
    if (!sprite || imageSize_.width <= 0 || imageSize_.height <= 0) {
        // Nine-slices and empty faces take the size itself.
        node_->setContentSize(size);
        node_->setScaleX(1);
        node_->setScaleY(1);
        return {1, 1};
    }
    // Undoes a crop left by `showPart`, as the scale below is worked out for the whole picture.
    if (sprite->getTextureRect() != fullRect_) sprite->setTextureRect(fullRect_);
    const Vec2 scale{size.width / imageSize_.width, size.height / imageSize_.height};
    node_->setScaleX(scale.x);
    node_->setScaleY(scale.y);
    return scale;
}

void ImageFace::showPart(float share, bool fromRight, const Size& size) {
    if (!node_) return;
    auto* sprite = dynamic_cast<Sprite*>(node_.get());
    node_->setAnchorPoint({fromRight ? 1.0f : 0.0f, 0.5f});
    node_->setPosition(fromRight ? size.width : 0, size.height / 2);
    if (!sprite || imageSize_.width <= 0 || imageSize_.height <= 0) {
        node_->setContentSize({size.width * share, size.height});
        return;
    }
    Rect part = fullRect_;
    part.size.width = fullRect_.size.width * share;
    // The right share starts further in: with a rectangle at x 10, 200 wide, a share of 0.25 gives
    // a width of 50 from x 160.
    if (fromRight) part.origin.x += fullRect_.size.width - part.size.width;
    sprite->setTextureRect(part);
    // The scale is that of the whole picture, so the cropped part covers just its share of `size`.
    node_->setScaleX(size.width / imageSize_.width);
    node_->setScaleY(size.height / imageSize_.height);
}

void ImageFace::setVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}

void ImageFace::centreIn(const Size& size) {
    if (node_) node_->setPosition(size.width / 2, size.height / 2);
}

} // namespace engine::ui
