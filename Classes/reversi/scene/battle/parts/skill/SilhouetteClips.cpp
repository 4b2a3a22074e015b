/*
 * Builds silhouette clips with a playing effect inside and keeps them until they are removed
 * together.
 */
#include "reversi/scene/battle/parts/skill/SilhouetteClips.h"

#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill {

engine::ClippingNode* SilhouetteClips::add(engine::Node* target, const std::string& directory, const std::string& file,
                                           const engine::Callback<void()>& firstDone) {
    engine::ClippingNode* clip = target ? createSilhouetteClip(target) : nullptr;
    if (!clip) return nullptr;
    // The list is still empty only for the first clip that succeeds, so targets without a picture
    // before it do not use up the callback.
    if (engine::Node* effect = playOnce(directory, file, clips_.empty() ? firstDone : nullptr)) clip->addChild(effect);
    clips_.emplace_back(clip);
    return clip;
}

void SilhouetteClips::removeAll() {
    for (const auto& clip : clips_) clip->removeFromParent();
    clips_.clear();
}

} // namespace reversi::scene::battle::parts::skill
