/*
 * Keeps one animated background node alive across screens by remembering it with the directory it
 * was built from. AddBackground asks IsRequiredChangingBackground first, and only on a yes
 * releases the old node, builds a new one and records both. The node is held weakly, so its parent
 * keeps it alive and it can vanish together with that parent.
 */
#include "reversi/background/BackgroundManagerSingleton.h"

#include "engine/files/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"

namespace reversi::background {

namespace {

// A list that is not a map, or one without the count key, gives 0 and so an empty node.
int animationCount(const std::string& directory) {
    const engine::Value list = engine::plist::readFile(directory + BackgroundManagerSingleton::PROPERTY_FILE);
    if (list.getType() != engine::Value::E_Type::Map) return 0;
    const auto& map = list.asValueMap();
    const auto found = map.find(BackgroundManagerSingleton::COUNT_KEY);
    return found == map.end() ? 0 : found->second.asInt();
}

} // namespace

BackgroundManagerSingleton* BackgroundManagerSingleton::GetInstance() {
    static BackgroundManagerSingleton instance;
    return &instance;
}

// A missing, detached or differently parented node always needs a rebuild. Under the same parent,
// an empty directory means that whatever stands there may stay.
bool BackgroundManagerSingleton::IsRequiredChangingBackground(engine::Node* parent,
                                                              const std::string& directory) const {
    engine::Node* background = background_.get();
    if (!background || !background->getParent() || background->getParent() != parent) return true;
    return !directory.empty() && directory != directory_;
}

engine::Node* BackgroundManagerSingleton::createAnimationNode(const std::string& directory) {
    engine::Node* node = engine::Node::create();
    const int count = animationCount(directory);
    const bool leftEdge = directory == UNIT_DETAIL_DIRECTORY;
    const float middle = native::PreferenceSingleton::GetInstance()->window.designHeight * 0.5f;
    // Files are numbered from 1, so a count of 3 reads 1.ccbi to 3.ccbi; one that cannot be read
    // is skipped.
    for (int i = 1; i <= count; ++i) {
        engine::Node* animation =
            lib::extension::util::readCCBI(directory + ANIMATION_FOLDER, std::to_string(i) + ".ccbi");
        if (!animation) continue;
        if (leftEdge) {
            // With the anchor at the middle of the left side, a design height of 960 puts that
            // point at y 480.
            animation->setAnchorPoint({0, 0.5f});
            animation->setIgnoreAnchorPointForPosition(false);
            animation->setPositionY(middle);
        }
        node->addChild(animation);
    }
    return node;
}

void BackgroundManagerSingleton::AddBackground(engine::Node* parent, const std::string& directory, int zOrder) {
    if (!parent || !IsRequiredChangingBackground(parent, directory)) return;
    ReleaseBackground();
    engine::Node* node = createAnimationNode(directory);
    parent->addChild(node, zOrder);
    background_ = node;
    directory_ = directory;
}

void BackgroundManagerSingleton::ReleaseBackground() {
    engine::Node* background = background_.get();
    if (!background) return;
    background->removeAllChildrenWithCleanup(true);
    background->removeFromParentAndCleanup(true);
    background_.reset();
    // The caches are trimmed only after the node is gone, since its pictures would otherwise still
    // be in use.
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

} // namespace reversi::background
