#pragma once
// The members of SkillAnimationCore, included where it is built for a runner.
#include "engine/scene/Director.h"
#include "reversi/scene/battle/parts/skill/SkillAnimationCore.h"

namespace reversi::scene::battle::parts::skill {

template <class Runner>
SkillAnimationCore<Runner>::SkillAnimationCore(Runner* parent) : parent_(parent) {}

template <class Runner>
SkillAnimationCore<Runner>::~SkillAnimationCore() = default;

template <class Runner>
Runner* SkillAnimationCore<Runner>::getParent() const {
    return parent_.get();
}

template <class Runner>
EffectStage* SkillAnimationCore<Runner>::stage() const {
    Runner* runner = getParent();
    return runner ? runner->getStage() : nullptr;
}

template <class Runner>
void SkillAnimationCore<Runner>::finish() {
    if (finished_) return;
    finished_ = true;
    engine::RefPtr<SkillAnimationCore> keep(this);
    Runner* runner = getParent();
    if (runner && runner->getAnimation() == this) runner->onSkillAnimationFinish();
}

template <class Runner>
void SkillAnimationCore<Runner>::after(float delay, engine::Callback<void()> step) {
    engine::Director::instance().getScheduler().performLater(this, delay, [this, step](float) {
        if (getParent()) step();
    });
}

} // namespace reversi::scene::battle::parts::skill
