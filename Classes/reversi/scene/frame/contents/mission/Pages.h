#pragma once
// The missions page for the frame.
namespace reversi::scene::frame::contents::mission {

void RegisterPages();

} // namespace reversi::scene::frame::contents::mission
