#include "engine/layout/timeline/TimelineNodes.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine::timeline {

void showImage(Node& node, const std::string& image) {
    // TODO(seam): Sprite::setSpriteFrame(image) (or its file) once sprites exist.
    (void)node;
    log::debug("timeline frame {} not shown: no sprites yet", image);
}

std::string shownImage(const Node& node) {
    // TODO(seam): the name of the Sprite's current frame.
    (void)node;
    return {};
}

void playSound(const std::string& file) {
    // TODO(seam): AudioEngine::getInstance().playEffect(file) once the audio engine exists.
    log::debug("timeline sound {} not played: no audio yet", file);
}

} // namespace engine::timeline
