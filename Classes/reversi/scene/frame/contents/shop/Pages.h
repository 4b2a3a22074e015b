#pragma once
// The shop's pages for the frame, and the connecting dialog the purchase manager shows.
namespace reversi::scene::frame::contents::shop {

void RegisterPages();

} // namespace reversi::scene::frame::contents::shop
