#pragma once
// The lottery's pages for the frame: the top, the draw animation and the draw result.
namespace reversi::scene::frame::contents::lottery {

void RegisterPages();

} // namespace reversi::scene::frame::contents::lottery
