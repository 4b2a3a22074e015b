#pragma once
// A square of the beat board: its two discs (one per side, in the board's batch nodes), its highlight, and
// the turn-over of a move played on it.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

namespace reversi::scene::battle::parts::crazybeat {

class Board;
class Piece;

class Cell : public engine::Node {
public:
    // What the end of a turn-over calls, with the payload handed in.
    using Completion = engine::Callback<void(engine::Node*, void*)>;

    static constexpr const char* OVER_TURN_DIRECTORY = "battle/coin/over_turn/Published-iOS/";
    static constexpr int TAG_FROM_SPRITE = 1;
    static constexpr int TAG_TO_SPRITE = 2;
    static constexpr int TAG_BOUND_SPRITE = 1;

    static Cell* create(Board* board, unsigned index);

    // Places the square and adds it to the board under its index.
    void attachCell(unsigned index, const engine::Vec2& position, float scale);
    void detachCell();
    // Makes the side's invisible disc in its batch node.
    void setPiece(int side, engine::SpriteBatchNode* batch);
    Piece* getPiece(int side) const;
    // Shows the side's disc landing on the square.
    void putPiece(int side, engine::SpriteBatchNode* batch);
    // The pulsing highlight of a movable square.
    void setNextPieceNavi(engine::SpriteBatchNode* batch);
    void removeMovableEffect();
    bool hasNextPieceNavi() const { return navi.get() != nullptr; }
    // Turns the disc from one side to the other after `delay`; `completion` runs when it has bounced.
    void runOverTurnAnimation(int from, int to, float delay, Completion completion, void* payload);
    // Every disc back to its place, invisible and at the board's scale.
    void resetPieces(float scale);
    unsigned getIndex() const { return index; }
    float getCellScale() const { return cellScale; }
    const char* typeName() const override { return "crazybeat::Cell"; }

    Cell() = default;

protected:
    ~Cell() override;

private:
    void playOverTurn();
    void onOverTurnEnd(engine::Node* node);
    void onBoundEnd(engine::Node* node);

    Board* board = nullptr; // not owned: the cell's parent
    unsigned index = 0;
    float cellScale = 1.0f;
    engine::RefPtr<Piece> player;
    engine::RefPtr<Piece> other;
    engine::RefPtr<engine::Sprite> navi;
    engine::RefPtr<engine::Sprite> naviRing;
    // The turn-over in flight.
    int turnFrom = 0;
    int turnTo = 0;
    Completion turnCompletion;
    void* turnPayload = nullptr;
};

} // namespace reversi::scene::battle::parts::crazybeat
