/*
 * Lays out the reversi board on a layer: a black backing, the tile map in a scaled container, and
 * one cell view per square with its touch rectangle. The init method can run again for a new map;
 * it clears the old map and cells, then rebuilds them from the battle board. Cells are found by
 * the battle board's index, which counts a border around the squares. The rest converts between
 * board points and positions and answers where the movable squares are. Sizes and positions all go
 * through one scale factor, chosen by the map's size type.
 */
#include "reversi/scene/battle/parts/Board.h"

#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/LayerColor.h"
#include "engine/render/LayerGradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/common/TimingBeat.h"

namespace reversi::scene::battle::parts {

namespace {
// Size type of an 8 x 8 map; any other is a 6 x 6 map drawn larger.
constexpr int kLargeSizeType = 1;
constexpr int kBoardOrder = 300;
// Eight cells at 0.75 are as wide as six at full size, so both kinds of map fill the same width.
constexpr float kLargeScale = 0.75f;
} // namespace

Board::CellNodeData::CellNodeData(Cell* view, const engine::Rect& touch, uint32_t cellIndex)
    : cell(view), rect(touch), index(cellIndex) {}

Board::CellNodeData::~CellNodeData() {
    // Erasing a map entry thus detaches its view too, so clearing cellMap_ is enough to take down
    // all the cells.
    if (cell) cell->detach();
}

Board::CCNotificationData* Board::CCNotificationData::create(E_NotificationId id) {
    return engine::makeAutoreleasedFrom<CCNotificationData>(id);
}

Board* Board::create(Reversi* reversi) { return engine::makeAutoreleasedFrom<Board>(reversi); }

Board* Board::create(engine::Node* layer, Manage* manage) { return engine::makeAutoreleasedFrom<Board>(layer, manage); }

Board::Board(engine::Node* layer, Manage* manage) : PartsBase(nullptr), layer_(layer), manage_(manage) {
    // The layer is used at once and must not be null. The timer node is in place before init runs.
    timerNode_ = engine::Node::create();
    layer_->addChild(timerNode_.get());
    init();
}

Board::~Board() {
    // The layer holds the nodes added to it, so each is taken off by hand; releasing the board's
    // own references would leave them on the screen. The long press and the cells go first, the
    // timer node last.
    stopLongPress();
    cellMap_.clear();
    timingBeat_.reset();
    if (changeNode_) changeNode_->removeFromParent();
    if (tutorialEmphasis_) tutorialEmphasis_->removeFromParent();
    if (ring_) ring_->removeFromParent();
    removeTileMap();
    if (mapContainer_) mapContainer_->removeFromParent();
    if (backing_) backing_->removeFromParent();
    if (darkLayer_) darkLayer_->removeFromParent();
    for (auto& glow : edgeGlows_) glow->removeFromParent();
    for (auto& [index, pillar] : lightPillars_) pillar->removeFromParent();
    for (auto& banner : pickupBanners_) banner->removeFromParent();
    if (timerNode_) {
        timerNode_->unscheduleAllCallbacks();
        timerNode_->stopAllActions();
        timerNode_->removeFromParent();
    }
}

float Board::getContentScaleFactor(int sizeType) { return sizeType == kLargeSizeType ? kLargeScale : 1.0f; }

float Board::getContentScaleFactor() const {
    const BattleBoard* board = getBattleBoard();
    const auto* layout = board ? board->GetTilemapInfo() : nullptr;
    // Without a board or map information the large type is assumed, which gives 0.75.
    return getContentScaleFactor(layout ? layout->GetSizeType() : kLargeSizeType);
}

void Board::init() {
    // The old map and cells go first, so a board without map information ends up empty instead of
    // showing the previous one.
    removeTileMap();
    cellMap_.clear();
    timingBeat_ = std::make_unique<common::TimingBeat>();
    BattleBoard* board = getBattleBoard();
    if (board && board->GetTilemapInfo()) {
        addMap(board);
        addCells(board);
    }
    // The glows do not depend on the map: they are made on the first run and survive later ones.
    if (edgeGlows_.empty()) {
        createEdgeGlows();
        runUserStateOfHitPointAnimation();
    }
    stopLongPress();
}

void Board::removeTileMap() {
    // The map's layers stay: the battle board still reads them.
    if (tileMap_) {
        tileMap_->removeFromParent();
        tileMap_ = nullptr;
    }
    // The backing is only hidden here; addMap replaces it when a new map comes.
    if (backing_) backing_->setVisible(false);
}

void Board::addMap(BattleBoard* board) {
    if (mapContainer_) {
        // The old container lets go of its children before it is dropped itself.
        mapContainer_->removeAllChildren();
        mapContainer_->removeFromParent();
    }
    if (backing_) backing_->removeFromParent();
    const engine::Vec2 screen = screenSize();
    const float f = getContentScaleFactor();

    backing_ = engine::Sprite::create();
    // The sprite has no texture, so its rectangle and colour make a plain black area. It spans the
    // screen's width, while the map area has a fixed one.
    backing_->setTextureRect(engine::Rect{{0, 0}, {screen.x, kAreaHeight}});
    backing_->setColor({0, 0, 0});
    backing_->setPosition(screen.x / 2, kAreaHeight / 2);
    getLayer()->addChild(backing_.get(), kBoardOrder);

    mapContainer_ = engine::Node::create();
    mapContainer_->setAnchorPoint({0, 0});
    mapContainer_->setContentSize({kAreaWidth, kAreaHeight});
    // With its anchor at (0, 0), the container's origin lies in the middle of the area. The map is
    // anchored at its own centre, so it is laid out and scaled around that point.
    mapContainer_->setPosition(kAreaWidth / 2, kAreaHeight / 2);
    mapContainer_->setScale(f);
    if (engine::Node* map = board->GetTilemapInfo()->GetMap()) {
        tileMap_ = map;
        // The map belongs to the battle board and may still hang under an earlier parent; it has
        // to leave that before it can be added here.
        map->removeFromParent();
        map->setAnchorPoint({0.5f, 0.5f});
        map->setPosition(static_cast<float>(getContetOffsetX(board)), 0);
        mapContainer_->addChild(map);
    }
    getLayer()->addChild(mapContainer_.get(), kBoardOrder);
}

void Board::addCells(BattleBoard* board) {
    const float f = getContentScaleFactor();
    const int n = static_cast<int>(board->GetSize());
    const bool smallMap = board->GetTilemapInfo()->GetSizeType() != kLargeSizeType;
    const float offsetX = static_cast<float>(getContetOffsetX(board));
    const float middle = static_cast<float>(n + 1) / 2;
    const float width = Cell::CELL_SIZE.width * f;
    const float height = Cell::CELL_SIZE.height * f;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            // A row is n + 2 wide because of the border on both sides. For n = 8, square (1, 1)
            // has index 11 and (8, 8) has 88. Lookups by the battle board's index rely on this
            // formula.
            const auto index = static_cast<uint32_t>(x + y * (n + 2));
            // Offsets count from the middle of the board: for n = 8 the middle is 4.5, so column 1
            // lies 3.5 cells to its left and column 8 as far to its right. Row 1 is at the top,
            // hence the reversed sign for y.
            const engine::Vec2 position(kAreaWidth / 2 + (static_cast<float>(x) - middle) * width + offsetX,
                                        kAreaHeight / 2 + (middle - static_cast<float>(y)) * height);
            Cell* cell = Cell::create(getReversi(), getLayer(), engine::Vec2(x, y), position, f, index);
            const bool ring = x == 1 || y == 1 || x == n || y == n;
            engine::Rect rect;
            // On a small map the outer ring still gets cells, so every index has a view, but their
            // rectangles stay empty. With n = 8, only squares 2 to 7 have a touch area.
            if (!(smallMap && ring))
                rect = engine::Rect{{position.x - width / 2, position.y - height / 2}, {width, height}};
            cellMap_[static_cast<int32_t>(index)] = std::make_unique<CellNodeData>(cell, rect, index);
        }
    }
}

