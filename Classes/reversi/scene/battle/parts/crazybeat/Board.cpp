/*
 * Builds the visible board from the battle model and turns touches into moves. attachBoard()
 * creates the sprite batches, then a cell per square and a touch widget for each playable one, and
 * counts the discs. A touch finds its square through the widget's tag and is passed to the
 * entrance player if the model lists it as movable. The widgets are registered with the scene, not
 * with this node, so destroy() has to take them out separately.
 */
#include "reversi/scene/battle/parts/crazybeat/Board.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Layout.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/crazybeat/Cell.h"
#include "reversi/scene/battle/parts/crazybeat/Piece.h"

namespace reversi::scene::battle::parts::crazybeat {

Board::CCNotificationData* Board::CCNotificationData::create(E_Notification kind, int flipCount) {
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->kind = kind;
    data->flipCount = flipCount;
    return data;
}

Board* Board::create(mode::CrazyBeat* scene) {
    auto* board = engine::makeAutoreleasedFrom<Board>(scene);
    board->init();
    return board;
}

Board::Board(mode::CrazyBeat* owner) : scene(owner) {}

Board::~Board() = default;

std::vector<std::string> Board::getUseTexturePaths() { return {PIECE_TEXTURE, HIGHLIGHT_TEXTURE}; }

// Falls back to GRID while the scene has no mode or the mode has no board.
int Board::boardSize() const {
    const reversi::battle::mode::CrazyBeat* mode = scene->getMode();
    return mode && mode->GetBoard() ? static_cast<int>(mode->GetBoard()->GetSize()) : GRID;
}

// Squares count from 1 and each row leaves room for a border on both sides, hence the + 2. On a
// board of 8, (3, 4) becomes 3 + 4 * 10 = 43. Cells and widget tags share this number.
unsigned Board::indexOf(int x, int y) const { return static_cast<unsigned>(x + y * (boardSize() + 2)); }

void Board::attachBoard() {
    create();
    scene->addChild(this, mode::CrazyBeat::Z_BOARD);
}

void Board::create() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(PIECE_SHEET);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(HIGHLIGHT_SHEET);
    playerBatch = engine::SpriteBatchNode::create(PIECE_TEXTURE, BATCH_CAPACITY);
    otherBatch = engine::SpriteBatchNode::create(PIECE_TEXTURE, BATCH_CAPACITY);
    shadowBatch = engine::SpriteBatchNode::create(PIECE_TEXTURE, BATCH_CAPACITY);
    highlightBatch = engine::SpriteBatchNode::create(HIGHLIGHT_TEXTURE, BATCH_CAPACITY);
    if (highlightBatch) addChild(highlightBatch.get(), Z_HIGHLIGHT);
    // The three batches share one order, so the sequence of adding decides: shadows go in first to
    // lie under the pieces.
    for (engine::SpriteBatchNode* batch : {shadowBatch.get(), otherBatch.get(), playerBatch.get()})
        if (batch) addChild(batch, Z_PIECES);

    // The scene must have its mode and board by now; boardSize() copes without them, building does
    // not.
    const reversi::battle::board::Board* model = scene->getMode()->GetBoard();
    const auto* layout = model->GetTilemapInfo();
    sizeType = layout ? layout->GetSizeType() : lib::TiledMapEditor::TiledMapEditorInfo::SIZE_TYPE_8X8;
    // Eight cells at 0.75 take the width of six at full size, so both kinds of board fill the same
    // area. A model without a layout counts as 8x8.
    contentScale = sizeType == lib::TiledMapEditor::TiledMapEditorInfo::SIZE_TYPE_8X8 ? 0.75f : 1.0f;
    setContentSize({GRID * CELL_WIDTH * VIEW_SCALE, GRID * CELL_HEIGHT * VIEW_SCALE});

