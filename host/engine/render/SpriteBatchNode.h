#pragma once
// A parent for sprites of one texture. The renderer batches consecutive sprites of one texture by itself,
// so this node only names the texture and keeps a capacity that grows with its children; other children
// are allowed and simply break the batch where they are drawn.
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 29;

    // Null and one log line when the file is missing or undecodable.
    static SpriteBatchNode* create(const std::string& file, std::size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, std::size_t capacity = DEFAULT_CAPACITY);
    using Node::init;
    bool init(Texture2D* texture, std::size_t capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    // Doubles whenever the children outgrow it.
    std::size_t getCapacity() const;

    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    const char* typeName() const override { return "SpriteBatchNode"; }

    SpriteBatchNode() = default;

protected:
    ~SpriteBatchNode() override = default;

private:
    RefPtr<Texture2D> texture_;
    mutable std::size_t capacity_ = DEFAULT_CAPACITY;
};

} // namespace engine
