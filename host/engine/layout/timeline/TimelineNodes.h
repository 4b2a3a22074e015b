#pragma once
// The hooks through which timelines reach node types of their own: frame switches and sounds.
#include <string>

namespace engine {
class Node;
}

namespace engine::timeline {

// Shows the frame or picture `image` on a sprite node; other nodes ignore it.
void showImage(Node& node, const std::string& image);
// Plays a keyed sound (a path without extension).
void playSound(const std::string& file);

} // namespace engine::timeline
