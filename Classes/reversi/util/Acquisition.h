#pragma once
// The panel of what a battle or quest brought in, shared by the result screens: experience, money and a
// coin for every treasure, five to a row, turned over one by one as the screen reveals them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
namespace ui {
class ImageView;
class Widget;
} // namespace ui
} // namespace engine

namespace reversi::util {

class Acquisition {
public:
    // Treasure kinds by the coin they show.
    enum E_CoinType : int { COPPER = 7, SILVER = 8, GOLD = 9 };
    static constexpr int COINS_PER_ROW = 5;
    // Space between coins, added per column and per row.
    static constexpr float COLUMN_GAP = 5;
    static constexpr float ROW_GAP = 10;
    static constexpr float EMPTY_FONT_SIZE = 20;
    static constexpr const char* EMPTY_TEXT = "まだ何も入手していません。";

    virtual ~Acquisition() = default;

    // The back of a coin by treasure kind; "" for a kind that shows none.
    static std::string coinBackPath(int itemType);
    static void changeCoinNodeToBack(engine::ui::ImageView* node, int itemType);
    static void changeCoinNodeToBack(engine::Sprite* node, int itemType);
    // The front: the element picture of the unit found in the treasure.
    static void changeCoinNodeToFront(engine::ui::ImageView* node, unsigned masterUnitId);
    static void changeCoinNodeToFront(engine::Sprite* node, unsigned masterUnitId);
    // Builds the panel from `layoutPath`; the coins' nodes, in item order, go to `outNodes` when given.
    static engine::ui::Widget* createAcquisitionWidgetContent(int64_t exp, int64_t money, const std::vector<int>& items,
                                                              std::vector<engine::Node*>* outNodes,
                                                              const std::string& layoutPath);

    // TODO(seam): the master unit cache names a unit's element picture once it is part of the game; until
    // then the front is whatever this source gives ("" leaves the node unchanged).
    static void SetUnitImageSource(std::function<std::string(unsigned masterUnitId)> source);
};

} // namespace reversi::util
