#pragma once
// One unit icon of the list grid: the unit's picture with its level, an optional parameter that blinks in
// turn with the level at the same place, and the signs the list's modes put on it (grey, selection number,
// in-use sign, favourite icon, new sign).
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Label;
namespace ui {
class ImageView;
class TextBMFont;
} // namespace ui
} // namespace engine

namespace reversi::scene::frame::contents::unit::parts {

class UnitPiece : public engine::Sprite {
public:
    static constexpr float UNIT_PIECE_WIDTH = 116;
    static constexpr float UNIT_PIECE_HEIGHT = 116;
    static constexpr float PARAM_FONT_SIZE = 18;
    static constexpr float USING_FONT_SIZE = 18;
    static constexpr float NUMBER_FONT_SIZE = 20;
    static constexpr float UNIT_PARAM_FADE_DURATION = 0.6f;
    static constexpr float UNIT_PARAM_WAIT_DURATION = 2.4f;
    // A value and the level take turns: one fade and wait each.
    static constexpr float BLINK_CYCLE = 2 * (UNIT_PARAM_FADE_DURATION + UNIT_PARAM_WAIT_DURATION);
    static constexpr engine::Color3B GRAY_COLOR{120, 120, 120};
    static constexpr const char* NUMBER_WHITE_FONT_PATH = "ui/SYS_UI/2015/number_white_edge.fnt";
    static constexpr const char* NUMBER_BLUE_FONT_PATH = "ui/SYS_UI/2015/number_blue_edge.fnt";
    static constexpr const char* NUMBER_FILTER_IMAGE_PATH = "ui/SYS_UI/2015/piece_selected.png";
    static constexpr const char* FAVORITE_ICON_IMAGE_PATH = "ui/SYS_UI/2015/icon_favorite.png";
    // Offsets from the piece's centre.
    static inline const engine::Vec2 FAVORITE_ICON_IMAGE_POSITION{42, 40};
    static inline const engine::Vec2 NUMBER_FILTER_IMAGE_POSITION{0, 0};
    static inline const engine::Vec2 USING_LABEL_POSITION{0, 42};
    static inline const engine::Vec2 PARAM_LABEL_POSITION{0, -42};
    static inline const engine::Vec2 NEW_LABEL_POSITION{0, 40};

    // Child tags: the two blinking labels' actions, and the signs found again later.
    static constexpr int TAG_PARAM_BLINK = 100;
    static constexpr int TAG_LEVEL_BLINK = 200;
    static constexpr int TAG_USING_LABEL = 65364;
    static constexpr int TAG_FAVORITE_ICON = 65365;
    enum E_Z : int { Z_FAVORITE = 0, Z_LABEL = 1, Z_BADGE = 2, Z_BADGE_NUMBER = 3, Z_NEW = 4 };

    static UnitPiece* create();
    // Shows the whole of the cached texture at `path`; a missing picture leaves the piece as it was.
    void loadTexture(const std::string& path);

    // Each display setter starts from a bare piece.
    void setDisplayTypeLevel(int level, int levelMax);
    void setDisplayTypeAttack(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }
    void setDisplayTypeRecovery(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }
    void setDisplayTypeHp(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }
    void setDisplayTypeRarity(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }
    void setDisplayTypeCost(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }
    void setDisplayTypePrice(int value, int level, int levelMax) { setBlinkingValue(value, level, levelMax); }

    void attachFavoriteIcon();
    void detachFavoriteIcon();
    void setGrayColor();
    void setNumberFilter(int number);
    void setGrayColorAndNumberFilter(int number);
    void setDeckUnitFilter(int number, bool withNumber);
    // One in-use sign at most: a second call changes nothing.
    void setUsingFilter(bool blink, bool gray);
    void visibleGetNewLabel(bool visible);
    // Moves every blinking label `seconds` into its cycle, so that a piece built later blinks in step.
    void syncLabelAction(float seconds);

    // "l" and the level, or "lm" at the maximum.
    static std::string levelText(int level, int levelMax);
    // Copies for the deck tutorial's guide.
    static engine::ui::TextBMFont* createLevelUILabelBMFont(int level, int levelMax);
    static engine::ui::ImageView* createNumberFilterUIImageView(int number);

    const char* typeName() const override { return "UnitPiece"; }

    UnitPiece() = default;

protected:
    ~UnitPiece() override = default;

private:
    // The middle of the picture; of a whole piece before one is set.
    engine::Vec2 centre() const;
    void setBlinkingValue(int value, int level, int levelMax);
    engine::Label* addLabel(const char* font, const std::string& text, engine::Vec2 offset, int z, int tag = -1);
};

} // namespace reversi::scene::frame::contents::unit::parts
