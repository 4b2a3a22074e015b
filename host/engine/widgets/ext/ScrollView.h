#pragma once
// A clipped view of a container node that the finger drags, flings and (with two fingers) zooms. It takes
// touches through a listener of its own; the handlers are virtual so that views built on it can add to
// them, and it exposes its touches, its dragging and moved flags and the last scroll step. Without bounce
// the container stays within its limits; with bounce it may be dragged past them and springs back.
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/widgets/DragTracker.h"
#include "engine/widgets/Glide.h"

namespace engine::ext {

enum class E_ScrollViewDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollView;

// Told of every change of offset and of zoom. Not retained.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Node {
public:
    // A touch must travel this far before the view counts it as moved.
    static constexpr float MOVE_THRESHOLD = ui::DRAG_THRESHOLD;
    // How long an animated offset change (or springing back) takes.
    static constexpr float BOUNCE_DURATION = 0.15f;

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool init(const Size& viewSize, Node* container);

    Node* getContainer() const { return container_.get(); }
    void setContainer(Node* container);
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The container's size; the view keeps its own in `getViewSize`.
    void setContentSize(const Size& size) override;

    // The container's position. Animated changes run over the next frames.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    // The bounce limits: the lowest and highest offsets that show no empty space.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setDirection(E_ScrollViewDirection direction) { direction_ = direction; }
    E_ScrollViewDirection getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    void setZoomScale(float scale, bool animated = false);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The last step the container moved by the finger, or by a fling.
    const Vec2& getScrollDistance() const { return scrollDistance_; }
    const std::vector<Touch>& getTouches() const { return touches_; }
    // The view's rectangle in world space.
    Rect getViewRect() const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }

    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    const char* typeName() const override { return "ext::ScrollView"; }

protected:
    // The listener leaves the dispatcher on exit; a view cannot die while on the stage.
    ~ScrollView() override = default;
    // Called whenever the container moved; table views refresh their cells here.
    virtual void didScroll();
    // Back within the limits, animated or at once.
    void relocateContainer(bool animated);
    Touch* findTouch(int id);
    void dropTouch(int id);

    RefPtr<Node> container_;
    Size viewSize_;
    ScrollViewDelegate* delegate_ = nullptr;

private:
    void moveContainer(const Vec2& position);
    void deaccelerateStep();
    Vec2 clamped(const Vec2& offset) const;

    RefPtr<TouchListener> listener_;
    std::vector<Touch> touches_;
    E_ScrollViewDirection direction_ = E_ScrollViewDirection::Both;
    Vec2 touchPoint_{0, 0};
    Vec2 scrollDistance_{0, 0};
    float touchLength_ = 0;
    float minScale_ = 1, maxScale_ = 1;
    int priority_ = 0;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool touchEnabled_ = true;
    bool decelerating_ = false;
    ui::Glide glide_;
};

} // namespace engine::ext
