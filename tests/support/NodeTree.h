#pragma once
// Looking at a scene the way a player sees it: nodes by name, their on-screen boxes, whether they show,
// their text, and a printout of the whole tree for failure messages.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Node;
}

namespace testing_support {

// The text a node shows, or none when it shows none. Text-bearing node types register one reader each.
using TextReader = std::function<std::optional<std::string>(const engine::Node&)>;
void addTextReader(TextReader reader);
std::optional<std::string> textOf(const engine::Node& node);

// The first node named `name` below `root` (itself included), depth first in drawing order.
engine::Node* findByName(engine::Node* root, const std::string& name);
// The first node below `root` whose text contains `text`.
engine::Node* findByText(engine::Node* root, const std::string& text);
// Every node below `root`, itself first, in the order they are drawn.
std::vector<engine::Node*> inDrawingOrder(engine::Node* root);

// The node and all its ancestors are visible, and it is on the stage.
bool isShown(const engine::Node& node);
// The node's content rectangle in world (design) coordinates.
engine::Rect worldBox(const engine::Node& node);
// `node` is `other` or lies below it.
bool isWithin(const engine::Node* node, const engine::Node* other);

// One line per node, indented by depth: type, name, tag, position, size, visibility and text.
std::string describeTree(const engine::Node* root);

} // namespace testing_support
