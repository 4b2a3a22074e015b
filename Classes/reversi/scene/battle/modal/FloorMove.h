#pragma once
// The move to the next floor: the floor banner with the current floor and the number of floors. It reports
// one second after entering and leaves when its banner ends; it takes no touches.
#include <string>

#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}
namespace reversi::battle::mode {
class Normal;
}

namespace reversi::scene::battle::modal {

class FloorMove : public BattleModal {
public:
    static constexpr float NOTIFY_DELAY = 1.0f;
    // Digit sprites of the banner: tens and units of the current floor, then of the number of floors.
    enum E_DigitTag : int { CURRENT_TENS = 10, CURRENT_UNITS = 11, MAX_TENS = 20, MAX_UNITS = 21 };
    static constexpr uint8_t TENS_OPACITY = 100;

    static FloorMove* create();
    static engine::Scene* scene();
    bool init() override;

    // The mode whose floors the banner counts; not owned.
    void prepare(reversi::battle::mode::Normal* mode) { normalMode_ = mode; }
    using BattleModal::prepare;
    int getCurrentFloorNum() const;
    int getMaxFloorNum() const;

    void onEnter() override;
    // Sets the digit sprites of the banner from the mode's floors.
    void replaceDigits(engine::Node* banner);
    // The same for floor `current` of `floors`; sprites the banner lacks are passed over.
    static void replaceDigits(engine::Node* banner, int current, int floors);
    void callbackNextSceneSchedule(float dt);
    void onAnimationComplete(engine::Node* node);
    // The picture of one digit of the banner.
    static std::string digitImagePath(int digit);
    const char* typeName() const override { return "battle::modal::FloorMove"; }

    FloorMove() = default;

protected:
    ~FloorMove() override = default;

private:
    reversi::battle::mode::Normal* normalMode_ = nullptr;
    bool hasBanner_ = false;
};

} // namespace reversi::scene::battle::modal
