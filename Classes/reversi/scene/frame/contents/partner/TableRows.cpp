/*
 * Works out how many rows a padded list table has, builds the table in place of a layout widget,
 * and maps its scroll offset to the bar's knob. The row count from tableRowsFor is what makes
 * firstEntryOffset reachable, and both entryPercent and the opening position rest on that offset.
 * Building and reloading both end by setting the bar's visibility from the real entries, not from
 * the padded rows.
 */
#include "reversi/scene/frame/contents/partner/TableRows.h"

#include <algorithm>
#include <cmath>

#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::partners {

// With a view of 600 and rows of 126, one entry gives 1 + 2 + 2 = 5 rows, but filling is
// ceil(4.76) + 2 = 7, so the table gets 7.
uint32_t tableRowsFor(std::size_t entries, float viewHeight, float rowHeight) {
    const auto rows = static_cast<uint32_t>(entries) + LEADING_ROWS + TRAILING_ROWS;
    // A row height of zero or less cannot be divided by, so only the fixed padding is added.
    if (rowHeight <= 0) return rows;
    const auto filling = static_cast<uint32_t>(std::ceil(viewHeight / rowHeight)) + LEADING_ROWS;
    return std::max(rows, filling);
}

bool entriesFit(std::size_t entries, float viewHeight, float rowHeight) {
    return static_cast<float>(entries) * rowHeight <= viewHeight;
}

namespace {
void showBarForEntries(common::BaseListPage& page, std::size_t entries) {
    const lib::extension::view::CustomTableView* table = page.getCustomTableView();
    common::parts::ScrollBar* bar = page.getScrollBar();
    if (!table || !bar) return;
    bar->setVisible(!entriesFit(entries, table->getViewSize().height, table->getCellHeight()));
}
} // namespace

engine::Node* buildEntryTable(common::BaseListPage& page, engine::Node* owner, engine::ui::Widget* root,
                              const char* frameName, const char* touchRectName, std::size_t entries,
                              const engine::Size& cellSize) {
    engine::ui::Widget* frame = root ? findWidget(root, frameName) : nullptr;
    if (!frame) return nullptr;
    const engine::Rect box = frame->getBoundingBox();
    frame->setVisible(false);
    engine::Node* base = engine::Node::create();
    owner->addChild(base);
    page.setBasePage(base);
    page.setCustomTableView(0, 1, tableRowsFor(entries, box.size.height, cellSize.height), cellSize, box.origin,
                            box.size, false);
    // The touch box must be read before the widget is removed, as removal may free it.
    if (engine::ui::Widget* touchRect = findWidget(root, touchRectName)) {
        page.setTouchArea(touchRect->getBoundingBox());
        touchRect->removeFromParent();
    }
    page.restoreScrollPosition(firstEntryOffset(page.getCustomTableView(), cellSize.height));
    showBarForEntries(page, entries);
    return base;
}

// The cell is placed by its anchor, so it stands centred only when that anchor is its own middle,
// as Partner sets it.
engine::Node* holdCell(engine::Node* cell, const engine::Size& rowSize) {
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setContentSize(rowSize);
    holder->setPosition({rowSize.width / 2, rowSize.height / 2});
    cell->setPosition({rowSize.width / 2, rowSize.height / 2});
    holder->addChild(cell);
    return holder;
}

engine::Vec2 firstEntryOffset(const lib::extension::view::CustomTableView* table, float rowHeight) {
    if (!table) return {0, 0};
    const float top = table->getViewSize().height - table->getContentSize().height;
    // With 7 rows of 126 in a view of 600, top is 600 - 882 = -282, and skipping two rows gives
    // -30.
    return {0, std::min(0.0f, top + rowHeight * static_cast<float>(LEADING_ROWS))};
}

int32_t entryPercent(const lib::extension::view::CustomTableView* table) {
    constexpr int32_t FULL = common::parts::ScrollBar::FULL_PERCENT;
    if (!table) return 0;
    // Offsets are negative: the knob runs from the first entry's offset, at the top, to 0, the end of the list.
    const float top = firstEntryOffset(table, table->getCellHeight()).y;
    const float y = table->getContentOffset().y;
    // No way to travel: the knob stays at the top, and the division below never meets a zero.
    if (top >= 0) return FULL;
    if (y >= 0) return 0;
    // With top at -400 and y at -100 this gives 25. Rounding up keeps the knob off 0 until the end
    // is reached; the clamp covers scrolling up into the leading rows, where the ratio passes 1.
    const auto percent = static_cast<int32_t>(std::ceil(y / top * static_cast<float>(FULL)));
    return std::clamp(percent, 0, FULL);
}

void reloadKeepingOffset(common::BaseListPage& page, std::size_t entries) {
    lib::extension::view::CustomTableView* table = page.getCustomTableView();
    if (!table) return;
    const engine::Vec2 before = table->getContentOffset();
    table->setRowNum(static_cast<int>(tableRowsFor(entries, table->getViewSize().height, table->getCellHeight())));
    table->reloadData();
    // Offsets are negative: the lowest valid one is the view's height less the content's.
    const float lowest = table->getViewSize().height - table->getContentSize().height;
    // The limit is measured after the reload because fewer rows raise it: in a view of 600, going
    // from 10 to 8 rows of 100 moves it from -400 to -200, so an old offset of -400 becomes -200.
    table->setContentOffset({before.x, std::max(before.y, lowest)});
    showBarForEntries(page, entries);
}

} // namespace reversi::scene::frame::contents::partners
