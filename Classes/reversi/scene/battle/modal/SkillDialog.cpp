/*
 * Runs the card from its build-up to its removal. prepare creates the parts, hides them, starts
 * the fade-in and fills in the unit's data. Touches and the back key both end in choose, which
 * locks the card through buttonType_, reports the button and starts the fade-out; when the
 * fade-out timer fires, a final use or cancel message goes out and the card removes itself.
 * pressedButton_ carries the touch state from press to release, and canInvoke decides both how the
 * invoke button looks and whether it reacts.
 */
#include "reversi/scene/battle/modal/SkillDialog.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const DECISION_SOUND = "sound/se/decision";
const char* const INVOKE_TEXT = "発動";
const char* const CANNOT_INVOKE_TEXT = "発動できません";
const engine::Color3B NORMAL_COLOR{255, 255, 255};
const engine::Color3B PRESSED_COLOR{100, 100, 100};
const engine::Color3B DISABLED_COLOR{60, 60, 60};
constexpr float EASE_RATE = 2;
} // namespace

SkillDialog::CCNotificationData* SkillDialog::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SkillDialog* SkillDialog::create() { return engine::makeAutoreleased<SkillDialog>(); }

engine::Scene* SkillDialog::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool SkillDialog::init() {
    if (!BattleModal::init()) return false;
    setTouchEnabled(true);
    // The card's places are given for the shortest screen; centred, it stands mid-screen on every height.
    setContentSize(CARD_AREA);
    // With the anchor in the middle, the point (320, 480) of the 640 by 960 area lands on the
    // screen centre, and the scaling in the fades works around that point.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(screenCentre());
    return true;
}

// Needs a non-null scene, because the layout is read from it. initLayout must come first: the
// opacity and the fade-in reach the parts through the lists it fills.
void SkillDialog::prepare(Reversi* reversi, reversi::battle::player::Unit* unit, bool isActiveUnit) {
    reversiScene_ = reversi;
    invokeUnit_ = unit;
    isActiveUnit_ = isActiveUnit;
    initLayout();
    // The braces pick the uint8_t overload; a plain 0 would be ambiguous between it and the float
    // one.
    setOpacity(uint8_t{0});
    setScale(HIDDEN_SCALE);
    fadeIn();
    updateSkillInfo();
    updateInvokeButton();
}

// When the skill cannot be invoked the flag keeps its earlier value, which starts as true, so such
// a card is not locked against going back by this call.
bool SkillDialog::setBackButtonEnabled(bool enabled) {
    if (!canInvoke()) return false;
    isBackButtonEnabled_ = enabled;
    return true;
}

// A missing scene, manager, running normal mode or unit each counts as not usable.
bool SkillDialog::isUsable() const {
    reversi::battle::Manage* manage = reversiScene_ ? reversiScene_->getManage() : nullptr;
    reversi::battle::mode::Normal* normal = manage ? manage->GetRunningNormalMode() : nullptr;
    return normal && invokeUnit_ && normal->HasUsableSkill(invokeUnit_);
}

bool SkillDialog::canInvoke() const { return isActiveUnit_ && isUsable(); }

// Built anew on each call, since updateAbilities replaces the icons. The batches themselves are
// not listed, only the sprites in them.
std::vector<engine::Node*> SkillDialog::getAllAnimationTargets() const {
    std::vector<engine::Node*> targets(lowerSprites_);
    targets.insert(targets.end(), upperSprites_.begin(), upperSprites_.end());
    if (unitPicture_) targets.push_back(unitPicture_);
    targets.insert(targets.end(), labels_.begin(), labels_.end());
    for (engine::Sprite* slot : abilitySlots_)
        if (slot) targets.push_back(slot);
    targets.insert(targets.end(), abilityIcons_.begin(), abilityIcons_.end());
    return targets;
}

void SkillDialog::setVisible(bool visible) {
    BattleModal::setVisible(visible);
    for (engine::Node* target : getAllAnimationTargets()) target->setVisible(visible);
}

void SkillDialog::setOpacity(uint8_t opacity) {
    BattleModal::setOpacity(opacity);
    for (engine::Node* target : getAllAnimationTargets()) target->setOpacity(opacity);
}

void SkillDialog::updateInvokeButton() {
    const bool invocable = canInvoke();
    if (invokeButton_) invokeButton_->setColor(invocable ? NORMAL_COLOR : DISABLED_COLOR);
    if (invokeButtonLabel_) invokeButtonLabel_->setString(invocable ? INVOKE_TEXT : CANNOT_INVOKE_TEXT);
}

// ---- touches and choice ----

namespace {
// The bounding box is in the parent's space, so the touch is converted there too; that keeps the
// test right while the card is scaled.
bool inside(engine::Sprite* button, const engine::Touch& touch) {
    if (!button || !button->getParent()) return false;
    return button->getBoundingBox().contains(button->getParent()->convertToNodeSpace(touch.getLocation()));
}
} // namespace

