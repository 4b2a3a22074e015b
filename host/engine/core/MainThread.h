#pragma once
// Work handed to the main thread from anywhere: posted calls run at the start of the next frame, in
// the order posted, never inside the posting call.
#include "engine/core/Callback.h"

namespace engine::mainthread {

void post(Callback<void()> call);
// Runs what was posted before this call; the director calls it once per frame.
void drain();
std::size_t pending();

} // namespace engine::mainthread
