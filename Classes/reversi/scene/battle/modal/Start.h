#pragma once
// The battle title: the stage's name over the board while the start music plays; reports when it ends.
#include <memory>

#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle::modal {

class Start : public TouchSwallowingModal {
public:
    static constexpr int TAG_STAGE_NAME = 1;

    // The stage whose name the title shows.
    class PrepareData : public scene::PrepareData {
    public:
        explicit PrepareData(const quest::data::stage::local::Stage& stage) : stageCopy(stage) {}
        quest::data::stage::local::Stage stageCopy;
    };

    static Start* create();
    // A fresh title alone in a scene.
    static engine::Scene* scene();

    void onEnter() override;
    void onExit() override;
    // The title's timeline has ended: report and leave.
    void onTitleAnimationFinish(engine::Node* node);
    const char* typeName() const override { return "battle::modal::Start"; }

    Start() = default;

protected:
    ~Start() override = default;

private:
    // A title that cannot be read still lets the battle begin.
    void onTitleMissing(float dt);
};

} // namespace reversi::scene::battle::modal
