#pragma once
// The win: fixes the win in the battle, tells the guests when hosting, plays the win banner and music and,
// three seconds on, the stage's advice; its OK reports the win.
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::modal {

class ResultWin : public TouchSwallowingModal {
public:
    static constexpr float HINT_DELAY = 3.0f;

    static ResultWin* create();
    static engine::Scene* scene();
    void setReversi(const Reversi* reversi) { reversiScene_ = reversi; }

    void onEnter() override;
    void doProduction();
    void showHintDialog(float dt);
    void callbackSelectedMenu(engine::Node* dialog, void* data);
    const char* typeName() const override { return "battle::modal::ResultWin"; }

    ResultWin() = default;

protected:
    ~ResultWin() override = default;

private:
    const Reversi* reversiScene_ = nullptr;
};

} // namespace reversi::scene::battle::modal
