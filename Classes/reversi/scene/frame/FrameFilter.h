#pragma once
// The frame's tutorial cover: it darkens the whole frame, holds one highlighted copy of a button (a footer
// button or a menu entry) with the guide arrow pointing at it, and lets nothing else be touched. Its own
// widgets come first: the cover claims a touch only after them, so the highlighted copy can be tapped.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "reversi/scene/common/Filter.h"
#include "engine/widgets/Widget.h"

namespace reversi::scene::frame {

class BaseFrame;

class FrameFilter : public common::Filter {
public:
    using ButtonListener = engine::ui::Widget::TouchEventListener;

    static constexpr int TOUCH_PRIORITY = -9000;
    static constexpr int Z_TOP = 0x7fffffff;

    static FrameFilter* create();
    bool init() override;
    bool onTouchBegan(engine::Touch& touch) override;
    // The shared filter's layer would claim every touch before the highlighted copy could.
    bool claimsTouches() const override { return false; }

    // The shared filter's fades, with the target kept alive until its selector has run.
    using Filter::runFadeIn;
    using Filter::runFadeOut;
    void runFadeIn(engine::Ref* target, Selector selector, void* data, float duration);
    void runFadeOut(engine::Ref* target, Selector selector, void* data, float duration);
    void setFilterOpacity(uint8_t opacity);

    void attachArrowAnimation(const engine::Vec2& point);
    void detachArrowAnimation();
    void attachArrowAnimationWithNodeOffset(engine::Node* node);
    void attachLowerMenuButton(const std::string& name, ButtonListener listener);
    void attachLowerMenuButtonWithArrowAnimation(const std::string& name, ButtonListener listener);
    void detachLowerMenuButton();
    void attachWidget(engine::ui::Widget* widget);
    // Puts `copy` on the cover at the point `world` of the screen, touchable with `listener`, with the guide
    // arrow over it: the one thing the player may touch. Nothing when `copy` is null.
    void attachGuideCopy(engine::ui::Widget* copy, const engine::Vec2& world, ButtonListener listener);
    void detachWidget();
    engine::ui::Widget* getAttachedWidget() const { return widget_.get(); }
    engine::Node* getArrowAnimation() const { return arrow_.get(); }
    BaseFrame* getFrame() const;

    const char* typeName() const override { return "FrameFilter"; }

protected:
    ~FrameFilter() override = default;

private:
    static Selector keeping(engine::Ref* target, Selector selector);

    engine::RefPtr<engine::Node> arrow_;
    engine::RefPtr<engine::ui::Widget> widget_;
    engine::RefPtr<engine::ui::Widget> footerCopy_;
    engine::RefPtr<engine::Node> footerIcon_;
};

} // namespace reversi::scene::frame
