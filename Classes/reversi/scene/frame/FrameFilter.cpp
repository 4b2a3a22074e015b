/*
 * Darkens the frame and puts touchable copies of buttons on the cover, each with a listener of its
 * own in place of the real button's handling. One footer copy with its icon, one other widget and
 * one arrow can be up at a time; attaching another replaces the one of its kind. Positions are in
 * the cover's own space, so world points are converted first. Footer buttons are looked up through
 * the parent, so the cover has to be a child of the frame by then.
 */
#include "reversi/scene/frame/FrameFilter.h"

#include "engine/render/LayerColor.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"

namespace reversi::scene::frame {

FrameFilter* FrameFilter::create() { return engine::makeAutoreleased<FrameFilter>(); }

bool FrameFilter::init() {
    if (!Filter::init()) return false;
    setTouchPriority(TOUCH_PRIORITY);
    return true;
}

bool FrameFilter::onTouchBegan(engine::Touch& touch) {
    // The highlighted copy first; then nothing below the cover is reached.
    Filter::onTouchBegan(touch);
    // Claims the touch whatever the shared filter answered.
    return true;
}

// Null unless the direct parent is a BaseFrame.
BaseFrame* FrameFilter::getFrame() const { return dynamic_cast<BaseFrame*>(getParent()); }

void FrameFilter::setFilterOpacity(uint8_t opacity) {
    if (engine::LayerColor* cover = getFilterSprite()) cover->setOpacity(opacity);
}

FrameFilter::Selector FrameFilter::keeping(engine::Ref* target, Selector selector) {
    // The hold lives in the wrapper itself, so it ends when the fade lets go of the callback.
    return [keep = engine::RefPtr<engine::Ref>(target), selector](engine::Node* node, void* data) {
        selector(node, data);
    };
}

void FrameFilter::runFadeIn(engine::Ref* target, Selector selector, void* data, float duration) {
    Filter::runFadeIn(keeping(target, std::move(selector)), data, duration);
}

void FrameFilter::runFadeOut(engine::Ref* target, Selector selector, void* data, float duration) {
    Filter::runFadeOut(keeping(target, std::move(selector)), data, duration);
}

void FrameFilter::attachArrowAnimation(const engine::Vec2& point) {
    detachArrowAnimation();
    arrow_ = lib::extension::util::createArrowGuideAnimation();
    if (!arrow_) return;
    arrow_->setPosition(point);
    addChild(arrow_, Z_TOP);
}

void FrameFilter::detachArrowAnimation() {
    if (arrow_) arrow_->removeFromParent();
    arrow_ = nullptr;
}

void FrameFilter::attachArrowAnimationWithNodeOffset(engine::Node* node) {
    if (!widget_ || !node) return;
    // Half the node's height above the attached widget's position: a widget at (100, 40) with a
    // node 60 high puts the arrow at (100, 70).
    attachArrowAnimation(widget_->getPosition() + engine::Vec2{0, node->getContentSize().height / 2});
}

void FrameFilter::attachLowerMenuButton(const std::string& name, ButtonListener listener) {
    BaseFrame* frame = getFrame();
    LowerMenu* footer = frame ? frame->getLowerMenu() : nullptr;
    engine::ui::Widget* button = footer ? footer->getButtonWidget(name) : nullptr;
    // Returns before detaching, so a name without a button leaves an earlier copy in place.
    if (!button) return;
    detachLowerMenuButton();
    footerCopy_ = button->clone();
    footerCopy_->addTouchEventListener(std::move(listener));
    footerCopy_->setTouchEnabled(true);
    // Over the real button, wherever the footer stands.
    footerCopy_->setPosition(convertToNodeSpace(button->getWorldPosition()));
    addWidget(footerCopy_.get());
    footerIcon_ = lib::extension::util::readCCBI(LowerMenu::ICON_DIRECTORY, LowerMenu::getLowerMenuCCBIFileName(name));
    // A missing icon leaves the copy in place and touchable.
    if (footerIcon_) {
        footerIcon_->setPosition(footerCopy_->getPosition());
        addChild(footerIcon_, Z_TOP);
    }
}

void FrameFilter::attachLowerMenuButtonWithArrowAnimation(const std::string& name, ButtonListener listener) {
    attachLowerMenuButton(name, std::move(listener));
    if (footerCopy_) attachArrowAnimation(footerCopy_->getPosition());
}

void FrameFilter::detachLowerMenuButton() {
    if (footerCopy_) removeWidget(footerCopy_.get());
    if (footerIcon_) footerIcon_->removeFromParent();
    footerCopy_ = nullptr;
    footerIcon_ = nullptr;
}

void FrameFilter::attachWidget(engine::ui::Widget* widget) {
    detachWidget();
    widget_ = widget;
    if (widget) addWidget(widget);
}

void FrameFilter::attachGuideCopy(engine::ui::Widget* copy, const engine::Vec2& world, ButtonListener listener) {
    if (!copy) return;
    copy->setPosition(convertToNodeSpace(world));
    copy->setTouchEnabled(true);
    copy->addTouchEventListener(std::move(listener));
    // Comes before the arrow, which is placed from widget_.
    attachWidget(copy);
    attachArrowAnimationWithNodeOffset(copy);
}

void FrameFilter::detachWidget() {
    if (widget_) removeWidget(widget_.get());
    widget_ = nullptr;
}

} // namespace reversi::scene::frame
