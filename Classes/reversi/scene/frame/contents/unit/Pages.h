#pragma once
// The unit pages tell the frame how they are made; called once at start-up.

namespace reversi::scene::frame::contents::unit {

void RegisterPages();

} // namespace reversi::scene::frame::contents::unit
