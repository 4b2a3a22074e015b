// The board view's productions: discs falling in and flying away, a disc put, the turn-over of a move and
// the darkening at the end.
#include "reversi/scene/battle/parts/crazybeat/Board.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/crazybeat/Cell.h"
#include "reversi/scene/battle/parts/crazybeat/Piece.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
// putPieceOnCell plays this before its checks, so the sound is heard even when no disc can be
// shown.
constexpr const char* kPutSound = "sound/se/put";
constexpr const char* kShownSound = "sound/se/gacha_1";
// Only a stem: callbackFlipAllPieceFinish appends a number from 1 to MAX_MOVE_SOUND.
constexpr const char* kMoveSound = "sound/se/combo_";
constexpr const char* kShadowFrame = "general_piece/piece_shadow.png";
constexpr float kShadowSeconds = 0.1f;
// The wait and the fall add up to 1/30 + 1/15 = 0.1 s, which equals kShadowSeconds, so a shadow
// reaches full size and vanishes just as its disc lands. Change the three together.
constexpr float kFallWait = 1.0f / 30.0f;
constexpr float kFallSeconds = 1.0f / 15.0f;
constexpr float kBounceUp = 20.0f;
constexpr float kBounceUpSeconds = 1.0f / 15.0f;
constexpr float kBounceDownSeconds = 1.0f / 30.0f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kEaseRate = 2.0f;
constexpr float kBlackOutSeconds = 0.2f;
constexpr float kBlackOutWidth = 1.2f;

// Starts from wherever the caller has put the disc and keeps the caller's stretched scale until
// landing. The bounce (1/15 + 1/30 = 0.1 s) and the settling to scale `s` (0.1 s) then run side by
// side, so the whole action lasts about 0.2 s.
engine::ActionInterval* fallIn(const engine::Vec2& home, float s) {
    auto* fall = engine::EaseIn::create(engine::MoveTo::create(kFallSeconds, home), kEaseRate);
    auto* bounce = engine::Sequence::create(engine::MoveTo::create(kBounceUpSeconds, {home.x, home.y + kBounceUp}),
                                            engine::MoveTo::create(kBounceDownSeconds, home));
    auto* settle = engine::EaseOut::create(engine::ScaleTo::create(kSettleSeconds, s), kEaseRate);
    return engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(kFallWait), fall,
                                    engine::Spawn::create(bounce, settle));
}
} // namespace

// Both passes only start actions, so the discs of the two sides fall together and not one side
// after the other.
void Board::appear() {
    showAllPieces(Piece::SIDE_OTHER);
    showAllPieces(Piece::SIDE_PLAYER);
}

// The matching cells are collected first, because only the finished list tells which disc is the
// last. All discs share the same timing, so the landing of the player's last one stands for the
// whole board. Without a player disc in the model's layout no callback is scheduled.
void Board::showAllPieces(int side) {
    const reversi::battle::board::Board* model = scene->getMode()->GetBoard();
    std::vector<Cell*> shown;
    for (const auto& cell : cells) {
        const console::board::cell::Point point = model->GetPointFromIndex(cell->getIndex());
        if (model->GetState(point) == side && cell->getPiece(side)) shown.push_back(cell.get());
    }
    const float s = contentScale;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Cell* cell = shown[i];
        const engine::Vec2 home = cell->getPosition();
        if (engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName(kShadowFrame)) {
            shadow->setPosition(home);
            shadow->setScale(0.75f * s);
            shadow->runAction(
                engine::Sequence::create(engine::ScaleTo::create(kShadowSeconds, s), engine::RemoveSelf::create()));
            shadowBatch->addChild(shadow);
        }
        Piece* piece = cell->getPiece(side);
        // An action still running from an earlier production would go on moving or scaling the
        // disc against the fall.
        piece->stopAllActions();
        piece->setVisible(false);
        piece->setPosition({home.x, home.y + FALL_HEIGHT});
        // The disc falls narrow and tall, and fallIn brings both axes back to `s`. At a content
        // scale of 0.8 it starts 0.2 wide and 1.2 high.
        piece->setScaleX(0.25f * s);
        piece->setScaleY(1.5f * s);
        const bool last = side == Piece::SIDE_PLAYER && i + 1 == shown.size();
        if (!last) {
            piece->runAction(fallIn(home, s));
            continue;
        }
        piece->runAction(engine::Sequence::create(
            fallIn(home, s),
            engine::CallFunc::create(engine::Callback<void()>::weak(this, &Board::callbackShowBoard))));
    }
}

