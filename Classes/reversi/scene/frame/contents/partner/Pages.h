#pragma once
// The partner pages (list, search, invitation) tell the frame how they are made; called once at start-up.

namespace reversi::scene::frame::contents::partners {

void RegisterPages();

} // namespace reversi::scene::frame::contents::partners
