/*
 * Runs one square of the board: it places the discs, pulses the highlight and plays the turn-over.
 * Discs and highlights hang in the board's batch nodes and not under the cell, so the cell has to
 * copy its position and scale to them and remove them itself. A turn-over passes through
 * runOverTurnAnimation, playOverTurn, onOverTurnEnd and onBoundEnd, with its state kept in the
 * turn members between the steps. When an animation can't be loaded, the next step is called
 * directly, so the completion is still reached.
 */
#include "reversi/scene/battle/parts/crazybeat/Cell.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/battle/parts/crazybeat/Piece.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
using Done = engine::Callback<void(engine::Node*)>;

constexpr const char* kShineFrame = "square_shine.png";
constexpr float kPulse = 1.0f / 3.0f;
constexpr float kPutJump = 43.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPutDrop = 0.05f;
constexpr float kPutSwell = 1.1f;

// Gives the sprite tagged `tag` in `root` the picture of a side's disc, anchored at its top left.
void showSide(engine::Node* root, int tag, int side) {
    // A missing tag, or a node that is no sprite, leaves the animation with the picture it was
    // loaded with.
    auto* sprite = dynamic_cast<engine::Sprite*>(lib::extension::util::getOffspringByTag(root, tag));
    if (!sprite) return;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance().getSpriteFrameByName(Piece::frameName(side)))
        sprite->setSpriteFrame(frame);
    sprite->setAnchorPoint({0.0f, 1.0f});
}

// One cycle of the ring: it shrinks to half size while becoming opaque, then grows back while
// fading. The zero-length first steps put every repeat on the same start. The fade lasts 0.1 +
// 0.2333 + 0.2333 + 0.1 = 0.667 s, as long as the two kPulse steps of the steady highlight, so
// both stay in step.
engine::ActionInterval* ringCycle(float s) {
    auto* scale =
        engine::Sequence::create(engine::ScaleTo::create(0.0f, s), engine::ScaleTo::create(0.1f, 0.82f * s),
                                 engine::ScaleTo::create(0.2f, 0.5f * s), engine::ScaleTo::create(0.2333f, 0.82f * s),
                                 engine::ScaleTo::create(0.1f, s));
    auto* fade = engine::Sequence::create(engine::FadeTo::create(0.0f, 0), engine::FadeTo::create(0.1f, 122),
                                          engine::FadeTo::create(0.2333f, 255), engine::FadeTo::create(0.2333f, 122),
                                          engine::FadeTo::create(0.1f, 0));
    return engine::Spawn::create(scale, fade);
}
} // namespace

Cell* Cell::create(Board* board, unsigned index) {
    auto* cell = engine::makeAutoreleased<Cell>();
    cell->board = board;
    cell->index = index;
    return cell;
}

Cell::~Cell() = default;

// Must come before setPiece and setNextPieceNavi, which read the position and cellScale set here.
void Cell::attachCell(unsigned square, const engine::Vec2& position, float scale) {
    index = square;
    cellScale = scale;
    setPosition(position);
    setScale(scale);
    board->addChild(this, 0, static_cast<int>(square));
}

// Removing the cell alone would leave its discs and highlight on screen, since they are children
// of the batch nodes.
void Cell::detachCell() {
    removeMovableEffect();
    for (Piece* piece : {player.get(), other.get()})
        if (piece) piece->removeFromParent();
    removeFromParent();
}

void Cell::setPiece(int side, engine::SpriteBatchNode* batch) {
    Piece* piece = Piece::create(side);
    if (!piece || !batch) return;
    piece->setPosition(getPosition());
    piece->setScale(cellScale);
    piece->setVisible(false);
    batch->addChild(piece, Board::Z_PIECES, static_cast<int>(index));
    (side == Piece::SIDE_PLAYER ? player : other) = piece;
}

// Gives null for any other side value and for a disc not made yet, so callers must test the
// result.
Piece* Cell::getPiece(int side) const {
    if (side == Piece::SIDE_PLAYER) return player.get();
    if (side == Piece::SIDE_OTHER) return other.get();
    return nullptr;
}

// The disc waits one frame above the square, drops in 0.05 s, is shown at 1.1 times its size for a
// frame and returns to scale. Position, scale and visibility are set first because an earlier
// production may have left the disc hidden or with no width.
void Cell::putPiece(int side, engine::SpriteBatchNode* /*batch*/) {
    Piece* piece = getPiece(side);
    if (!piece) return;
    const engine::Vec2 home = getPosition();
    piece->stopAllActions();
    piece->setPosition({home.x, home.y + kPutJump});
    piece->setScale(cellScale);
    piece->setVisible(true);
    piece->runAction(engine::Sequence::create(engine::DelayTime::create(kFrame), engine::MoveTo::create(kPutDrop, home),
                                              engine::ScaleTo::create(0.0f, kPutSwell * cellScale),
                                              engine::DelayTime::create(kFrame),
                                              engine::ScaleTo::create(0.0f, cellScale)));
}

