#pragma once
// Menu items: something to tap that runs a callback. The sprite item shows one of three images for its
// normal, selected and disabled states.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Activated = Callback<void(Ref*)>;

    static MenuItem* create(Activated callback = nullptr);
    bool init() override { return init(nullptr); }
    bool init(Activated callback);

    // Runs the callback, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Activated callback) { callback_ = std::move(callback); }
    // The item's rectangle in its parent's space, for hit tests.
    Rect rect() const { return getBoundingBox(); }
    const char* typeName() const override { return "MenuItem"; }

protected:
    Activated callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
public:
    // `selected` and `disabled` may be null; the normal image stands in for them.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Activated callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Activated callback);
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Activated callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selectedImage_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    const char* typeName() const override { return "MenuItemSprite"; }

private:
    void replace(RefPtr<Node>& slot, Node* image);
    void showImages();

    RefPtr<Node> normal_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabled_;
};

} // namespace engine