// Every path returns true, so the card claims the touch even beside the buttons or after a choice.
// An invoke button that cannot be used is not remembered as pressed.
bool SkillDialog::onTouchBegan(engine::Touch& touch) {
    if (buttonType_ != NONE) return true;
    if (inside(invokeButton_, touch) && canInvoke()) {
        pressedButton_ = invokeButton_;
    } else if (inside(backButton_, touch)) {
        pressedButton_ = backButton_;
    } else {
        return true;
    }
    pressedButton_->setColor(PRESSED_COLOR);
    lib::extension::sound::SoundSingleton::PlaySE(DECISION_SOUND, false, false);
    return true;
}

void SkillDialog::restoreButtonColors() {
    // Skipped when the skill cannot be invoked, so the disabled colour set by updateInvokeButton
    // stays.
    if (invokeButton_ && canInvoke()) invokeButton_->setColor(NORMAL_COLOR);
    if (backButton_) backButton_->setColor(NORMAL_COLOR);
}

void SkillDialog::onTouchMoved(engine::Touch& touch) {
    if (buttonType_ != NONE) return;
    // Both buttons are reset first and the pressed one is darkened again only under the finger, so
    // sliding off and back on updates the colour.
    restoreButtonColors();
    if (pressedButton_ && inside(pressedButton_, touch)) pressedButton_->setColor(PRESSED_COLOR);
}

void SkillDialog::onTouchEnded(engine::Touch& touch) {
    if (buttonType_ != NONE) return;
    restoreButtonColors();
    engine::Sprite* pressed = pressedButton_;
    // Cleared before choosing, so the next touch starts with no button pressed.
    pressedButton_ = nullptr;
    // The release must fall on the button that was pressed. If nothing was pressed and the button
    // is null, the comparison holds, but inside() rejects the null.
    if (pressed == invokeButton_ && inside(invokeButton_, touch))
        choose(INVOKE);
    else if (isBackButtonEnabled_ && pressed == backButton_ && inside(backButton_, touch))
        choose(BACK);
}

void SkillDialog::keyBackClicked() {
    if (isTopOfKeypadStack() && isBackButtonEnabled_) choose(BACK);
}

void SkillDialog::choose(E_Button_Type type) {
    // The fade-out after a choice must not let a second one turn an invoke into a cancel.
    if (buttonType_ != NONE) return;
    // Set before the notification, which copies it into its payload, and before the fade-out,
    // whose end reads it to pick the message.
    buttonType_ = type;
    setKeypadEnabled(false);
    notifySelectedButtonType();
    fadeOut();
}

void SkillDialog::notifySelectedButtonType() {
    // This message goes out at once with the button type; the use or cancel message follows only
    // when the fade-out has ended.
    auto* payload = CCNotificationData::create();
    payload->buttonType = buttonType_;
    notify(static_cast<int32_t>(E_CCNotification_Id::SkillDialogButton), payload);
}

void SkillDialog::notify(int32_t id, engine::Ref* object) {
    if (reversiScene_) notifyTo(reversiScene_, id, object);
}

// ---- fades ----

void SkillDialog::fadeIn() {
    for (engine::Node* target : getAllAnimationTargets())
        target->runAction(engine::EaseIn::create(engine::FadeIn::create(FADE_SECONDS), EASE_RATE));
    runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(FADE_SECONDS, 1.0f), EASE_RATE),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &SkillDialog::onFinishedFadeIn))));
}

void SkillDialog::onFinishedFadeIn() {
    // Sent only for a card that can still be invoked, with the invoke button as the object so that
    // the receiver can get at it.
    if (canInvoke() && buttonType_ == NONE)
        notify(static_cast<int32_t>(E_CCNotification_Id::SkillDialogShown), invokeButton_);
}

void SkillDialog::fadeOut() {
    for (engine::Node* target : getAllAnimationTargets()) {
        // A choice can come during the fade-in, so its actions are stopped first; otherwise both
        // fades would drive the same opacity.
        target->stopAllActions();
        target->runAction(engine::EaseOut::create(engine::FadeOut::create(FADE_SECONDS), EASE_RATE));
    }
    // Also drops the fade-in's closing call, so onFinishedFadeIn does not run after an early
    // choice.
    stopAllActions();
    runAction(engine::EaseOut::create(engine::ScaleTo::create(FADE_SECONDS, HIDDEN_SCALE), EASE_RATE));
    scheduleOnce(engine::Scheduler::Tick::weak(this, &SkillDialog::onFadeOutFinished), "fade out", FADE_SECONDS);
}

void SkillDialog::onFadeOutFinished(float /*dt*/) {
    // Keeps the dialog alive while receivers run and while it leaves its parent, either of which
    // may release the last reference.
    engine::RefPtr<SkillDialog> alive(this);
    notify(static_cast<int32_t>(buttonType_ == INVOKE ? E_CCNotification_Id::SkillDialogUse
                                                      : E_CCNotification_Id::SkillDialogCancel),
           nullptr);
    removeFromParent();
}

} // namespace reversi::scene::battle::modal
