#pragma once
// The quest page tells the frame how it is made; called once at start-up.

namespace reversi::scene::frame::contents::quest {

void RegisterPages();

} // namespace reversi::scene::frame::contents::quest
