#pragma once
// The change of turn: shows nothing, reports the moment it enters the stage and leaves.
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::scene::battle::modal {

class TurnChange : public TouchSwallowingModal {
public:
    class PrepareData : public scene::PrepareData {
    public:
        PrepareData(reversi::battle::player::Object* player, int turn) : practicePlayer(player), turnNumber(turn) {}
        reversi::battle::player::Object* practicePlayer = nullptr; // not owned
        int turnNumber = 0;
    };

    static TurnChange* create();
    static engine::Scene* scene();

    void onEnter() override;
    const char* typeName() const override { return "battle::modal::TurnChange"; }

    TurnChange() = default;

protected:
    ~TurnChange() override = default;
};

} // namespace reversi::scene::battle::modal