void Cell::setNextPieceNavi(engine::SpriteBatchNode* batch) {
    // Clears an earlier highlight first, so repeated calls don't stack sprites in the batch.
    removeMovableEffect();
    if (!batch) return;
    navi = engine::Sprite::createWithSpriteFrameName(kShineFrame);
    naviRing = engine::Sprite::createWithSpriteFrameName(kShineFrame);
    // Both sprites or neither: hasNextPieceNavi looks at `navi` alone.
    if (!navi || !naviRing) {
        navi = nullptr;
        naviRing = nullptr;
        return;
    }
    for (engine::Sprite* sprite : {navi.get(), naviRing.get()}) {
        sprite->setPosition(getPosition());
        sprite->setScale(cellScale);
        sprite->setBlendFunc(engine::BlendFunc::ALPHA_ADDITIVE);
        batch->addChild(sprite);
    }
    navi->setOpacity(150);
    navi->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(kPulse, 255), engine::FadeTo::create(kPulse, 150))));
    naviRing->runAction(engine::RepeatForever::create(ringCycle(cellScale)));
}

void Cell::removeMovableEffect() {
    // Goes through pointers to the members so that they are really cleared; a cell without a
    // highlight is left as it is.
    for (engine::RefPtr<engine::Sprite>* sprite : {&navi, &naviRing}) {
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

// There is one set of turn members, so a second call before the end replaces the completion of the
// first. They are filled before anything starts, because without a delay and without loadable
// animations the completion runs before this method returns.
void Cell::runOverTurnAnimation(int from, int to, float delay, Completion completion, void* payload) {
    turnFrom = from;
    turnTo = to;
    turnCompletion = std::move(completion);
    turnPayload = payload;
    if (delay > 0.0f) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create(engine::Callback<void()>::weak(this, &Cell::playOverTurn))));
        return;
    }
    playOverTurn();
}

void Cell::playOverTurn() {
    const char* file = turnTo == Piece::SIDE_PLAYER ? "over_turn_white_to_black.ccbi" : "over_turn_black_to_white.ccbi";
    engine::Node* turn =
        lib::extension::util::readCCBIOnce(OVER_TURN_DIRECTORY, file, Done::weak(this, &Cell::onOverTurnEnd));
    // The still disc has to go, as the animation draws the same disc in its place.
    if (Piece* piece = getPiece(turnFrom)) piece->setVisible(false);
    if (!turn) {
        onOverTurnEnd(nullptr);
        return;
    }
    showSide(turn, TAG_FROM_SPRITE, turnFrom);
    showSide(turn, TAG_TO_SPRITE, turnTo);
    addChild(turn);
}

// The bounce alone leads on to onBoundEnd; the landing shock is decoration, and the turn goes on
// without it.
void Cell::onOverTurnEnd(engine::Node* /*node*/) {
    engine::Node* bound =
        lib::extension::util::readCCBIOnce(OVER_TURN_DIRECTORY, "bound.ccbi", Done::weak(this, &Cell::onBoundEnd));
    if (engine::Node* landing = lib::extension::util::readCCBIOnce(OVER_TURN_DIRECTORY, "shock_landing.ccbi"))
        addChild(landing);
    if (!bound) {
        onBoundEnd(nullptr);
        return;
    }
    showSide(bound, TAG_BOUND_SPRITE, turnTo);
    addChild(bound);
}

void Cell::onBoundEnd(engine::Node* /*node*/) {
    // Moved out and cleared before the call, so a completion that starts a new turn on this cell
    // doesn't have its own completion wiped.
    const Completion completion = std::move(turnCompletion);
    turnCompletion = nullptr;
    // The turned disc is in place before the completion runs, so whoever is told finds the square
    // in its final look.
    if (Piece* piece = getPiece(turnTo)) {
        piece->stopAllActions();
        piece->setPosition(getPosition());
        piece->setScale(cellScale);
        piece->setVisible(true);
    }
    if (completion) completion(this, turnPayload);
}

void Cell::resetPieces(float scale) {
    cellScale = scale;
    for (Piece* piece : {player.get(), other.get()}) {
        if (!piece) continue;
        // Without this a running fall or drop would move the disc, or show it again, after the
        // reset.
        piece->stopAllActions();
        piece->setVisible(false);
        piece->setScale(scale);
        piece->setPosition(getPosition());
    }
}

} // namespace reversi::scene::battle::parts::crazybeat
