/*
 * Plays a parsed animation with one child node per part. init() parses the text, sets the clock
 * from the animation's frame count and rate and creates the nodes; from then on each frame change
 * reaches showFrame(), which poses them all. partNodes_ and animation_.parts run in parallel, so
 * an index means the same part in both.
 */
#include "engine/anim/SsPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int OPACITY_MAX = 255;

// A part's sprite; a part without a picture, or whose picture is missing (logged by the sprite), keeps
// its place and pose as an empty node.
Node* createPartNode(const SsPart& part) {
    Node* node = part.image.empty() ? nullptr : Sprite::createWithImage(part.image);
    if (!node) node = Node::create();
    node->setName(part.name);
    return node;
}
} // namespace

SsPlayer* SsPlayer::create(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        log::missing("animation", file);
        return nullptr;
    }
    // The name as given, not the resolved path, goes along as the source that parse errors are
    // logged under.
    return createWithText(FileUtils::getInstance().getStringFromFile(path), file);
}

SsPlayer* SsPlayer::createWithText(const std::string& json, const std::string& source) {
    return makeAutoreleased<SsPlayer>(json, source);
}

bool SsPlayer::init(const std::string& json, const std::string& source) {
    if (!Node::init()) return false;
    std::string error;
    std::optional<SsAnimation> animation = parseSsAnimation(json, error);
    if (!animation) {
        log::error("animation {}: {}", source, error);
        return false;
    }
    animation_ = std::move(*animation);
    // The clock wants seconds per frame, so 25 fps becomes 0.04. The parser has already refused a
    // rate of zero or less.
    initClock(animation_.frames, 1.0f / animation_.fps, animation_.loop);
    setContentSize(animation_.size);
    for (const SsPart& part : animation_.parts) {
        Node* node = createPartNode(part);
        addChild(node, part.z);
        // Added for every part, even one without a picture, or the indices would no longer match.
        // The reference also keeps the node valid for showFrame() if it is taken out of the
        // player.
        partNodes_.emplace_back(node);
    }
    // The clock starts at frame 0 and reports only changes, so the first pose has to be set here.
    showFrame(0);
    return true;
}

SsPlayer::~SsPlayer() = default;

Node* SsPlayer::getPart(const std::string& name) const {
    // Where parts share a name, the first in the animation's list is found.
    for (const RefPtr<Node>& node : partNodes_)
        if (node->getName() == name) return node.get();
    return nullptr;
}

void SsPlayer::reachEnd() {
    // A copy: the callback may replace itself or remove the player.
    const EndCallback ended = ended_;
    ended(this);
}

void SsPlayer::showFrame(int frame) {
    for (std::size_t i = 0; i < partNodes_.size(); ++i) {
        const SsPose pose = animation_.parts[i].poseAt(static_cast<float>(frame));
        Node& node = *partNodes_[i];
        node.setPosition(pose.x, pose.y);
        node.setScaleX(pose.scaleX);
        node.setScaleY(pose.scaleY);
        node.setRotation(pose.rotation);
        // Opacity in the file is not range-checked, so it is rounded and clamped before the
        // narrowing: 300 becomes 255 and -3 becomes 0.
        node.setOpacity(static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(pose.opacity)), 0, OPACITY_MAX)));
    }
}

} // namespace engine