Cell* Board::getCellNode(uint32_t index) const {
    const auto found = cellMap_.find(static_cast<int32_t>(index));
    // An index with no cell, such as one on the border, gives null, and getUnitSprite passes that
    // on.
    return found == cellMap_.end() ? nullptr : found->second->cell.get();
}

engine::Sprite* Board::getUnitSprite(unsigned index) const {
    Cell* cell = getCellNode(index);
    return cell ? cell->getUnitSprite() : nullptr;
}

Board::Point Board::getBoardStartPoint() const {
    const BattleBoard* board = getBattleBoard();
    const bool large = !board || !board->GetTilemapInfo() || board->GetTilemapInfo()->GetSizeType() == kLargeSizeType;
    // The first playable square: a small map starts one square further in, past the outer ring.
    return large ? Point(1, 1) : Point(2, 2);
}

// Turns rows counted from the top into rows counted from the bottom: 0 becomes 7 on a large map
// and 5 on a small one. Applying it twice gives the row back, so both conversions below can use
// it.
int Board::getBoardReverseY(int y) const { return (getBoardStartPoint().x == 1 ? 7 : 5) - y; }

engine::Vec2 Board::convertBoardPointToScreenPoint(const Point& point, bool centre) const {
    const float f = getContentScaleFactor();
    const Point start = getBoardStartPoint();
    // Measured from the lower left corner of the playable squares. On a small map, point (2, 2) is
    // column 0 and row 5 from the bottom, so it gives x = 0 and y = five cell heights. That is the
    // square's lower left corner; `centre` adds half a cell each way.
    engine::Vec2 position(static_cast<float>(point.x - start.x) * Cell::CELL_SIZE.width * f,
                          static_cast<float>(getBoardReverseY(point.y - start.y)) * Cell::CELL_SIZE.height * f);
    if (centre) position += engine::Vec2(Cell::CELL_SIZE.width * f / 2, Cell::CELL_SIZE.height * f / 2);
    return position;
}

