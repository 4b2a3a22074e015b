#pragma once
// Operations on the game's list views: empty space at both ends, and a slider tied to a list as its
// scroll-position bar.
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"

namespace lib::extension::util {

// How much shorter than the screen a scroll-position bar is by default.
inline constexpr float DEFAULT_SLIDER_INSET = 350;

// Inserts an empty spacer of `topHeight` as the first item and appends one of `bottomHeight` as the last.
void insertOffsetContent(engine::ui::ListView* list, unsigned topHeight, unsigned bottomHeight);
// Moves `slider` with `view`'s scroll position for as long as the view lives; with `resize`, also sizes
// the slider by `changeSliderHeight(slider, DEFAULT_SLIDER_INSET)`.
void linkedScrollViewAndSlider(engine::ui::ScrollView* view, engine::ui::Slider* slider, bool resize);
// Stretches the slider to the screen's height less `amount` (it lies on its side) and lowers it a little.
void changeSliderHeight(engine::ui::Slider* slider, float amount);
// Shows the slider only when the items together are taller than the list.
void checkSliderIsNeed(engine::ui::ListView* list, engine::ui::Slider* slider);

} // namespace lib::extension::util
