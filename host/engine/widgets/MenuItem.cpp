/*
 * Runs a callback for a tapped item and, for the sprite variant, keeps one of its image children
 * visible. Each image setter goes through replace, and each state change updates the base flags
 * first; both then end in showImages, which works out the visible image afresh from selected_,
 * enabled_ and the filled slots.
 */
#include "engine/widgets/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Activated callback) { return makeAutoreleased<MenuItem>(std::move(callback)); }

bool MenuItem::init(Activated callback) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may remove the item or replace itself.
    RefPtr<MenuItem> keep(this);
    Activated callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Activated callback) {
    return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Activated callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Activated callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(RefPtr<Node>& slot, Node* image) {
    if (image == slot.get()) return;
    // The old image must be detached while the slot still names it; the next assignment loses that
    // pointer.
    if (slot) removeChild(slot);
    slot = image;
    if (image) {
        // The image's lower left corner lands on the item's origin, so the normal image fills the
        // content rectangle taken from its size.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normal_, image);
    // Only the normal image sets the size, so the hit area does not change with the state shown. A
    // null image leaves the last size in place.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replace(selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replace(disabled_, image); }

void MenuItemSprite::showImages() {
    Node* shown = normal_.get();
    // Disabled wins over selected: an item that is both shows its disabled image or, lacking one,
    // the normal image, even if a selected image exists.
    if (!enabled_ && disabled_) shown = disabled_.get();
    if (enabled_ && selected_ && selectedImage_) shown = selectedImage_.get();
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The flag has to change first, because showImages reads enabled_.
    MenuItem::setEnabled(enabled);
    showImages();
}

} // namespace engine