// The highlights come only now, so that they don't lie on squares while discs are still falling. A
// finished game gets neither highlights nor sound, but BoardShown is reported in either case.
void Board::callbackShowBoard() {
    reversi::battle::mode::CrazyBeat* mode = scene->getMode();
    if (mode && !mode->HasEnd()) {
        for (const auto& point : mode->GetBoard()->GetMovableList())
            if (Cell* cell = getCell(indexOf(point.x, point.y))) cell->setNextPieceNavi(highlightBatch.get());
        lib::extension::sound::SoundSingleton::PlaySE(kShownSound);
    }
    report(E_Notification::BoardShown);
}

void Board::disappear(bool withReport) {
    hideAllPieces(Piece::SIDE_OTHER, withReport);
    hideAllPieces(Piece::SIDE_PLAYER, withReport);
}

// Works from the discs that are visible on screen, not from the model, so it still fits when the
// model already holds another layout. The report needs at least one visible player disc to hang
// on.
void Board::hideAllPieces(int side, bool withReport) {
    std::vector<Piece*> shown;
    for (const auto& cell : cells)
        if (Piece* piece = cell->getPiece(side); piece && piece->isVisible()) shown.push_back(piece);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Piece* piece = shown[i];
        // Only the width goes to zero while the height stays, and the disc keeps that zero width
        // once hidden. showAllPieces, Cell::putPiece and Cell::resetPieces each set the scale anew
        // before the disc is seen again.
        auto* shrink = engine::EaseOut::create(
            engine::ScaleTo::create(DISAPPEAR_PIECE_DURATION, 0.0f, piece->getScaleY()), kEaseRate);
        if (withReport && side == Piece::SIDE_PLAYER && i + 1 == shown.size()) {
            piece->runAction(engine::Sequence::create(
                shrink, engine::Hide::create(),
                engine::CallFunc::create(engine::Callback<void()>::weak(this, &Board::callbackHideBoard))));
            continue;
        }
        piece->runAction(engine::Sequence::create(shrink, engine::Hide::create()));
    }
}

void Board::callbackHideBoard() { report(E_Notification::BoardHidden); }

// Every disc is invisible afterwards; appear has to follow to show the new layout.
void Board::boardChange() {
    countDiscs();
    for (const auto& cell : cells) cell->resetPieces(contentScale);
}

void Board::putPieceOnCell(unsigned index) {
    lib::extension::sound::SoundSingleton::PlaySE(kPutSound);
    Cell* cell = getCell(index);
    const reversi::battle::mode::CrazyBeat* mode = scene->getMode();
    if (!cell || !mode || !mode->GetEntrancePlayer()) return;
    // The state's number is used directly as the side, so the player states and the Piece::SIDE
    // values must agree.
    const int side = static_cast<int>(mode->GetEntrancePlayer()->GetState());
    cell->putPiece(side, getPieceSpriteBatchNode(side));
    // The shock waves of the landing.
    for (const char* frame : {"shock_wave1.png", "shock_wave2.png"}) {
        engine::Sprite* wave = engine::Sprite::createWithSpriteFrameName(frame);
        if (!wave) continue;
        // Index 10 is the digit in both names, as "shock_wave" takes up indexes 0 to 9. A renamed
        // frame would break this choice.
        const bool first = frame[10] == '1';
        wave->setPosition(first ? engine::Vec2{cell->getPositionX(), cell->getPositionY() + 105.0f}
                                : cell->getPosition());
        if (first) {
            wave->runAction(engine::Spawn::create(
                engine::MoveBy::create(0.05f, {0.0f, 7.0f}),
                engine::Sequence::create(engine::FadeTo::create(0.05f, 145), engine::FadeOut::create(1.0f / 15.0f)),
                engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.85f, 1.0f),
                                         engine::ScaleTo::create(1.0f / 15.0f, 0.67f, 1.0f))));
        } else {
            // The second wave stays hidden for 0.05 s, until the first has finished its rise, and
            // then swells and fades where the disc lands.
            wave->setVisible(false);
            wave->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.05f), engine::Show::create(),
                engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(1.0f / 12.0f, 1.5f),
                                                               engine::ScaleTo::create(1.0f / 30.0f, 1.8f)),
                                      engine::Sequence::create(engine::DelayTime::create(1.0f / 12.0f),
                                                               engine::FadeOut::create(1.0f / 30.0f)))));
        }
        // The holder stays at the board's origin, so the wave's position still counts in board
        // coordinates. The wave is removed after 0.18333 s, which outlasts both effects: 0.05 +
        // 1/15 = 0.117 s for the first and 0.05 + 1/12 + 1/30 = 0.167 s for the second.
        engine::Node* holder = engine::Node::create();
        holder->addChild(wave);
        wave->runAction(engine::Sequence::create(engine::DelayTime::create(0.18333f), engine::RemoveSelf::create()));
        holder->runAction(engine::Sequence::create(engine::DelayTime::create(10.0f), engine::RemoveSelf::create()));
        addChild(holder, Z_HIGHLIGHT);
    }
}

