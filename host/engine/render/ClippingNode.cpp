/*
 * Draws a node's content clipped by the shape of another node, the stencil. The stencil is held
 * apart from the children, so each lifecycle call is passed on to it by hand, and visit draws it
 * between beginStencil and endStencil before the content.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return makeAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return makeAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

// A stencil still running at this point gets its exit and cleanup calls before the reference is
// dropped.
ClippingNode::~ClippingNode() {
    if (stencil_ && stencil_->isRunning()) {
        stencil_->onExit();
        stencil_->cleanup();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // The local reference keeps the old stencil alive through its exit calls, which run when
    // stencil_ already holds the new one.
    RefPtr<Node> old = std::move(stencil_);
    stencil_ = stencil;
    if (old && old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // A stencil set while this node is running has missed the node's own enter calls, so it gets
    // them now.
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // The stencil leaves before the node, the reverse of onEnter, and the running test avoids a
    // second exit.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                         const Color3B& parentColor) {
    if (!visible_) return;
    if (!stencil_) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    // Keep the stencil alive through the pass even if a child's drawing replaces it.
    RefPtr<Node> stencil = stencil_;
    renderer.beginStencil(alphaThreshold_, inverted_);
    // The node's own transform places the stencil as it would a child. Full opacity and white keep
    // the node's fading and tinting out of the mask.
    stencil->visit(renderer, parentTransform * getNodeToParentTransform(), 255, colors::White);
    renderer.endStencil();
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    // Ends the clip opened above; a return added before this line would leave the calls
    // unbalanced.
    renderer.popClip();
}

} // namespace engine
