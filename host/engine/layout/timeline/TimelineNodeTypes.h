#pragma once
// The drawing nodes that timeline files name, made from their type's keys. Internal to the reader.
#include <rapidjson/document.h>

#include <string>

namespace engine {
class Node;
}

namespace engine::timeline {

// The node of a drawing type ("Sprite", "Label", "LabelBMFont", "LayerColor", "Scale9"), or null when
// `type` is none of them. A picture or font that cannot be loaded (logged by its node) leaves an empty
// node of the type in its place.
Node* createDrawingNode(const std::string& type, const rapidjson::Value& description);

} // namespace engine::timeline
