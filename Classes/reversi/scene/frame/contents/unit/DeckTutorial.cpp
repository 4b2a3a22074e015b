// The deck pages' part of the menu tutorial. Before the deck has been edited, the bulk selection is the one thing
// to touch; once it has, a page explains the deck and the footer's quest button leads on, which sends the edit.
#include "lib/extension/sound/SoundSingleton.h"
#include "platform/MetapsManager.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/unit/Deck.h"

namespace reversi::scene::frame::contents::unit {

namespace {
using player::data::tutorial::TutorialExperience;

constexpr const char* SE_TUTORIAL = "sound/se/combo_16";
constexpr const char* BULK_SELECT = "button_bulk_select";
constexpr const char* FOOTER_QUEST = "quest";
constexpr int TUTORIAL_PAGE = 2;
constexpr int TUTORIAL_Z = 8;
constexpr uint8_t GUIDE_OPACITY = 125;
constexpr int32_t TUTORIAL_STEP_DECK = 8;

// The listeners receive the other touch phases too; a guide button acts only when the finger is
// lifted on it.
bool released(engine::ui::E_TouchEventType type) { return type == engine::ui::E_TouchEventType::Ended; }

// Reuses the frame's filter if there is one and attaches one otherwise. Null for a null frame, so
// a non-null result also proves that the frame exists; the callers rely on this.
FrameFilter* coverOf(BaseFrame* frame) {
    if (!frame) return nullptr;
    return frame->getFrameFilter() ? frame->getFrameFilter() : frame->attachFrameFilter();
}
} // namespace

void Deck::runTutorials() {
    BaseFrame* frame = getFrame();
    // Only one of the two guides is tried per entry. If the deck guide is due but its filter or
    // button is missing, the code falls through to the end, which uncovers the page and turns the
    // back key on.
    if (TutorialExperience::IsFirstExperience(DECK_TUTORIAL)) {
        FrameFilter* filter = coverOf(frame);
        engine::ui::Widget* button = root_ ? findWidget(root_.get(), BULK_SELECT) : nullptr;
        engine::ui::Widget* copy = button ? button->clone() : nullptr;
        if (filter && copy) {
            // Blocks the back key while the guide is up; each way out of the guide has to reset
            // it.
            guiding_ = true;
            // The copy sits exactly over the real button but has its own listener, so the guide
            // can be taken down before the usual action runs.
            filter->attachGuideCopy(copy, button->getWorldPosition(),
                                    engine::ui::Widget::TouchEventListener::weak(this, &Deck::onTutorialBulkSelect));
            return;
        }
    } else if (TutorialExperience::IsFirstExperience(AFTER_DECK_TUTORIAL)) {
        FrameFilter* filter = coverOf(frame);
        auto* dialog = common::dialog::TutorialDialog::create();
        if (filter && dialog->setContent(static_cast<int>(DECK_TUTORIAL), TUTORIAL_PAGE,
                                         Selector::weak(this, &Deck::onQuestGuidePageClosed))) {
            guiding_ = true;
            // Fully transparent behind the dialog; onQuestGuidePageClosed darkens it to
            // GUIDE_OPACITY once the footer button is to stand out.
            filter->setFilterOpacity(0);
            frame->addChild(dialog, TUTORIAL_Z);
            lib::extension::sound::SoundSingleton::PlaySE(SE_TUTORIAL, false, true);
            return;
        }
    }
    // No guide could be shown: nothing may stay covered.
    if (frame && frame->getFrameFilter() && !TutorialExperience::IsCompletedMenuTutorial()) frame->detachFrameFilter();
    setKeypadEnabled(true);
}

void Deck::onTutorialBulkSelect(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Checked before the guide is removed: onBulkSelect ignores a call during scrolling, and the
    // player would be left with neither guide nor unit list.
    if (!released(type) || leaving_ || scrolling_) return;
    if (FrameFilter* filter = getFrame() ? getFrame()->getFrameFilter() : nullptr) {
        filter->detachArrowAnimation();
        filter->detachWidget();
    }
    guiding_ = false;
    playDecisionSound();
    onBulkSelect();
}

void Deck::onQuestGuidePageClosed(engine::Node*, void*) {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = coverOf(frame);
    // The guide needs a real quest button to point at. Without one it ends here, as the player
    // would otherwise stay behind the filter with nothing to touch.
    if (!filter || !frame->getLowerMenu() || !frame->getLowerMenu()->getButtonWidget(FOOTER_QUEST)) {
        endGuide();
        return;
    }
    filter->setFilterOpacity(GUIDE_OPACITY);
    filter->attachLowerMenuButtonWithArrowAnimation(
        FOOTER_QUEST, engine::ui::Widget::TouchEventListener::weak(this, &Deck::onTutorialQuest));
    platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_DECK);
}

void Deck::onTutorialQuest(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    BaseFrame* frame = getFrame();
    if (!frame) return;
    // The footer's handler may replace this page and drop the last reference to it, yet members
    // are still used afterwards, so the page holds itself until the method returns.
    engine::RefPtr<Deck> alive(this);
    if (FrameFilter* filter = frame->getFrameFilter()) {
        filter->detachArrowAnimation();
        filter->detachLowerMenuButton();
    }
    guiding_ = false;
    // Hands the touch on to the footer's own handler with the real button, so that the quest
    // button behaves as in a normal press. The guide has been detached and guiding_ cleared before
    // that.
    if (LowerMenu* footer = frame->getLowerMenu())
        footer->questTouchEventListener(footer->getButtonWidget(FOOTER_QUEST), type);
    playDecisionSound();
}

// The way out when no guide can follow: it undoes what runTutorials set up, removing the filter
// and making the back key work again.
void Deck::endGuide() {
    guiding_ = false;
    if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
    setKeypadEnabled(true);
}

} // namespace reversi::scene::frame::contents::unit
