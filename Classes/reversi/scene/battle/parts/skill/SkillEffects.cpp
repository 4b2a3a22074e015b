/*
 * Builds the shared visual pieces of the skill animations: clips, once-played timelines, particle
 * spheres and their placement on a layer. An animation typically makes a clip, fills it through
 * playOnce and lays it over its target. Apart from the scheduler's time scale nothing here keeps
 * state, so the caller places and tracks the nodes it gets.
 */
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::battle::parts::skill {

namespace {
constexpr float kAlphaThreshold = 0.1f;
constexpr float kBoardClipWidth = 640;
constexpr float kBoardClipHeight = 576;

// Runs `done` on the next frame, then takes `root` (if any) off the scene: a file that cannot play once must
// neither end the caller's step inside its own call nor stay on the screen.
void callSoon(engine::Callback<void()> done, engine::Node* root) {
    engine::Ref* holder = engine::Node::create();
    // Held weakly because the root may have left the scene before the next frame.
    engine::WeakPtr<engine::Node> weakRoot(root);
    engine::Director::instance().getScheduler().performLater(holder, 0, [done, weakRoot](float) {
        done();
        if (engine::Node* node = weakRoot.get()) node->removeFromParent();
    });
}
} // namespace

std::string effectDirectory(const std::string& kind, int number) {
    return "battle/effect/" + kind + "/" + std::to_string(number) + "/Published-iOS/";
}

engine::ClippingNode* createSilhouetteClip(engine::Node* target) {
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (!sprite || !sprite->getSpriteFrame()) return nullptr;
    // The stencil is a sprite of its own built from the frame shown now, so a later change of the
    // target's picture does not reach the clip.
    engine::Sprite* stencil = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (!stencil) return nullptr;
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(kAlphaThreshold);
    return clip;
}

engine::ClippingNode* createBoardClip() {
    engine::Sprite* stencil = engine::Sprite::createWithTexture(engine::Texture2D::white());
    stencil->setAnchorPoint({0, 0});
    const engine::Size size = stencil->getContentSize();
    // Scaling by the texture's own size gives the board's size whatever the texture measures: one
    // of 2 x 2 would get the factors 320 and 288.
    stencil->setScaleX(kBoardClipWidth / size.width);
    stencil->setScaleY(kBoardClipHeight / size.height);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAnchorPoint({0, 0});
    clip->setAlphaThreshold(kAlphaThreshold);
    return clip;
}

engine::Node* playOnce(const std::string& directory, const std::string& file, engine::Callback<void()> done) {
    engine::Node* root = lib::extension::util::readCCBIOnce(directory, file, [done](engine::Node*) { done(); });
    // An unreadable file gives no root and so no manager; together with an empty auto-play name
    // this covers the cases in which the reader's own end callback cannot be counted on.
    const engine::TimelineManager* manager = root ? engine::TimelineManager::forNode(root) : nullptr;
    // Nothing that ends by itself: the caller goes on without the picture.
    if (!manager || manager->getAutoPlaySequenceName().empty()) callSoon(done, root);
    return root;
}

engine::Node* createSphereNode(int element, bool grouped) {
    engine::Node* node = engine::Node::create();
    const std::string directory = "battle/effect/normal_attack/" + std::to_string(element) + "/sphere/";
    for (const char* file : {"1.plist", "2.plist"}) {
        auto* particles = lib::extension::CustomParticleSystem::create(directory + file);
        // A particle file that cannot be loaded is left out; the caller still gets a node, perhaps
        // with one sphere or none.
        if (!particles) continue;
        // Grouped particles move along with their node, which matters when the sphere is flown
        // across the layer.
        if (grouped) particles->setPositionType(engine::E_PositionType::Grouped);
        node->addChild(particles);
    }
    return node;
}

std::string attackTopDirectory(int element) {
    return "battle/effect/normal_attack/" + std::to_string(element) + "/top/Published-iOS/";
}

engine::Vec2 centreOn(const engine::Node* target, const engine::Node* layer) {
    const engine::Size size = target->getContentSize();
    // The middle is taken in the target's own space, (50, 40) for a 100 x 80 picture, and goes
    // through world space, so the target's anchor, scale and parents are already accounted for.
    return layer->convertToNodeSpace(target->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void placeOver(const engine::Node* target, engine::Node* clip, engine::Node* layer) {
    clip->setPosition(centreOn(target, layer));
    clip->setScale(target->getScale());
    layer->addChild(clip, SkillZEffect);
}

// Applies to the whole scheduler and lasts until the next call: at 0.4 a delay of 1 s takes 2.5 s
// of real time.
void setTimeScale(float scale) { engine::Director::instance().getScheduler().setTimeScale(scale); }

} // namespace reversi::scene::battle::parts::skill
