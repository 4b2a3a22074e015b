#pragma once
// A clipped view onto a larger inner container that the finger drags. Children added to the view go into
// the container. Without bounce the container stops at its limits; with bounce it may be pulled past them
// and springs back on release. Scrolls started by code animate over the frames that follow, reporting
// scroll events as they go. A drag that starts on a child widget cancels that child's press.
#include "engine/widgets/DragLayout.h"
#include "engine/widgets/Glide.h"

namespace engine::ui {

enum class E_ScrollDirection { None, Vertical, Horizontal, Both };

// The numbers are what game code compares against.
enum class E_ScrollviewEventType {
    ScrollToTop = 0,
    ScrollToBottom = 1,
    ScrollToLeft = 2,
    ScrollToRight = 3,
    Scrolling = 4,
    BounceTop = 5,
    BounceBottom = 6,
    BounceLeft = 7,
    BounceRight = 8,
};

class ScrollView : public DragLayout {
public:
    using ScrollViewEventListener = Callback<void(Ref*, E_ScrollviewEventType)>;

    // How long the container takes to spring back into its limits.
    static constexpr float BOUNCE_BACK_DURATION = 0.2f;
    // A flick coasts this long; slower than the least speed (points a second) it does not coast at all,
    // nor when the finger rested this long before lifting.
    static constexpr float INERTIA_DURATION = 0.5f;
    static constexpr float INERTIA_MIN_SPEED = 100.0f;
    static constexpr double INERTIA_REST_TIME = 0.1;

    static ScrollView* create();
    bool init() override;

    Layout* getInnerContainer() const { return inner_.get(); }
    // Never smaller than the view; the content's top stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    void setDirection(E_ScrollDirection direction) { direction_ = direction; }
    E_ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void addEventListenerScrollView(ScrollViewEventListener listener) { scrollListener_ = std::move(listener); }

    // The container's position limits: the lowest shows its top (right) edge, the highest its bottom (left).
    Vec2 getMinContainerPosition() const;
    Vec2 getMaxContainerPosition() const;
    // How far a bounce may pull the container past a limit.
    Vec2 getBounceLimit() const;
    bool isAutoScrolling() const { return glide_.isActive(); }

    // Animated scrolls; `attenuated` slows down towards the end.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    // 0 is the top, 100 the bottom.
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToPercentVertical(float percent);
    // Moves the container to `position`, held within the limits.
    void jumpToPosition(const Vec2& position);
    void stopAutoScroll();

    // Children go into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void addChild(Node* child, int zOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    const char* typeName() const override { return "ScrollView"; }

protected:
    // Brings the content up to date before the container is measured or moved (list views lay out here).
    virtual void prepareLayout() {}
    // Moves the container by `delta` on the view's axes; false when it could not move at all.
    bool moveInner(const Vec2& delta);
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void sendScrollEvent(E_ScrollviewEventType type);
    void handlePress(const Vec2& location) override;
    void handleDrag(const Vec2& delta) override;
    void handleRelease(bool dragged) override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    RefPtr<Layout> inner_;

private:
    Vec2 clampToLimits(const Vec2& position, const Vec2& slack) const;
    void reportLimits(const Vec2& before);
    void coast();
    bool outOfLimits() const;

    E_ScrollDirection direction_ = E_ScrollDirection::Vertical;
    ScrollViewEventListener scrollListener_;
    bool bounce_ = false;
    Glide glide_;
    Vec2 velocity_{0, 0};
    Vec2 frameDrag_{0, 0};
    double dragTime_ = 0;
};

} // namespace engine::ui
