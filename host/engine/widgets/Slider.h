/*
 * Keeps a whole-number percent and five image faces: the bar, the progress bar and one ball for
 * each press state. The base class reaches the slider through virtual calls: touches, size
 * changes, press states and cloning all arrive as overrides of Widget. One listener slot hears of
 * changes and is handed the sender with the event type.
 */
#pragma once
// A horizontal slider: a bar, a progress bar over it and a ball that the finger drags. Nine-slice bars
// stretch to the widget's size.
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

enum class E_SliderEventType { PercentChanged = 0 };

class Slider : public Widget {
public:
    using SliderEventListener = Callback<void(Ref*, E_SliderEventType)>;
    static constexpr int FULL_PERCENT = 100;

    static Slider* create();
    bool init() override;

    void loadBarTexture(const std::string& reference);
    void loadProgressBarTexture(const std::string& reference);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const std::string& getBarTexture() const { return bar_.reference(); }
    const std::string& getProgressBarTexture() const { return progress_.reference(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);

    // Clamped to [0, 100]. Setting it tells no listener; dragging does.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // There is one slot, so a later call replaces the earlier listener.
    void addEventListenerSlider(SliderEventListener listener) { sliderListener_ = std::move(listener); }

    Node* getVirtualRenderer() override { return bar_.node(); }
    // Returns the normal ball in every press state, even while the pressed or disabled face is the
    // one in use.
    Node* getBallRenderer() const { return ballNormal_.node(); }
    // The ball's centre in the widget's own space.
    Vec2 getBallPosition() const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "Slider"; }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // The faces stack by z: bar at -3, progress at -2, ball at -1. All are below 0, so a child at
    // z 0 or more is drawn over them.
    static constexpr int BAR_Z = -3;
    static constexpr int PROGRESS_Z = -2;
    static constexpr int BALL_Z = -1;
    void percentFromTouch(const Vec2& world);
    void layoutFaces();
    void showBall(const ImageFace& face);

    ImageFace bar_;
    ImageFace progress_;
    ImageFace ballNormal_;
    ImageFace ballPressed_;
    ImageFace ballDisabled_;
    SliderEventListener sliderListener_;
    int percent_ = 0;
    bool scale9_ = false;
    Rect capInsets_;
};

} // namespace engine::ui
