#pragma once
// The board view of the beat mode: it shows the model's small boards, takes taps on the highlighted squares,
// lets the discs fall in, turns over the discs of a move and lets them fly away. It never changes the model
// beyond writing the tapped square as the acting player's choice; it reports to the beat scene under id 0.
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

#include <string>
#include <vector>

namespace engine {
class SpriteBatchNode;
class LayerColor;
} // namespace engine
namespace reversi::console::board::cell {
class Point;
}
namespace reversi::scene::battle::mode {
class CrazyBeat;
}

namespace reversi::scene::battle::parts::crazybeat {

class Cell;

class Board : public engine::Node {
public:
    enum class E_Notification : int32_t { BoardShown = 0, BoardHidden = 1, FlipsShown = 2 };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(E_Notification kind, int flipCount = 0);
        E_Notification kind = E_Notification::BoardShown;
        int flipCount = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr float DISAPPEAR_PIECE_DURATION = 0.1f;
    static constexpr float APPEAR_PIECE_DURATION = 0.5f;
    static constexpr float CELL_WIDTH = 106.0f;
    static constexpr float CELL_HEIGHT = 96.0f;
    static constexpr float VIEW_SCALE = 0.75f;
    static constexpr int GRID = 8;
    static constexpr int BATCH_CAPACITY = 29;
    static constexpr int MAX_MOVE_SOUND = 30;
    static constexpr float FALL_HEIGHT = 260.0f;
    static constexpr int Z_HIGHLIGHT = 3;
    static constexpr int Z_PIECES = 2;
    static constexpr uint8_t BLACK_OUT_OPACITY = 165;
    static constexpr const char* PIECE_TEXTURE = "battle/general_piece/sprite.png";
    static constexpr const char* PIECE_SHEET = "battle/general_piece/sprite.plist";
    static constexpr const char* HIGHLIGHT_TEXTURE = "battle/atlas/battle_1.png";
    static constexpr const char* HIGHLIGHT_SHEET = "battle/atlas/battle_1.plist";

    static Board* create(mode::CrazyBeat* scene);
    explicit Board(mode::CrazyBeat* scene);

    // Builds the view from the model's board and adds it to the scene at z-order 600.
    void attachBoard();
    void detachBoard();
    void destroy();
    void destroyAllCell();
    // Discs fall in; kind 0 is reported with the player's last disc.
    void appear();
    // Discs fly away; with `report`, kind 1 is reported with the player's last disc.
    void disappear(bool report);
    // Resets the discs for the model's new layout.
    void boardChange();
    // Shows the acting player's disc put on the square.
    void putPieceOnCell(unsigned index);
    // Turns over the discs of the move just played; kind 2 is reported when the last has bounced.
    void flipPiece(const console::board::cell::Point& point);
    void removeNextPieceNavi();
    void blackOut();

    Cell* getCell(unsigned index) const;
    engine::SpriteBatchNode* getPieceSpriteBatchNode(int side) const;
    engine::SpriteBatchNode* getShadowBatchNode() const { return shadowBatch.get(); }
    engine::SpriteBatchNode* getHighlightBatchNode() const { return highlightBatch.get(); }
    static std::vector<std::string> getUseTexturePaths();
    float getContentScale() const { return contentScale; }
    int getDiscCount(int side) const;
    int getMoveSoundCount() const { return moveSoundCount; }
    // The touch widget of a square, or null where the square takes no taps.
    engine::ui::Widget* getTouchWidget(unsigned index) const;
    // The board index x + y * (N + 2).
    unsigned indexOf(int x, int y) const;
    const char* typeName() const override { return "crazybeat::Board"; }

    void cellTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType event);

protected:
    ~Board() override;

private:
    void create();
    void countDiscs();
    void showAllPieces(int side);
    void hideAllPieces(int side, bool report);
    void callbackShowBoard();
    void callbackHideBoard();
    void callbackFlipAllPieceFinish(engine::Node* node, void* payload);
    void report(E_Notification kind, int flipCount = 0);
    int boardSize() const;

    mode::CrazyBeat* scene; // not owned: the board's parent
    engine::RefPtr<engine::SpriteBatchNode> playerBatch;
    engine::RefPtr<engine::SpriteBatchNode> otherBatch;
    engine::RefPtr<engine::SpriteBatchNode> shadowBatch;
    engine::RefPtr<engine::SpriteBatchNode> highlightBatch;
    std::vector<engine::RefPtr<Cell>> cells;
    std::vector<engine::RefPtr<engine::ui::Widget>> touchWidgets;
    int playerDiscs = 0;
    int otherDiscs = 0;
    float contentScale = 1.0f;
    int moveSoundCount = 0;
    int sizeType = 0;
    int lastFlipCount = 0;
};

} // namespace reversi::scene::battle::parts::crazybeat