// Takes the discs from the newest entry of the model's direction log, so the model must have
// played the move before this is called. With an empty log nothing is turned or reported. The turn
// is always from SIDE_OTHER to SIDE_PLAYER, and all discs start at once, so the last one can carry
// the completion for the whole move.
void Board::flipPiece(const console::board::cell::Point& /*point*/) {
    const reversi::battle::board::Board* model = scene->getMode()->GetBoard();
    const auto log = model->GetDirectionLog();
    if (log.empty()) return;
    std::vector<Cell*> turned;
    for (const auto& [direction, discs] : log.back())
        for (const auto& disc : discs)
            if (Cell* cell = getCell(indexOf(disc.x, disc.y))) turned.push_back(cell);
    lastFlipCount = static_cast<int>(turned.size());
    for (std::size_t i = 0; i < turned.size(); ++i) {
        if (i + 1 < turned.size()) {
            turned[i]->runOverTurnAnimation(Piece::SIDE_OTHER, Piece::SIDE_PLAYER, 0.0f, nullptr, nullptr);
            continue;
        }
        // The payload is the disc count itself packed into a pointer, not an address; it must
        // never be dereferenced.
        turned[i]->runOverTurnAnimation(Piece::SIDE_OTHER, Piece::SIDE_PLAYER, 0.0f,
                                        Cell::Completion::weak(this, &Board::callbackFlipAllPieceFinish),
                                        reinterpret_cast<void*>(static_cast<intptr_t>(turned.size())));
    }
    // A move that turns nothing still ends.
    if (turned.empty()) callbackFlipAllPieceFinish(nullptr, nullptr);
}

// A null payload reads back as 0, which is how a move without turned discs is reported.
void Board::callbackFlipAllPieceFinish(engine::Node* /*node*/, void* payload) {
    // Raised before the sound is chosen, so the first move plays number 1; from the 30th on the
    // number stays at 30.
    moveSoundCount = std::min(moveSoundCount + 1, MAX_MOVE_SOUND);
    report(E_Notification::FlipsShown, static_cast<int>(reinterpret_cast<intptr_t>(payload)));
    lib::extension::sound::SoundSingleton::PlaySE(kMoveSound + std::to_string(moveSoundCount));
}

void Board::removeNextPieceNavi() {
    for (const auto& cell : cells) cell->removeMovableEffect();
}

void Board::blackOut() {
    const engine::Size size = getContentSize();
    // The layer is a fifth wider than the board and shifted left by half the excess. For a width
    // of 800 it is 960 wide and starts at -80, so it overhangs by 80 on each side.
    engine::LayerColor* layer = engine::LayerColor::create({0, 0, 0, 0}, size.width * kBlackOutWidth, size.height);
    layer->setPosition({-(kBlackOutWidth - 1.0f) * size.width / 2, 0.0f});
    // One step above Z_HIGHLIGHT, so the shock waves are darkened too.
    addChild(layer, Z_HIGHLIGHT + 1);
    layer->runAction(engine::FadeTo::create(kBlackOutSeconds, BLACK_OUT_OPACITY));
}

} // namespace reversi::scene::battle::parts::crazybeat
