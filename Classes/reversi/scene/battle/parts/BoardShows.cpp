// The board's shows on its pieces and squares: the stage-start appearance, the advantage shine after a board
// change, the synchro-beat result on a square, the tutorial frame, the focus zoom and the board snapshot.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/scene/battle/parts/Cell.h"

#include <algorithm>
#include <vector>

namespace reversi::scene::battle::parts {

namespace {
const char* const kSynchroDirectory = "battle/production/synchro_beat/Published-iOS/";
constexpr int kSynchroOrder = 645;
constexpr int kEmphasisOrder = 648;
// At sixty steps a second, piece i of the first side starts i / 60 seconds late: piece 0 at once,
// piece 30 after half a second.
constexpr float kAppearStep = 1.0f / 60;
// Least distance the success text keeps from the left and right screen edges; kFailureMargin does
// the same for the failure text.
constexpr float kSuccessMargin = 82;
constexpr float kFailureMargin = 58;
constexpr float kFocusScale = 1.15f;
// The focused square is brought only this share of the way; a share of 1 would put it exactly on
// the container's own resting position.
constexpr float kFocusShare = 0.55f;
constexpr float kFocusMove = 0.15f;
constexpr float kFocusHold = 0.5f;

} // namespace

// Sorts the pieces into one index list per cell state and hides them, then starts the first side.
// The second side follows from onAppearanceSideFinished, which runs the callback last. Without a
// board, n is 0, both lists stay empty and the callback runs before this method returns.
void Board::runAppearanceCellUnitAnimation(Callback callback) {
    appearanceCallback_ = std::move(callback);
    appearanceLists_.clear();
    const BattleBoard* board = getBattleBoard();
    const int n = board ? static_cast<int>(board->GetSize()) : 0;
    // Board coordinates start at 1 and include n, so an 8 by 8 board is read from (1, 1) to (8,
    // 8).
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const BattleCell* cell = board->GetBattleCell(Point(x, y));
            if (!cell || !cell->GetUnit()) continue;
            const auto index = static_cast<int32_t>(board->GetIndexFromPoint(*cell));
            appearanceLists_[cell->state].push_back(index);
            // Both sides are hidden up front; otherwise the second side's pieces would stand in
            // full view while the first side is still appearing.
            if (engine::Sprite* piece = getUnitSprite(static_cast<unsigned>(index))) piece->setVisible(false);
        }
    }
    runAppearanceSide(console::board::cell::Cell::First);
}

void Board::runAppearanceSide(int side) {
    std::vector<int32_t>& list = appearanceLists_[side];
    // The shuffled order sets the first side's stagger, and for both sides it decides which cell
    // comes last and carries the continuation.
    lib::RandomSingleton::RandomShuffle(list);
    const bool first = side == console::board::cell::Cell::First;
    engine::WeakPtr<Board> self(this);
    const Callback next = [self, side] {
        if (Board* alive = self.get()) alive->onAppearanceSideFinished(side);
    };
    // A side without pieces is passed over.
    if (list.empty()) {
        next();
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        Cell* cell = getCellNode(static_cast<uint32_t>(list[i]));
        if (!cell) continue;
        if (engine::Sprite* piece = cell->getUnitSprite()) piece->setVisible(false);
        const auto kind = first ? Cell::E_Appearance_Animation_Type::First : Cell::E_Appearance_Animation_Type::Second;
        // Only the first side is staggered; the second side's pieces all start together with no
        // delay.
        const float delay = first ? static_cast<float>(i) * kAppearStep : 0;
        // Only the last cell in the list gets the continuation, so the next side starts once and
        // not once per piece.
        cell->runAppearanceUnitAnimation(kind, delay, i + 1 == list.size() ? next : Callback());
    }
}

void Board::onAppearanceSideFinished(int side) {
    if (side == console::board::cell::Cell::First) {
        runAppearanceSide(console::board::cell::Cell::Second);
        return;
    }
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // a new appearance does not have its own callback wiped afterwards.
    const Callback done = std::move(appearanceCallback_);
    appearanceCallback_ = nullptr;
    done();
}

// With a positive delay this only stores its arguments and books a second call with delay 0, which
// then plays the shine. The timer holds the board weakly, so nothing plays if the board is gone by
// then.
void Board::attachBoardAdvantageAnimation(bool advantage, float delay, Callback callback) {
    advantage_ = advantage;
    advantageCallback_ = callback;
    if (delay > 0) {
        engine::WeakPtr<Board> self(this);
        timerNode_->performLater(delay, [self, advantage, callback](float) {
            if (Board* alive = self.get()) alive->attachBoardAdvantageAnimation(advantage, 0, callback);
        });
        return;
    }
    Manage* manage = getManage();
    const auto men = getAllPlayerLayerCellList(manage->GetPlayerManage()->GetManPlayer());
    const auto coms = getAllPlayerLayerCellList(manage->GetPlayerManage()->GetComPlayer());
    // One cell carries the callback so that it is handed over once: the computer's last cell, or
    // the man's last when the computer has none. With no cells on either side the callback runs at
    // once, as no animation could report the end.
    const Cell* carrier = !coms.empty() ? coms.back() : !men.empty() ? men.back() : nullptr;
    if (!carrier) {
        callback();
        return;
    }
    // Capturing the callback by reference works because shine is used only inside this call and is
    // never stored.
    const auto shine = [carrier, &callback](Cell* cell, bool good) {
        const Callback mine = cell == carrier ? callback : Callback();
        if (good)
            cell->runUnitBoardAdvantageAnimation(mine);
        else
            cell->runUnitBoardDisadvantageAnimation(mine);
    };
    // The flag is seen from the man's side, so the computer's cells below get the opposite
    // animation.
    for (Cell* cell : men) shine(cell, advantage);
    lib::extension::sound::SoundSingleton::PlaySE(advantage ? "sound/se/tb_excellent" : "sound/se/tb_miss");
    for (Cell* cell : coms) shine(cell, !advantage);
}

