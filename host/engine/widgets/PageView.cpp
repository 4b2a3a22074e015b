/*
 * Keeps a row of pages in which only the current page's x position counts as state: currentOffset
 * reads it back and placePages sets every page relative to it. Drags shift the row, a release
 * chooses a page, and scrollToPage starts the glide that update steps through until the listener
 * is told. Code that changes current_ must also place the row again, or the offset would refer to
 * another page.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace engine::ui {

PageView* PageView::create() { return makeAutoreleased<PageView>(); }

bool PageView::init() { return DragLayout::init(); }

void PageView::addPage(Layout* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Layout* page, std::size_t index) {
    // A page can stand in the row once only; null or a repeated page is ignored.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    // An index past the end appends.
    index = std::min(index, pages_.size());
    page->setContentSize(contentSize_);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Layout>(page));
    addChild(page);
    placePages(currentOffset());
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= pages_.size()) return;
    RefPtr<Layout> page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    removeChild(page);
    // The index is held within what is left: with three pages and the last one current, removing
    // it makes page 1 current. The empty case comes first because size() - 1 would wrap around.
    current_ = pages_.empty() ? 0 : std::min(current_, pages_.size() - 1);
    placePages(0);
}

void PageView::removeAllPages() {
    std::vector<RefPtr<Layout>> leaving;
    // pages_ is already empty while the children are being removed.
    leaving.swap(pages_);
    for (auto& page : leaving) removeChild(page);
    current_ = 0;
}

Layout* PageView::getPage(std::size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    for (auto& page : pages_) page->setContentSize(size);
    placePages(0);
}

float PageView::currentOffset() const { return current_ < pages_.size() ? pages_[current_]->getPositionX() : 0.0f; }

void PageView::placePages(float offset) {
    const float width = contentSize_.width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // Both indices become floats before subtracting, since the unsigned difference would wrap
        // for pages left of the current one. With width 300, current page 2 and offset 0, page 0
        // goes to -600.
        const float steps = static_cast<float>(i) - static_cast<float>(current_);
        pages_[i]->setPosition(offset + steps * width, 0);
    }
}

void PageView::scrollToPage(std::size_t index) {
    if (pages_.empty()) return;
    index = std::min(index, pages_.size() - 1);
    // Keep the pages where they are while the current one changes, then slide to offset 0.
    const float offset =
        currentOffset() + (static_cast<float>(index) - static_cast<float>(current_)) * contentSize_.width;
    current_ = index;
    glide_.start({offset, 0}, {0, 0}, PAGE_SCROLL_DURATION);
}

void PageView::update(float dt) {
    if (!glide_.isActive()) return;
    placePages(glide_.step(dt).x);
    // The listener hears only of the step that finishes the glide. The reference and the local
    // copy keep the view and the running callback alive if the listener drops or replaces either.
    if (glide_.isActive()) return;
    RefPtr<PageView> keep(this);
    PageViewEventListener listener = pageListener_;
    listener(this, E_PageViewEventType::Turning);
}

// ---- touches ----

void PageView::handleDrag(const Vec2& delta) {
    // The finger takes over from a running slide, which then ends without its event.
    glide_.stop();
    placePages(currentOffset() + delta.x);
}

void PageView::handleRelease(bool dragged) {
    if (!dragged || pages_.empty()) return;
    const float boundary = threshold_ > 0 ? threshold_ : contentSize_.width / 2;
    const float offset = currentOffset();
    std::size_t target = current_;
    // A release turns one page at most, however far the drag went. With width 300 and no threshold
    // set, an offset of -160 goes to the next page and -140 returns to the same one; at either end
    // of the row the target stays put.
    if (offset <= -boundary && current_ + 1 < pages_.size()) ++target;
    if (offset >= boundary && current_ > 0) --target;
    scrollToPage(target);
}

// ---- cloning ----

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* model) {
    DragLayout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    threshold_ = view->threshold_;
    pageListener_ = view->pageListener_;
}

void PageView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    // Going through addPage registers each copy in pages_ and gives it this view's size, which
    // adding it as a plain child would not do.
    for (const auto& page : view->pages_)
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
}

} // namespace engine::ui
