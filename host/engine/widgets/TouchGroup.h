#pragma once
// A layer that hosts widget trees. It registers one touch listener and hands each touch to the front-most
// widget under it that takes touches: touch-enabled, visible and enabled, under visible and enabled
// ancestors; a covered widget gets nothing. A held widget hears its touch to the end, even if it left the
// tree meanwhile. Its own handlers are virtual, so a screen's layer can run code of its own around its
// widgets' handling. Turning the group's touch off silences its widgets; a dialog added beneath it keeps
// its own listener.
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class Widget;

class TouchGroup : public Node {
public:
    static constexpr int DEFAULT_TOUCH_PRIORITY = 0;

    static TouchGroup* create();
    bool init() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void clear();
    // The first widget added, the usual root of a loaded layout.
    Widget* getRootWidget() const;
    Widget* getWidgetByName(const std::string& name) const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    void setSwallowTouches(bool swallow);
    TouchListener* getTouchListener() const { return listener_.get(); }

    // The front-most widget at the world point that would take a touch, or null.
    Widget* findTouchTarget(const Vec2& world) const;

    // Handlers of the group's listener. Began claims the touch when a widget took it.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "TouchGroup"; }

protected:
    // The listener leaves the dispatcher on exit; a group cannot die while on the stage.
    ~TouchGroup() override = default;

private:
    struct Held {
        int id = 0;
        RefPtr<Widget> widget;
    };
    RefPtr<Widget> takeHeld(int id);
    Widget* heldFor(int id) const;

    RefPtr<TouchListener> listener_;
    std::vector<RefPtr<Widget>> roots_;
    std::vector<Held> held_;
    int priority_ = DEFAULT_TOUCH_PRIORITY;
    bool touchEnabled_ = true;
    bool swallow_ = true;
};

} // namespace engine::ui
