/*
 * Flattens, searches, measures and prints a node tree. The finders run one recursive walk and scan
 * its list, so they return the earliest match in drawing order. Text comes from a process-wide
 * list of registered readers, which the text search and the printout share; with no reader
 * registered, neither sees any text.
 */
#include "support/NodeTree.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"

namespace testing_support {

namespace {

// Built at the first call, so a reader can be registered from another file's static initializer
// whatever order those run in.
std::vector<TextReader>& readers() {
    static std::vector<TextReader> all;
    return all;
}

// Children in drawing order: negative z first, then the node itself, then the rest; `visitSelf` runs
// at the node's own place.
template <class VisitChild, class VisitSelf>
void walkDrawingOrder(engine::Node* node, VisitChild visitChild, VisitSelf visitSelf) {
    // The split below stops at the first child whose z is not negative, so the children must be
    // sorted. With z -2, 0 and 3 the order is the first child, the node, then the other two.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t index = 0;
    for (; index < children.size() && children[index]->getLocalZOrder() < 0; ++index) visitChild(children[index]);
    visitSelf(node);
    for (; index < children.size(); ++index) visitChild(children[index]);
}

// Appends a whole subtree. A node goes in after its negative-z children, so a child at z -1 comes
// before its parent in the list.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    walkDrawingOrder(
        node, [&](engine::Node* child) { collect(child, out); }, [&](engine::Node* self) { out.push_back(self); });
}

std::string formatNumber(float value) { return fmt::format("{:g}", value); }

void describe(const engine::Node* node, int depth, std::string& out) {
    const engine::Vec2& position = node->getPosition();
    const engine::Size& size = node->getContentSize();
    // Pads an empty string to twice the depth: depth 3 gives six spaces.
    out += fmt::format("{:{}}{}", "", depth * 2, node->typeName());
    if (!node->getName().empty()) out += fmt::format(" \"{}\"", node->getName());
    if (node->getTag() != engine::TAG_INVALID) out += fmt::format(" tag={}", node->getTag());
    out += fmt::format(" at ({}, {}) size {}x{}", formatNumber(position.x), formatNumber(position.y),
                       formatNumber(size.width), formatNumber(size.height));
    if (!node->isVisible()) out += " hidden";
    if (const auto text = textOf(*node)) out += fmt::format(" text \"{}\"", *text);
    out += "\n";
    // Here the parent's line comes before its children, even those with negative z, so the
    // indentation reads as nesting.
    node->sortAllChildren();
    for (const auto& child : node->getChildren()) describe(child.get(), depth + 1, out);
}

} // namespace

void addTextReader(TextReader reader) { readers().push_back(std::move(reader)); }

std::optional<std::string> textOf(const engine::Node& node) {
    // Readers are asked in the order they were registered and the first to give a value wins, even
    // if that value is an empty string.
    for (const TextReader& reader : readers())
        if (auto text = reader(node)) return text;
    return std::nullopt;
}

std::vector<engine::Node*> inDrawingOrder(engine::Node* root) {
    std::vector<engine::Node*> nodes;
    if (root) collect(root, nodes);
    return nodes;
}

engine::Node* findByName(engine::Node* root, const std::string& name) {
    for (engine::Node* node : inDrawingOrder(root))
        if (node->getName() == name) return node;
    return nullptr;
}

engine::Node* findByText(engine::Node* root, const std::string& text) {
    for (engine::Node* node : inDrawingOrder(root)) {
        const auto shown = textOf(*node);
        if (shown && shown->find(text) != std::string::npos) return node;
    }
    return nullptr;
}

bool isShown(const engine::Node& node) {
    // Running is asked of the node itself, visibility of each ancestor too, since a hidden parent
    // hides its subtree.
    if (!node.isRunning()) return false;
    for (const engine::Node* at = &node; at; at = at->getParent())
        if (!at->isVisible()) return false;
    return true;
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    // A rotated node can have its extremes at any corner, so four are converted. A 10x10 node
    // turned by 45 degrees gets a box about 14.1 wide and high.
    const engine::Vec2 corners[] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                                    node.convertToWorldSpace({0, size.height}),
                                    node.convertToWorldSpace({size.width, size.height})};
    engine::Vec2 low = corners[0], high = corners[0];
    for (const engine::Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return engine::Rect{low, {high.x - low.x, high.y - low.y}};
}

// A null `node` gives false, even when `other` is null too.
bool isWithin(const engine::Node* node, const engine::Node* other) {
    for (const engine::Node* at = node; at; at = at->getParent())
        if (at == other) return true;
    return false;
}

std::string describeTree(const engine::Node* root) {
    if (!root) return "(no scene)\n";
    std::string out;
    describe(root, 0, out);
    return out;
}

} // namespace testing_support
