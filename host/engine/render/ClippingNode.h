#pragma once
// Shows its children only where its stencil node draws (or, inverted, only where it does not). With an
// alpha threshold below 1 only the stencil's pixels of greater alpha count, so a sprite clips by its
// shape. The stencil is not a child but lives and moves with the clipping node: it enters and leaves the
// stage with it, so its actions run.
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    const char* typeName() const override { return "ClippingNode"; }

    ClippingNode() = default;

protected:
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

} // namespace engine
