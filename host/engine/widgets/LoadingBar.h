#pragma once
// A bar that shows a percentage, filling from the left or from the right.
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

enum class E_LoadingBarDirection { Left, Right };

class LoadingBar : public Widget {
public:
    static constexpr float FULL_PERCENT = 100;

    static LoadingBar* create();
    static LoadingBar* create(const std::string& reference, float percent = 0);
    bool init() override;
    bool init(const std::string& reference, float percent);

    void loadTexture(const std::string& reference);
    const std::string& getTextureFile() const { return bar_.reference(); }
    // Clamped to [0, 100].
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(E_LoadingBarDirection direction);
    E_LoadingBarDirection getDirection() const { return direction_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { bar_.setCapInsets(insets); }

    // The part of the widget that the bar covers, in its own space.
    Rect getFilledRect() const;
    Node* getVirtualRenderer() override { return bar_.node(); }
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "LoadingBar"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int BAR_Z = -1;
    void layoutBar();

    ImageFace bar_;
    float percent_ = 0;
    E_LoadingBarDirection direction_ = E_LoadingBarDirection::Left;
};

} // namespace engine::ui
