#pragma once
// A layer of menu items with a touch listener of its own, at the menu priority and swallowing: a touch on
// an enabled item selects it, and releasing on the same item activates it.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

class Menu : public Node {
public:
    static constexpr int HANDLER_PRIORITY = -128;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    // The enabled, visible item under the world point, or null.
    MenuItem* itemForTouch(const Vec2& world) const;
    MenuItem* getSelectedItem() const { return selected_.get(); }

    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "Menu"; }

protected:
    // The listener leaves the dispatcher on exit; a menu cannot die while on the stage.
    ~Menu() override = default;

private:
    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch);
    void onTouchCancelled(Touch& touch);
    void select(MenuItem* item);

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selected_;
    int priority_ = HANDLER_PRIORITY;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool tracking_ = false;
};

} // namespace engine