    const int n = boardSize();
    const float width = native::PreferenceSingleton::GetInstance()->window.designWidth;
    // The middle of the grid in cell units: 4.5 for a board of 8, so column 1 lies 3.5 cells left
    // of the centre and column 8 as far to the right. Rows are subtracted the other way round,
    // which puts row 1 at the top.
    const float half = (static_cast<float>(n) + 1.0f) / 2.0f;
    const engine::Size content = getContentSize();
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const unsigned index = indexOf(x, y);
            const engine::Vec2 position{width / 2 + (static_cast<float>(x) - half) * CELL_WIDTH * contentScale,
                                        content.height / 2 +
                                            (half - static_cast<float>(y)) * CELL_HEIGHT * contentScale};
            Cell* cell = Cell::create(this, index);
            cell->attachCell(index, position, contentScale);
            // Each cell gets a piece for both sides, each in its own side's batch.
            cell->setPiece(Piece::SIDE_OTHER, otherBatch.get());
            cell->setPiece(Piece::SIDE_PLAYER, playerBatch.get());
            cells.emplace_back(cell);
            const bool ring = x == 1 || y == 1 || x == n || y == n;
            // On a 6x6 board the outermost squares get a cell but no widget, so they cannot be
            // touched.
            if (ring && sizeType == lib::TiledMapEditor::TiledMapEditorInfo::SIZE_TYPE_6X6) continue;
            engine::ui::Layout* widget = engine::ui::Layout::create();
            widget->setContentSize({CELL_WIDTH * contentScale, CELL_HEIGHT * contentScale});
            widget->setAnchorPoint({0.25f, 0.25f});
            widget->setPosition(position);
            // The tag is the link back to the square for cellTouchEventListener() and
            // getTouchWidget().
            widget->setTag(static_cast<int>(index));
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(
                engine::ui::Widget::TouchEventListener::weak(this, &Board::cellTouchEventListener));
            scene->addWidget(widget);
            touchWidgets.emplace_back(widget);
        }
    }
    countDiscs();
}

// Counts afresh from the model, so it can be repeated at will. Squares held by neither side are
// left out of both totals.
void Board::countDiscs() {
    playerDiscs = 0;
    otherDiscs = 0;
    const reversi::battle::board::Board* model = scene->getMode()->GetBoard();
    const int n = boardSize();
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const auto state = model->GetState(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (state == Piece::SIDE_PLAYER) ++playerDiscs;
            if (state == Piece::SIDE_OTHER) ++otherDiscs;
        }
}

// Any value other than SIDE_PLAYER is answered with the other side's count.
int Board::getDiscCount(int side) const { return side == Piece::SIDE_PLAYER ? playerDiscs : otherDiscs; }

// Returns null for an index without a cell, such as one on the border.
Cell* Board::getCell(unsigned index) const {
    for (const auto& cell : cells)
        if (cell->getIndex() == index) return cell.get();
    return nullptr;
}

engine::SpriteBatchNode* Board::getPieceSpriteBatchNode(int side) const {
    return side == Piece::SIDE_PLAYER ? playerBatch.get() : otherBatch.get();
}

engine::ui::Widget* Board::getTouchWidget(unsigned index) const {
    for (const auto& widget : touchWidgets)
        if (widget->getTag() == static_cast<int>(index)) return widget.get();
    return nullptr;
}

// Takes the board off the screen but leaves its cells and the scene's touch widgets in place;
// destroy() is the full teardown.
void Board::detachBoard() { removeFromParent(); }

void Board::destroy() {
    for (const auto& widget : touchWidgets) scene->removeWidget(widget.get());
    touchWidgets.clear();
    destroyAllCell();
    // Comes last because leaving the parent may release the last reference to this board; no
    // member may be used after it.
    removeFromParent();
}

void Board::destroyAllCell() {
    // Each cell is detached before its reference is dropped, while it is certain to exist.
    for (const auto& cell : cells) cell->detachCell();
    cells.clear();
}

void Board::cellTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType event) {
    // A touch counts on release, and not once the time is up.
    if (event != engine::ui::E_TouchEventType::Ended || scene->isTimedOut()) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    reversi::battle::mode::CrazyBeat* mode = scene->getMode();
    if (!widget || !mode || !mode->GetBoard() || !mode->GetEntrancePlayer()) return;
    // The tag is compared with the model's movable squares, so a touch on any other square has no
    // effect. Tag 43 on a board of 8 matches the point (3, 4).
    for (const auto& point : mode->GetBoard()->GetMovableList()) {
        if (indexOf(point.x, point.y) != static_cast<unsigned>(widget->getTag())) continue;
        mode->GetEntrancePlayer()->SetSelectPoint(point);
        return;
    }
}

// The notice goes out under the board's fixed id, by which the scene can tell it from those of
// other parts.
void Board::report(E_Notification kind, int flipCount) {
    scene->postCCNotification(scene, mode::CrazyBeat::BOARD_NOTIFICATION_ID,
                              CCNotificationData::create(kind, flipCount));
}

} // namespace reversi::scene::battle::parts::crazybeat
