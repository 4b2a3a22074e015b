#pragma once
// A UI button whose pressed look is a quick zoom to an absolute scale, of a configurable duration.
#include "engine/widgets/Button.h"

namespace lib::extension::ui {

class CustomScaleUIButton : public engine::ui::Button {
public:
    static constexpr float DEFAULT_SCALE_DURATION = 0.02f; // seconds
    static constexpr float DEFAULT_SCALE_RATE = 1.1f;

    static CustomScaleUIButton* create(float duration = DEFAULT_SCALE_DURATION, float rate = DEFAULT_SCALE_RATE);
    // The button's own set-up, then touch handling and the press action on.
    bool init() override;

    void setScaleDuration(float seconds) { scaleDuration_ = seconds; }
    float getScaleDuration() const { return scaleDuration_; }
    // The pressed scale, absolute (not a factor on the fitted scale).
    void setScaleRate(float rate) { scaleRate_ = rate; }
    float getScaleRate() const { return scaleRate_; }

    const char* typeName() const override { return "CustomScaleUIButton"; }
    CustomScaleUIButton() = default;

protected:
    ~CustomScaleUIButton() override = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    // Shows exactly the faces asked for.
    void showFaces(bool normal, bool pressed, bool disabled);

    float scaleDuration_ = DEFAULT_SCALE_DURATION;
    float scaleRate_ = DEFAULT_SCALE_RATE;
};

} // namespace lib::extension::ui
