#pragma once
// Plain coloured rectangles, which widgets draw for backgrounds and clipping masks.
#include "engine/core/Types.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

// Draws `rect` (in the space that `transform` maps to the world) in one colour, untextured.
void drawColorRect(Renderer& renderer, const Mat4& transform, const Rect& rect, Color4B color);

// Marks `rect` as the only place where what follows is drawn, until the matching `endClip`.
void beginClip(Renderer& renderer, const Mat4& transform, const Rect& rect);
void endClip(Renderer& renderer);

} // namespace engine::ui
