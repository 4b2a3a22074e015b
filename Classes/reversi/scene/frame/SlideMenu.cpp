/*
 * Slides a panel in and out, keeps the page's cover in step with it and passes chosen entries on.
 * A subclass calls loadLayout first, which parks the panel off screen; switchAppearation then
 * starts a slide and the finish callbacks end it. shown_ records the state being moved to, not the
 * one already reached.
 */
#include "reversi/scene/frame/SlideMenu.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame {

BaseFrame* SlideMenu::getBaseFrame() const { return dynamic_cast<BaseFrame*>(getParent()); }

engine::ui::Widget* SlideMenu::loadLayout(const char* file) {
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(file);
    if (!layout_) return nullptr;
    lib::extension::util::updateWidgetLabelFontForGame(layout_.get(), false, true, true);
    // On a taller screen the panel is centred: with heights 1100 and 960, extra is 140 and the
    // panel rises by 70. A shorter screen gives no negative shift.
    const float extra = designScreenSize().height - layout_->getContentSize().height;
    const float raise = extra > 0 ? extra / 2 : 0;
    layout_->setPosition({HIDDEN_X, raise});
    setVisible(false);
    addWidget(layout_.get());
    return layout_.get();
}

// Counts whatever actions run on the layout, so another action started there would also block
// switchAppearation.
bool SlideMenu::isSliding() const { return layout_ && layout_->getNumberOfRunningActions() > 0; }

void SlideMenu::hideContentsFilter() const {
    if (BaseFrame* frame = getBaseFrame())
        if (BaseFrame::ContentsFilter* filter = frame->getContentsFilter())
            filter->runContentsFilterDisappearAnimation();
}

void SlideMenu::switchAppearation() {
    // Ignoring calls during a slide keeps shown_ from flipping while the panel is still on its
    // way.
    if (!layout_ || isSliding()) return;
    if (shown_) {
        runDisappearAction();
        hideContentsFilter();
    } else {
        runAppearAction();
        setVisible(true);
        setTouchEnabled(true);
        if (BaseFrame* frame = getBaseFrame())
            if (BaseFrame::ContentsFilter* filter = frame->getContentsFilter()) filter->showFilter();
    }
    // Flipped as the slide starts: while sliding out, isShown() is already false though the panel
    // is still visible, and the back key is released at once.
    shown_ = !shown_;
    setKeypadEnabled(shown_);
}

void SlideMenu::runAppearAction() {
    setVisible(true);
    // Keeps the current height, so the raise set by loadLayout survives the slide.
    const engine::Vec2 shown{0, layout_->getPosition().y};
    layout_->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(SLIDE_SECONDS, shown)),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &SlideMenu::finishAppear))));
}

void SlideMenu::runDisappearAction() {
    const engine::Vec2 hidden{HIDDEN_X, layout_->getPosition().y};
    layout_->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(SLIDE_SECONDS, hidden)),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &SlideMenu::finishDisappear))));
}

void SlideMenu::finishAppear() { onFinishedAppear(); }

void SlideMenu::finishDisappear() {
    // Hidden only now, after the move; doing it when the slide starts would make the panel vanish
    // without sliding.
    setVisible(false);
    onFinishedDisappear();
}

void SlideMenu::disappear() {
    // A menu already sliding out has shown_ false, so it is left to finish its slide.
    if (!shown_) return;
    shown_ = false;
    if (layout_) {
        // This also drops the callback queued behind a slide, so neither onFinishedAppear nor
        // onFinishedDisappear follows from here.
        layout_->stopAllActions();
        layout_->setPosition({HIDDEN_X, layout_->getPosition().y});
    }
    setVisible(false);
    hideContentsFilter();
    // Hidden, the menu must not answer the back key any more.
    setKeypadEnabled(false);
}

bool SlideMenu::onTouchBegan(engine::Touch& touch) {
    if (AbstractBaseScene::onTouchBegan(touch)) return true;
    if (!isVisible() || !layout_) return false;
    engine::ui::Widget* panel = findWidget(layout_.get(), panelName());
    if (!panel) return false;
    // The panel's box is compared in the layout's coordinates, so a touch is claimed correctly
    // wherever the slide has brought the layout.
    const engine::Vec2 local = layout_->convertToNodeSpace(touch.getLocation());
    return panel->getBoundingBox().contains(local);
}

void SlideMenu::keyBackClicked() {
    if (!isTopOfKeypadStack() || !mayCloseByBackKey()) return;
    switchAppearation();
}

void SlideMenu::offer(engine::Ref* payload, int32_t notificationId, bool close) {
    // Keeps the menu alive while the page or the frame handles the notification, which may remove
    // it.
    engine::RefPtr<SlideMenu> keep(this);
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(notificationId, payload);
    if (close) {
        postCCNotification(getParent(), notificationId, notification);
        return;
    }
    // Released before the page is asked, so whatever the page then does to the menu has the last
    // word.
    setKeypadEnabled(false);
    if (contents::BaseContent* content = getContent()) {
        if (notificationId == BaseFrame::ID_UNIT_MENU)
            content->onTouchUnitMenuItem(getParent(), notification);
        else
            content->onTouchPartnerMenuItem(getParent(), notification);
    }
    playDecisionSound();
}

} // namespace reversi::scene::frame
