#pragma once
// The mailbox tells the frame how it is made; called once at start-up.

namespace reversi::scene::frame::contents::mailbox {

void RegisterPages();

} // namespace reversi::scene::frame::contents::mailbox
