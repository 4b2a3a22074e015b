#pragma once
// Pages side by side, one view wide each, that the finger drags sideways. A release past the turn threshold
// (half a page unless set) turns to the neighbouring page, else the page springs back; either way the view
// scrolls there over the following frames and then reports a turning event.
#include <vector>

#include "engine/widgets/DragLayout.h"
#include "engine/widgets/Glide.h"

namespace engine::ui {

// The number is what game code compares against.
enum class E_PageViewEventType { Turning = 0 };

class PageView : public DragLayout {
public:
    using PageViewEventListener = Callback<void(Ref*, E_PageViewEventType)>;

    // How long a page takes to slide into place.
    static constexpr float PAGE_SCROLL_DURATION = 0.3f;

    static PageView* create();
    bool init() override;

    void addPage(Layout* page);
    void insertPage(Layout* page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    Layout* getPage(std::size_t index) const;
    const std::vector<RefPtr<Layout>>& getPages() const { return pages_; }

    // Slides to page `index` (held within the pages).
    void scrollToPage(std::size_t index);
    std::size_t getCurPageIndex() const { return current_; }
    // The distance a release must have dragged the page to turn it; 0 restores half a page.
    void setCustomScrollThreshold(float threshold) { threshold_ = threshold; }
    float getCustomScrollThreshold() const { return threshold_; }
    bool isScrolling() const { return glide_.isActive(); }
    void addEventListenerPageView(PageViewEventListener listener) { pageListener_ = std::move(listener); }

    void update(float dt) override;
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "PageView"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    // Lays the pages out with the current one `offset` from the view's left edge.
    void placePages(float offset);
    float currentOffset() const;
    void handleDrag(const Vec2& delta) override;
    void handleRelease(bool dragged) override;

    std::vector<RefPtr<Layout>> pages_;
    PageViewEventListener pageListener_;
    std::size_t current_ = 0;
    float threshold_ = 0;
    Glide glide_;
};

} // namespace engine::ui
