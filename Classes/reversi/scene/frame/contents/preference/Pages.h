#pragma once
// The preference page for the frame.
namespace reversi::scene::frame::contents::preference {

void RegisterPages();

} // namespace reversi::scene::frame::contents::preference
