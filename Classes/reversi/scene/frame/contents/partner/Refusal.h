#pragma once
// Pages that read a refusal themselves (a code with its own text) still tell the player of every other one.
#include "engine/net/HttpResponse.h"

namespace reversi::scene::frame::contents::partners {

// Classifies the answer as the scene base does, without side effects on the page.
struct Refusal {
    bool refused = false;
    // The server's code; 0 for a reply that could not be trusted.
    int errorCode = 0;
};
Refusal readRefusal(engine::network::HttpResponse* response);
// The common error dialog for a bad signature or a server code (not the moved-device one, which has its own).
void showCommonRefusal(engine::network::HttpResponse* response);

} // namespace reversi::scene::frame::contents::partners
