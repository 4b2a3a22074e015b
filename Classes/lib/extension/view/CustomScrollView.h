#pragma once
// The scroll view behind the deck pages and the opening pictures. It replaces the engine view's touch
// handling: the content follows the finger at a set rate, and with paging on a release turns to the
// neighbouring page when the finger travelled half a page or flicked, else springs back. A page move is a
// fixed-length animation with optional actions before and after it; the view can also turn pages by time.
// The engine view's own touch state stays idle, so this view keeps its touches, flags and last step itself.
#include <map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/widgets/ext/ScrollView.h"
#include "lib/extension/view/PageViewObserver.h"

namespace lib::extension::view {

class CustomScrollView : public engine::ext::ScrollView {
public:
    static constexpr float DEFAULT_SCROLL_RATE = 0.8f;
    static constexpr float DEFAULT_FLICK_THRESHOLD = 15.0f;
    static constexpr float DEFAULT_PAGE_SCROLLING_DURATION = 0.1f;
    // Seconds without a touch before the view turns a page by itself.
    static constexpr float AUTO_PAGING_INTERVAL = 5.0f;
    // A finger must travel this far, in inches, before its touch counts as moved.
    static constexpr float MOVE_THRESHOLD_INCHES = 0.04375f;
    // The share of a page the finger must travel to turn it without a flick.
    static constexpr float TURN_SHARE = 0.5f;

    // A view of `viewSize` over `container`; null when initialisation fails.
    static CustomScrollView* create(const engine::Size& viewSize, engine::Node* container);
    static CustomScrollView* create();

    // Replaces every child by `container` (a null one is ignored) and applies the view size again.
    void setContainer(engine::Node* container);

    void setScrollRate(float rate) { scrollRate_ = rate; }
    float getScrollRate() const { return scrollRate_; }
    void setIsEnablePaging(bool enabled) { pagingEnabled_ = enabled; }
    bool isEnablePaging() const { return pagingEnabled_; }
    void setIsEnableOutOfScrollRange(bool allowed) { outOfRangeAllowed_ = allowed; }
    void setIsAutoPaging(bool enabled) { autoPaging_ = enabled; }
    bool isAutoPaging() const { return autoPaging_; }
    void setPageNum(int count) { pageNum_ = count; }
    int getPageNum() const { return pageNum_; }
    void setFlickThreshold(float threshold) { flickThreshold_ = threshold; }
    void setPageScrollingDuration(float seconds) { pageScrollingDuration_ = seconds; }
    // Run after and before every page move; held until replaced or until the view dies.
    void setAfterPageAction(engine::FiniteTimeAction* action);
    void setBeforePageAction(engine::FiniteTimeAction* action);
    // Kept for the owning screen, which loads and drops page pictures through it.
    void setPageViewObserver(PageViewObserver* observer);
    PageViewObserver* getPageViewObserver() const;
    bool isTouchReady() const { return touchReady_; }

    // Records the size of `page` (from 1) and the container position that shows it; the first call wins.
    void setPageSize(int page, const engine::Size& size);
    // The page whose rectangle holds the container's position (the lower page on a shared edge).
    int getCurrentPage() const;
    // The page that showed when the current touch began.
    int getPrevPage() const;
    // The x offset at which page `n` begins when pages share one width.
    float getInnnerContentXPositionByPageNo(int n) const;
    // Whether `speed` exceeds the flick threshold taken as a whole number.
    bool isFlick(float speed) const;

    // Clamps the container into its offset range along the scroll direction.
    void relocateContainer(bool animated);
    // One frame of the glide after a release without paging.
    void deaccelerateScrolling(float dt);
    bool isGliding() const { return gliding_; }

    // The touch state this view keeps (the engine view's own stays idle).
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    const engine::Vec2& getScrollDistance() const { return scrollDistance_; }
    const std::vector<engine::Touch>& getTouches() const { return fingers_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float dt) override;
    void onExit() override;

    // Turns or keeps the page after a release.
    virtual void pagingAction(const engine::Vec2& releasePoint);
    // The page move to `target`, with the before and after actions around it.
    virtual engine::FiniteTimeAction* createScrollAction(const engine::Vec2& target);
    // The end of a page move: touches are taken again.
    virtual void onFinishingPaging();

    const char* typeName() const override { return "CustomScrollView"; }

protected:
    ~CustomScrollView() override;

private:
    bool isHeld(int id) const;
    void holdTouch(const engine::Touch& touch);
    void dragBy(const engine::Touch& touch);
    void pinch();
    void releaseTouch(const engine::Touch& touch);
    // The movement along the scroll direction only.
    engine::Vec2 alongDirection(engine::Vec2 movement) const;
    float movementLength(engine::Vec2 movement) const;
    int pageTarget(int prev) const;
    int pageAt(engine::Vec2 position) const;
    engine::Vec2 pagePosition(int page) const;

    float scrollRate_ = DEFAULT_SCROLL_RATE;
    bool pagingEnabled_ = false;
    bool touchReady_ = true;
    bool outOfRangeAllowed_ = true;
    bool autoPaging_ = false;
    int pageNum_ = 1;
    float flickThreshold_ = DEFAULT_FLICK_THRESHOLD;
    float pageScrollingDuration_ = DEFAULT_PAGE_SCROLLING_DURATION;
    engine::Vec2 startPosition_{0, 0};
    engine::Vec2 accumulatedMove_{0, 0};
    std::map<int, engine::Size> pageSizes_;
    std::map<int, engine::Vec2> pagePositions_;
    engine::RefPtr<engine::FiniteTimeAction> afterPageAction_;
    engine::RefPtr<engine::FiniteTimeAction> beforePageAction_;
    float autoPagingTimer_ = 0;
    engine::RefPtr<PageViewObserver> observer_;

    std::vector<engine::Touch> fingers_;
    engine::Vec2 touchPoint_{0, 0};
    engine::Vec2 scrollDistance_{0, 0};
    float fingerSpan_ = 0;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool gliding_ = false;
};

} // namespace lib::extension::view
