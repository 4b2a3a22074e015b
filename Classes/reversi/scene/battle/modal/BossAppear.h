#pragma once
// The boss warning at the start of a boss floor: its banner and music, then the stage's music again.
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}
namespace reversi::battle {
class Manage;
}

namespace reversi::scene::battle::modal {

class BossAppear : public TouchSwallowingModal {
public:
    static BossAppear* create();
    static engine::Scene* scene();
    // The battle whose stage music plays again afterwards; not owned.
    void prepare(reversi::battle::Manage* manage) { battleManage_ = manage; }
    using TouchSwallowingModal::prepare;

    void onEnter() override;
    void onAnimationComplete(engine::Node* node);
    const char* typeName() const override { return "battle::modal::BossAppear"; }

    BossAppear() = default;

protected:
    ~BossAppear() override = default;

private:
    // A banner that cannot be read still lets the floor begin.
    void onBannerMissing(float dt);

    reversi::battle::Manage* battleManage_ = nullptr;
};

} // namespace reversi::scene::battle::modal