// Plays the effect on the square and the text as two separate animations; only the effect carries
// the callback and data. Without a board or cell node, both fall back to the middle of the board
// area.
void Board::runSynchroBeatSuccessAnimation(const Point& point, lib::extension::util::CCBIDataCallback callback,
                                           void* data) {
    const BattleBoard* board = getBattleBoard();
    Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr;
    const engine::Vec2 position = cell ? cell->getPosition() : engine::Vec2(screenSize().x / 2, kAreaHeight / 2);
    const float f = getContentScaleFactor();
    playOnceAt(kSynchroDirectory, "effect_boad1.ccbi", position, f, kSynchroOrder, std::move(callback), data);
    // The text is kept clear of the screen edges. On a screen 640 wide, a square at x 40 puts it
    // at 82 and one at x 600 puts it at 558. std::clamp needs its low bound not above the high
    // one, so the screen must be at least 164 wide.
    const engine::Vec2 text(std::clamp(position.x, kSuccessMargin, screenSize().x - kSuccessMargin), position.y);
    playOnceAt(kSynchroDirectory, "effect_boad_text1.ccbi", text, 1, kSynchroOrder);
}

void Board::runSynchroBeatFailedAnimation(const Point& point, lib::extension::util::CCBIDataCallback callback,
                                          void* data) {
    const BattleBoard* board = getBattleBoard();
    Cell* cell = board ? getCellNode(board->GetIndexFromPoint(point)) : nullptr;
    const engine::Vec2 position = cell ? cell->getPosition() : engine::Vec2(screenSize().x / 2, kAreaHeight / 2);
    const engine::Vec2 text(std::clamp(position.x, kFailureMargin, screenSize().x - kFailureMargin), position.y);
    // There is no effect on the square here, so the text itself carries the callback and data.
    playOnceAt(kSynchroDirectory, "effect_boad_text2.ccbi", text, getContentScaleFactor(), kSynchroOrder,
               std::move(callback), data);
}

void Board::emphasizeAnimation() {
    // Removing an earlier frame first keeps repeated calls from stacking frames on the layer.
    detachEmphasizeAnimation();
    tutorialEmphasis_ = lib::extension::util::readCCBI("ui/tutorial/Published-iOS/", "board.ccbi");
    if (tutorialEmphasis_) getLayer()->addChild(tutorialEmphasis_.get(), kEmphasisOrder);
}

void Board::detachEmphasizeAnimation() {
    if (tutorialEmphasis_) tutorialEmphasis_->removeFromParent();
    tutorialEmphasis_ = nullptr;
}

// Builds a zoom of 0.8 seconds in all: 0.15 in, 0.5 held, 0.15 back. The way in is a relative
// move, while the way back goes to the absolute position p0, so the container must be at rest when
// the action is built, or a passing position becomes its home.
engine::Action* Board::createPutFocusAnimation(unsigned index) const {
    const Cell* cell = getCellNode(index);
    const engine::Vec2 p0 = mapContainer_ ? mapContainer_->getPosition() : engine::Vec2();
    const engine::Vec2 c = cell ? cell->getPosition() : p0;
    // Scaling moves the square to c * 1.15 from the container's origin, and the shift works
    // against that. With p0 (320, 400) and c (100, 200) the full offset is (205, 170), of which
    // 0.55 gives a shift of (112.75, 93.5).
    const engine::Vec2 shift = (p0 - c * kFocusScale) * kFocusShare;
    return engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kFocusMove, shift),
                              engine::ScaleTo::create(kFocusMove, kFocusScale)),
        engine::DelayTime::create(kFocusHold),
        engine::Spawn::create(engine::MoveTo::create(kFocusMove, p0),
                              engine::ScaleTo::create(kFocusMove, getContentScaleFactor())));
}

void Board::runPutFocusAnimation(unsigned index, engine::Node* layer) {
    if (mapContainer_) mapContainer_->runAction(createPutFocusAnimation(index));
    // The layer gets an action of its own, but one computed from the map container, so it also
    // ends at the container's position and scale.
    if (layer) layer->runAction(createPutFocusAnimation(index));
}

engine::RenderTexture* Board::createBoardRenderTexture() {
    if (!mapContainer_) return nullptr;
    const engine::Size size = mapContainer_->getContentSize();
    auto* texture = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Cleared to full transparency, so whatever the board does not cover stays see-through in the
    // snapshot.
    texture->beginWithClear(0, 0, 0, 0);
    texture->drawNode(mapContainer_.get());
    for (auto& [index, record] : cellMap_) {
        engine::Sprite* piece = record->cell->getUnitSprite();
        engine::Node* container = record->cell->getContainer();
        if (!piece || !container) continue;
        const engine::Vec2 kept = container->getPosition();
        // The piece's container is placed on its square just for the draw and put back right
        // after, so the live view keeps its layout.
        container->setPosition(record->cell->getPosition());
        texture->drawNode(container);
        container->setPosition(kept);
    }
    texture->end();
    return texture;
}

} // namespace reversi::scene::battle::parts
