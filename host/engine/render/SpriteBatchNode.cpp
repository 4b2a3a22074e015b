/*
 * Keeps a texture and a capacity figure on a parent node and leaves the drawing of its children to
 * Node::visit().
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity) {
    return makeAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture2D* texture, std::size_t capacity) {
    if (!texture || !Node::init()) return false;
    texture_ = texture;
    // Zero must not be stored: getCapacity() grows by doubling, and zero doubled would loop
    // forever.
    capacity_ = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    return true;
}

// Catches up with the children when asked and does not shrink: with 100 children, 29 becomes 58
// and then 116.
std::size_t SpriteBatchNode::getCapacity() const {
    while (capacity_ < children_.size()) capacity_ *= 2;
    return capacity_;
}

void SpriteBatchNode::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                            const Color3B& parentColor) {
    getCapacity();
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
}

} // namespace engine
