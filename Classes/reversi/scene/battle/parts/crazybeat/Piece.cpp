/*
 * Builds a disc sprite from the cached frame of its side, giving null instead of a half-made disc
 * when the side or frame is missing.
 */
#include "reversi/scene/battle/parts/crazybeat/Piece.h"

#include "engine/render/SpriteFrameCache.h"

namespace reversi::scene::battle::parts::crazybeat {

const char* Piece::frameName(int side) {
    if (side == SIDE_PLAYER) return "general_piece/piece_player.png";
    if (side == SIDE_OTHER) return "general_piece/piece_enemy.png";
    return "";
}

Piece* Piece::create(int side) {
    if (side != SIDE_PLAYER && side != SIDE_OTHER) return nullptr;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName(side));
    // The frame must already be in the cache; nothing is loaded here.
    if (!frame) return nullptr;
    auto* piece = engine::makeAutoreleased<Piece>();
    if (!piece->initWithSpriteFrame(frame)) return nullptr;
    // Set last, so a disc handed out has side -1 or 1, never the default 0.
    piece->side = side;
    return piece;
}

} // namespace reversi::scene::battle::parts::crazybeat