Board::Point Board::convertScreenPointToBoardPoint(const engine::Vec2& position) const {
    const float f = getContentScaleFactor();
    const Point start = getBoardStartPoint();
    // The cast drops the fraction, so any position within a square gives that square. The result
    // is not checked against the board's range.
    const int column = static_cast<int>(position.x / (Cell::CELL_SIZE.width * f));
    const int row = static_cast<int>(position.y / (Cell::CELL_SIZE.height * f));
    return {column + start.x, getBoardReverseY(row) + start.y};
}

int Board::getContetOffsetX(const BattleBoard* board) const {
    const float f = getContentScaleFactor();
    const auto mapSize = static_cast<float>(board ? board->GetTiledMapSize() : 0);
    // Half of the width the map leaves free, cut to a whole number: a 700 wide screen and eight
    // cells of 80 after scaling would give 30. A null board counts as size 0 and gives half the
    // screen.
    return static_cast<int>((screenSize().x - f * Cell::CELL_SIZE.width * mapSize) * 0.5f);
}

std::vector<engine::Vec2> Board::getMovablePointsWorldPosition(const Manage* manage) const {
    std::vector<engine::Vec2> positions;
    const auto* mode = manage ? manage->GetRunningNormalMode() : nullptr;
    if (!mode || !mode->GetBoard()) return positions;
    const BattleBoard* board = mode->GetBoard();
    for (const Point& point : board->GetMovableList()) {
        // Points without a cell view are skipped, so the result can be shorter than the movable
        // list. With no running normal mode or no board it is empty.
        if (Cell* cell = getCellNode(board->GetIndexFromPoint(point))) positions.push_back(cell->getPosition());
    }
    return positions;
}

bool Board::isInnerMovablePoint(const engine::Vec2& position, const Manage* manage) const {
    const float f = getContentScaleFactor();
    const float halfWidth = Cell::CELL_SIZE.width * f / 2;
    const float halfHeight = Cell::CELL_SIZE.height * f / 2;
    for (const engine::Vec2& centre : getMovablePointsWorldPosition(manage)) {
        // The edges count as inside, so a position on the line between two squares matches if
        // either is movable. It must be in the same coordinates as the cells' own positions.
        if (position.x >= centre.x - halfWidth && position.x <= centre.x + halfWidth &&
            position.y >= centre.y - halfHeight && position.y <= centre.y + halfHeight)
            return true;
    }
    return false;
}

} // namespace reversi::scene::battle::parts
