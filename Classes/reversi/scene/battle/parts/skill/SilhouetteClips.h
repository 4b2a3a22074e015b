#pragma once
// The clips of one skill effect: each shows a once-played file only over its target's picture, and they all
// leave together when the first effect has ended.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/render/ClippingNode.h"

namespace reversi::scene::battle::parts::skill {

class SilhouetteClips {
public:
    // A clip over `target` holding `file` of `directory`; the first clip added carries `firstDone`, later ones
    // none. Null (and nothing added) when the target shows no picture. The caller places the clip.
    engine::ClippingNode* add(engine::Node* target, const std::string& directory, const std::string& file,
                              const engine::Callback<void()>& firstDone);
    bool empty() const { return clips_.empty(); }
    void removeAll();

private:
    std::vector<engine::RefPtr<engine::ClippingNode>> clips_;
};

} // namespace reversi::scene::battle::parts::skill
