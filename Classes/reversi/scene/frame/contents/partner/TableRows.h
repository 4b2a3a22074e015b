#pragma once
// The partner list and the mailbox share their table's shape: a row per entry with two empty rows above
// and two below (more below when the entries do not fill the view), a scroll bar only while the entries
// overflow the view, and a reload that keeps where the player had scrolled.
#include <cstddef>
#include <cstdint>

#include "engine/widgets/Widget.h"
#include "lib/extension/view/CustomTableView.h"
#include "reversi/scene/common/BaseListPage.h"

namespace reversi::scene::frame::contents::partners {

inline constexpr int32_t LEADING_ROWS = 2;
inline constexpr int32_t TRAILING_ROWS = 2;
inline constexpr float CELL_SPACING = 16;

// The rows of a table of `entries` in a view `viewHeight` high. A short list is padded with empty rows below
// until the rows after the leading ones fill the view: its first entry can then open at the view's top, as a
// long list's does, instead of under the empty rows.
uint32_t tableRowsFor(std::size_t entries, float viewHeight, float rowHeight);
// Whether `entries` rows all fit the view at once. The padding rows still let such a list move, but there is
// nothing to scroll to: it shows no bar, as every list whose content fits its view shows none.
bool entriesFit(std::size_t entries, float viewHeight, float rowHeight);

// Builds `page`'s table of one column in the place of the layout's widget `frameName` (hidden then), on a new
// child of `owner`, for `entries` rows of `cellSize`; touches count inside `touchRectName`, which is removed.
// It opens where it was last scrolled, else at its first entry. The new child, or null without the frame.
engine::Node* buildEntryTable(common::BaseListPage& page, engine::Node* owner, engine::ui::Widget* root,
                              const char* frameName, const char* touchRectName, std::size_t entries,
                              const engine::Size& cellSize);
// What a row's cell stands in: a node of the row's size centred in it, as the table expects, holding `cell`
// at its centre.
engine::Node* holdCell(engine::Node* cell, const engine::Size& rowSize);

// The offset that shows the first entry at the top of the view, the empty rows above it scrolled out of
// sight: where a list opens the first time.
engine::Vec2 firstEntryOffset(const lib::extension::view::CustomTableView* table, float rowHeight);

// Where the bar's knob stands for the table's offset: 100 with the first entry at the top of the view, 0 when
// scrolled to the end. The empty rows above the first entry are no part of the way: a list that opens at its
// first entry shows its knob at the top.
int32_t entryPercent(const lib::extension::view::CustomTableView* table);

// Rebuilds `page`'s table for `entries`, at the offset it had (or the lowest one that is still valid); the bar
// goes once the entries left fit the view.
void reloadKeepingOffset(common::BaseListPage& page, std::size_t entries);

} // namespace reversi::scene::frame::contents::partners
