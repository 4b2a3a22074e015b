#include "reversi/scene/common/BaseListPage.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Ease.h"
#include "engine/actions/Scale.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"

namespace reversi::scene::common {

using engine::Node;
using engine::Vec2;
using engine::ext::TableView;
using engine::ext::TableViewCell;

namespace {
constexpr int32_t MAX_MASK_COLUMNS = 32;
constexpr int32_t FULL_PERCENT = 100;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float RELEASED_SCALE = 1.0f;
constexpr float PRESS_SECONDS = 0.1f;
constexpr float PRESS_EASE_RATE = 2;
// Where the world position of a cell node is reported, a little below and left of its centre.
const Vec2 CELL_WORLD_NUDGE{-3, -3};

float designHeight() { return native::PreferenceSingleton::GetInstance()->window.designHeight; }

void scaleTo(Node* node, float scale) {
    node->stopAllActions();
    node->runAction(engine::EaseOut::create(engine::ScaleTo::create(PRESS_SECONDS, scale), PRESS_EASE_RATE));
}

// A node is hit when the point lies in its content-size rectangle centred on its position.
bool hits(const Node* node, const Vec2& point) {
    const engine::Size size = node->getContentSize();
    const Vec2 at = node->getPosition();
    return engine::Rect{{at.x - size.width / 2, at.y - size.height / 2}, size}.contains(point);
}
} // namespace

void BaseListPage::setBasePage(Node* node) {
    // A page that moves its list to another holder keeps one bar: the earlier holder's goes.
    if (parts::ScrollBar* earlier = scrollBar_.get()) earlier->removeFromParent();
    basePage_ = node;
    parts::ScrollBar* bar = parts::ScrollBar::create();
    bar->setScrollBar(static_cast<int32_t>(parts::ScrollBar::E_AlignType::Vertical));
    bar->setPosition({BAR_X, designHeight() - BAR_TOP_MARGIN});
    node->addChild(bar, -1);
    if (engine::Scale9Sprite* line = bar->getBar()) {
        line->setContentSize({designHeight() - BAR_LENGTH_MARGIN, line->getContentSize().height});
        bar->setPercent(bar->getPercent());
    }
    scrollBar_ = bar;
}

void BaseListPage::setCustomTableView(int32_t /*direction*/, int32_t columns, uint32_t rows,
                                      const engine::Size& cellSize, const Vec2& position, const engine::Size& viewSize,
                                      bool pressedAnimation) {
    assert(basePage_ && "setBasePage comes first");
    // Building scrolls the new table to its start; that is not where the player left the list.
    building_ = true;
    rows_ = rows;
    rowsAgain_ = rows;
    columns_ = columns;
    cellSize_ = cellSize;
    lib::extension::view::CustomTableView* table = lib::extension::view::CustomTableView::create(this, viewSize);
    tableView_ = table;
    table->setDirection(engine::ext::E_ScrollViewDirection::Vertical);
    table->setDelegate(this);
    table->setIsPressedAnimation(pressedAnimation);
    table->setColumnNum(columns);
    table->setRowNum(static_cast<int>(rows));
    table->setCellSize(cellSize.width, cellSize.height);
    table->setPosition(position);
    table->reloadData();
    basePage_->addChild(table, -1);
    if (table->getContentOffset().y >= 0) {
        if (scrollBar_) scrollBar_->setVisible(false);
        table->setBounceable(false);
        table->setPosition(position + Vec2{NO_BAR_SHIFT, 0});
    }
    building_ = false;
}

unsigned BaseListPage::numberOfCellsInTableView(TableView*) { return rows_; }

// A row that scrolled out of sight hands its cell back for the next row to come in: the table keeps every cell
// it was given back until it is asked for one, so a list that only ever made new cells would hold on to every
// row it ever showed, and each frame would walk them all. A cell still held elsewhere (the one a finger is
// being lifted from while the list reloads) keeps its row for its holder; a new cell stands in for it.
TableViewCell* BaseListPage::tableCellAtIndex(TableView* table, unsigned row) {
    TableViewCell* cell = table->dequeueCell();
    // Once dequeued, a cell nobody else holds has only the autorelease pool's reference.
    if (cell && cell->getReferenceCount() == 1)
        cell->removeAllChildren();
    else
        cell = TableViewCell::create();
    Node* rowNode = Node::create();
    uint32_t mask = 0;
    for (int32_t column = 0; column < columns_; ++column) {
        Node* node = cellNodeAtIndex(column, static_cast<int32_t>(row));
        if (!node)
            node = Node::create();
        else if (column < MAX_MASK_COLUMNS)
            mask |= 1u << column;
        if (cellMargin_ > 0) node->setPosition(node->getPosition() + Vec2{cellMargin_, cellMargin_});
        rowNode->addChild(node, 0, column);
        node->setContentSize(cellSize_);
    }
    rowMasks_[static_cast<int32_t>(row)] = mask;
    const engine::Size rowSize = cellSizeForTable(table);
    cell->addChild(rowNode, 0, static_cast<int>(row));
    rowNode->setContentSize({rowSize.width + cellMargin_, rowSize.height + cellMargin_});
    return cell;
}

uint32_t BaseListPage::getRowMask(int32_t row) const {
    const auto found = rowMasks_.find(row);
    return found == rowMasks_.end() ? 0 : found->second;
}

Node* BaseListPage::getCellNode(int32_t row, int32_t column) {
    if (!tableView_) return nullptr;
    const int32_t index = row + rowIndexOffset_;
    if (index < 0) return nullptr;
    TableViewCell* cell = tableView_->cellAtIndex(static_cast<unsigned>(index));
    Node* rowNode = cell ? cell->getChildByTag(index) : nullptr;
    return rowNode ? rowNode->getChildByTag(column) : nullptr;
}

Vec2 BaseListPage::getCellNodeWorldPosition(const Cell& cell) {
    Node* node = getCellNode(cell.row, cell.column);
    if (!node || !node->getParent()) return CELL_WORLD_NUDGE;
    return node->getParent()->convertToWorldSpace(node->getPosition()) + CELL_WORLD_NUDGE;
}

int32_t BaseListPage::getPercent() {
    if (!tableView_) return 0;
    const float y = tableView_->getContentOffset().y;
    if (y > 0) return 0;
    // Content no taller than its view cannot scroll: the bar rests at the bottom.
    const float range = tableView_->getContainer()->getContentSize().height - tableView_->getViewSize().height;
    if (range <= 0) return 0;
    const auto percent = static_cast<int32_t>(std::ceil(std::fabs(y) / range * FULL_PERCENT));
    return std::clamp(percent, 0, FULL_PERCENT);
}

void BaseListPage::restoreScrollPosition(const Vec2& defaultOffset) {
    if (!tableView_) return;
    tableView_->setContentOffset(
        ListScrollObserverSingleton::GetInstance()->GetScrollPosition(getAction(), defaultOffset));
}

void BaseListPage::scrollViewDidScroll(engine::ext::ScrollView* view) {
    if (scrollBar_) scrollBar_->setPercent(getPercent());
    if (building_) return;
    ListScrollObserverSingleton::GetInstance()->SetScrollPosition(getAction(), view->getContentOffset());
}

void BaseListPage::addExcludedArea(const engine::Rect& area) {
    excludedAreas_.push_back(area);
    if (tableView_) tableView_->addCoveredArea(area);
}

bool BaseListPage::isInTouchArea(const Vec2& point) const {
    if (!touchArea_.contains(point)) return false;
    return std::none_of(excludedAreas_.begin(), excludedAreas_.end(),
                        [&](const engine::Rect& area) { return area.contains(point); });
}

Node* BaseListPage::rowNodeOf(TableViewCell* cell, int row) { return cell ? cell->getChildByTag(row) : nullptr; }

template <class Act>
void BaseListPage::forEachHitColumn(TableViewCell* cell, int row, const Vec2& point, bool realOnly, Act act) {
    Node* rowNode = rowNodeOf(cell, row);
    if (!rowNode) return;
    const Vec2 local = rowNode->convertToNodeSpace(point);
    const uint32_t mask = getRowMask(row);
    for (int32_t column = 0; column < columns_; ++column) {
        Node* node = rowNode->getChildByTag(column);
        if (!node || !hits(node, local)) continue;
        const bool real = column < MAX_MASK_COLUMNS && (mask & (1u << column)) != 0;
        if (realOnly && !real) continue;
        act(column, node, local);
    }
}

void BaseListPage::tableCellPressed(TableView* table, TableViewCell* cell, int row, const Vec2& point) {
    if (row < 0 || !isInTouchArea(point)) return;
    forEachHitColumn(cell, row, point, true, [&](int32_t column, Node* node, const Vec2& local) {
        if (pressAnimationOn()) runPressedAction(node);
        onTouchBeganCell(table, cell, column, row, node, local);
    });
}

void BaseListPage::tableCellMoved(TableView* table, TableViewCell* cell, int row, const Vec2& point) {
    if (row < 0) return;
    forEachHitColumn(cell, row, point, true, [&](int32_t column, Node* node, const Vec2& local) {
        if (pressAnimationOn()) runPressedAction(node);
        onTouchMovedCell(table, cell, column, row, node, local);
    });
    if (scrollBar_) scrollBar_->setPercent(getPercent());
}

void BaseListPage::tableCellReleased(TableView* table, TableViewCell* cell, int row, const Vec2& point) {
    if (row < 0 || !isInTouchArea(point)) return;
    forEachHitColumn(cell, row, point, true, [&](int32_t column, Node* node, const Vec2& local) {
        if (pressAnimationOn()) runReleasedAction(node);
        onTouchEndedCell(table, cell, column, row, node, local);
    });
}

void BaseListPage::tableCellCanceled(TableView*, TableViewCell* cell, int row, const Vec2& point) {
    if (row < 0) return;
    forEachHitColumn(cell, row, point, false, [&](int32_t, Node* node, const Vec2&) {
        if (pressAnimationOn()) runCanceledAction(node);
    });
}

void BaseListPage::runPressedAction(Node* node) { scaleTo(node, PRESSED_SCALE); }

void BaseListPage::runReleasedAction(Node* node) { scaleTo(node, RELEASED_SCALE); }

void BaseListPage::runCanceledAction(Node* node) { runReleasedAction(node); }

} // namespace reversi::scene::common
