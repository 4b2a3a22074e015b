#pragma once
// The frame's tutorial cover: it darkens the whole frame, holds one highlighted copy of a button (a footer
// button or a menu entry) with the guide arrow pointing at it, and lets nothing else be touched. Its own
// widgets come first: the cover claims a touch only after them, so the highlighted copy can be tapped.
// TODO(seam): derives from the shared touch-blocking filter once that lands, keeping this interface.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"

namespace reversi::scene::frame {

class BaseFrame;

class FrameFilter : public engine::ui::TouchGroup {
public:
    using Selector = engine::Callback<void(engine::Node*, void*)>;
    using ButtonListener = engine::ui::Widget::TouchEventListener;

    static constexpr int TOUCH_PRIORITY = -9000;
    static constexpr uint8_t COVER_OPACITY = 180;
    static constexpr int Z_TOP = 0x7fffffff;

    static FrameFilter* create();
    bool init() override;
    bool onTouchBegan(engine::Touch& touch) override;

    // The cover fades away (in) over `duration`, then `selector` is called with (this, data).
    void runFadeIn(engine::Ref* target, Selector selector, void* data, float duration);
    void runFadeOut(engine::Ref* target, Selector selector, void* data, float duration);
    void setFilterOpacity(uint8_t opacity);
    engine::Sprite* getCover() const { return cover_.get(); }

    void attachArrowAnimation(const engine::Vec2& point);
    void detachArrowAnimation();
    void attachArrowAnimationWithNodeOffset(engine::Node* node);
    void attachLowerMenuButton(const std::string& name, ButtonListener listener);
    void attachLowerMenuButtonWithArrowAnimation(const std::string& name, ButtonListener listener);
    void detachLowerMenuButton();
    void attachWidget(engine::ui::Widget* widget);
    void detachWidget();
    engine::ui::Widget* getAttachedWidget() const { return widget_.get(); }
    engine::Node* getArrowAnimation() const { return arrow_.get(); }
    BaseFrame* getFrame() const;

    const char* typeName() const override { return "FrameFilter"; }

protected:
    ~FrameFilter() override = default;

private:
    void fadeCover(uint8_t to, engine::Ref* target, Selector selector, void* data, float duration);

    engine::RefPtr<engine::Sprite> cover_;
    engine::RefPtr<engine::Node> arrow_;
    engine::RefPtr<engine::ui::Widget> widget_;
    engine::RefPtr<engine::ui::Widget> footerCopy_;
    engine::RefPtr<engine::Node> footerIcon_;
};

} // namespace reversi::scene::frame
