#pragma once
// What the partner and mail cells share: a small button sprite with its label, its press feedback, and
// the hit test of a node in its cell.
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace reversi::scene::frame::contents::partners::parts {

// The button pictures of the cells.
inline constexpr const char* BUTTON_ORANGE = "ui/SYS_UI/2015/btn_SSS_orange.png";
inline constexpr const char* BUTTON_BLUE = "ui/SYS_UI/2015/btn_SSS_blue.png";
inline constexpr float PRESSED_SCALE = 1.1f;
inline constexpr float PRESS_SECONDS = 0.05f;
inline constexpr float PRESS_EASE_RATE = 2;
inline constexpr float TEXT_SIZE_SMALL = 20;
inline constexpr float TEXT_SIZE_NAME = 28;
inline const engine::Color3B TEXT_COLOR{77, 39, 0};
inline const engine::Color3B BUTTON_TEXT_COLOR{240, 248, 250};

// A TrueType label of the game font, anchored at `anchor`.
engine::Label* makeCellLabel(const std::string& text, float size, const engine::Color3B& color,
                             const engine::Vec2& anchor);
// A button sprite at `position` with `label` at its centre; null (logged) when its picture is missing.
engine::Sprite* makeCellButton(const std::string& picture, const std::string& label, const engine::Vec2& position);
// A bitmap-font label, or null (logged) when the font cannot be read.
engine::Label* makeCellNumber(const std::string& font, const std::string& text, const engine::Vec2& anchor);
// The press and release feedback of a cell button: scale to 1.1, and back to 1.
void runPressed(engine::Node* node);
void runReleased(engine::Node* node);
// Whether `point`, in the coordinates of the node's parent, lies in the node's box.
bool isInside(const engine::Node* node, const engine::Vec2& point);
// "l" + level below the unit's maximum, else "lm".
std::string unitLevelText(unsigned masterUnitId, unsigned level);

} // namespace reversi::scene::frame::contents::partners::parts
