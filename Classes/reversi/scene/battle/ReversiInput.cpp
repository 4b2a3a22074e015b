// Touches, the back key, the battle menu with its pages, and the skill dialog of a dock unit.
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/modal/Menu.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/modal/SkillPracticeCutIn.h"
#include "reversi/scene/battle/modal/menu/GiveUp.h"
#include "reversi/scene/battle/modal/menu/Help.h"
#include "reversi/scene/battle/modal/menu/Item.h"
#include "reversi/scene/battle/modal/menu/MenuPage.h"
#include "reversi/scene/battle/modal/menu/SettingSound.h"

namespace reversi::scene::battle {

namespace {

using Id = E_CCNotification_Id;

// Lies between zorder::kFirstBattleBatch (550) and the lowest of zorder::kBattleBatches (602).
constexpr int BLACKOUT_RESERVED_Z = 580;
// The constraint behaviour that keeps the human from putting.
constexpr uint32_t PUT_UNIT_PIECE = 1;

} // namespace

// True while a human player may act: the task is TurnActive, the practising player is not the
// computer and no tutorial dialog is up. Auto pilot is not considered here, so callers that care
// must test it themselves.
bool Reversi::isPlayerTurnActive() const {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    return taskId_ == E_TaskId::TurnActive && practice && !practice->IsCom() && !tutorialDialogShown_;
}

// True only for a human without auto pilot who is under the constraint. False therefore does not
// mean that a put is allowed: it is also the answer when there is no practising player or when the
// computer plays.
bool Reversi::isPutConstrained() const {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    return practice && !practice->IsCom() && !practice->HasAutoPilot() &&
           practice->IsExistConstraintBehavior(PUT_UNIT_PIECE);
}

bool Reversi::isOtherPlayersTurn() const { return manage_ && manage_->IsMultiOtherTurn(); }

// In a single battle any unit with an owner qualifies. In a multi battle the owner's controlling
// player id must equal the one registered under this device's index, and if that index is not
// registered the answer is false.
bool Reversi::isControlledHere(const Unit* unit) const {
    const Object* owner = unit ? unit->GetOwner() : nullptr;
    if (!owner) return false;
    if (!manage_->IsMulti()) return true;
    const auto own = players_.find(manage_->GetMultiPlayIndex());
    return own != players_.end() && owner->GetControlTPlayerMainId() == own->second.tPlayerMainId;
}

bool Reversi::isLeadingUnit(const Unit* unit) const {
    const Object* owner = unit ? unit->GetOwner() : nullptr;
    return owner && owner->GetDeck() && owner->GetDeck()->TopStackUnitList() == unit;
}

// Forwards the touch whatever the task and ignores the board's answer; the callers decide whether
// the board may hear of it.
void Reversi::touchBoard(const engine::Touch& touch, engine::E_TouchPhase phase) {
    if (views_->board) views_->board->notifycationTouchListener(touch.getLocation(), static_cast<int>(phase));
}

// Sorts a new touch by priority: beat timing, cancelling a reserved skill, pressing a dock unit or
// an enemy, the board, then the base scene. A dock unit is only remembered here; its dialog opens
// in onTouchEnded when the finger is lifted on the same unit.
bool Reversi::onTouchBegan(engine::Touch& touch) {
    if (!booted_) return false;
    // While paused the touch is claimed but has no effect.
    if (isPaused()) return true;
    if (tutorialDialogShown_) return false;
    const engine::Vec2 point = touch.getLocation();
    Views& v = *views_;
    // Comes before any check of whose turn it is, so the beat timing is taken during every flip
    // animation, the opponent's included.
    if (taskId_ == E_TaskId::FlipAnimation && v.board) v.board->decisionTimingBeatFromPoint(point);
    bool handled = false;
    bool constrained = false;
    const Object* practice = getNormalMode() ? getNormalMode()->GetPracticePlayer() : nullptr;
    // Outside a human's own turn, or under auto pilot, this block is skipped, and constrained and
    // handled both stay false.
    if (taskId_ == E_TaskId::TurnActive && practice && !practice->IsCom() && !practice->HasAutoPilot()) {
        constrained = isPutConstrained();
        // With a skill reserved, touching the background takes the reservation back, and the touch
        // does nothing else.
        if (skillUnit_ && skillUnit_->HasSkillTriggerReservation() && v.background &&
            v.background->containsPointFromBackground(point)) {
            cancelSkillReservation();
            return false;
        }
        touchedUnit_ = v.dock ? v.dock->getTouchedUnit(&touch) : nullptr;
        if (touchedUnit_ && touchedUnit_->HasSkill()) {
            if (touchedUnit_->HasSkillTriggerReservation()) {
                // Forgotten before the cancel, so that lifting the finger does not reopen the
                // dialog of the unit whose reservation was just withdrawn.
                touchedUnit_ = nullptr;
                cancelSkillReservation();
                return false;
            }
            // A reservation standing for another unit goes before the skill's unit changes.
            if (skillUnit_ && skillUnit_ != touchedUnit_ && skillUnit_->HasSkillTriggerReservation())
                cancelSkillReservation();
            skillUnit_ = touchedUnit_;
            handled = true;
        } else if (!touchedUnit_ && v.enemies && v.enemies->containsEnemyPoint(point, manage_.get()) >= 0) {
            handled = true;
        }
    }
    // In the tutorial the touch ends here unless it is the human's active turn.
    if (isTutorial() && (taskId_ != E_TaskId::TurnActive || (practice && practice->IsCom()))) return false;
    if (!constrained && isPlayerTurnActive() && v.board && v.board->isTouchEnabled() &&
        v.board->notifycationTouchListener(point, static_cast<int>(engine::E_TouchPhase::Began)))
        return true;
    // The order of the operands matters. The base scene is asked first, and only when it declines,
    // nothing was handled above and another player has the turn does the touch become a good-job
    // message.
    if (AbstractTransitionFadeScene::onTouchBegan(touch) || handled || !isOtherPlayersTurn()) return true;
    sendMultiGoodJobFromTouch();
    return false;
}

// Moves reach the board even under a put constraint; the constraint is applied where a touch
// begins and where it ends.
void Reversi::onTouchMoved(engine::Touch& touch) {
    if (isPaused()) return;
    AbstractTransitionFadeScene::onTouchMoved(touch);
    touchBoard(touch, engine::E_TouchPhase::Moved);
}

// The base scene hears of the end even while paused, since it is called before that check.
void Reversi::onTouchEnded(engine::Touch& touch) {
    AbstractTransitionFadeScene::onTouchEnded(touch);
    if (isPaused()) return;
    Views& v = *views_;
    const engine::Vec2 point = touch.getLocation();
    if (v.arrowGuide && v.arrowGuide->isTouchedGuideTarget(point)) v.arrowGuide->detachArrowGuide();
    // Takes the press and clears it in one step, so no exit below can leave it behind for the next
    // touch.
    Unit* pressed = std::exchange(touchedUnit_, nullptr);
    bool constrained = false;
    if (taskId_ == E_TaskId::TurnActive) {
        constrained = isPutConstrained();
        if (!pressed && isOtherPlayersTurn()) sendMultiGoodJobFromTouch();
        // The dialog needs the release to be on the unit that was pressed, so sliding off it
        // cancels the choice. In a multi battle the unit must also be one this device controls.
        if (pressed && v.dock && v.dock->getTouchedUnit(&touch) == pressed && pressed->HasSkill() &&
            isControlledHere(pressed)) {
            skillUnit_ = pressed;
            if (!isTutorialCrazyBeatIdle()) attachSkillModal(pressed, isLeadingUnit(pressed));
        }
    }
    // constrained is worked out in TurnActive only; in any other task the end of the touch goes to
    // the board.
    if (!constrained) touchBoard(touch, engine::E_TouchPhase::Ended);
}

void Reversi::onTouchCancelled(engine::Touch& touch) {
    // A cancelled touch chooses nothing and opens nothing: the press is forgotten and the board only told.
    AbstractTransitionFadeScene::onTouchCancelled(touch);
    touchedUnit_ = nullptr;
    touchBoard(touch, engine::E_TouchPhase::Cancelled);
}

// Acts only when the scene is on top of the keypad stack, and follows the enabled state of the
// menu button instead of asking isPlayerTurnActive.
void Reversi::keyBackClicked() {
    if (!common::KeypadStackSingleton::GetInstance()->isTop(this)) return;
    const Views& v = *views_;
    if (v.battle && v.battle->getMenu() && v.battle->getMenu()->isTouchEnabled()) attachMenuModal();
}

void Reversi::onMenuButton(engine::Ref* object) {
    auto* data = dynamic_cast<parts::Battle::CCNotificationData*>(object);
    if (!data || data->value != 0 || !isPlayerTurnActive()) return;
    // Needs no null check: isPlayerTurnActive above has already required both the mode and its
    // practising player.
    const Object* practice = getNormalMode()->GetPracticePlayer();
    if (isTutorial() && (taskId_ != E_TaskId::TurnActive || practice->IsCom())) return;
    attachMenuModal();
}

// Common way to open a menu page or dialog. The tag is kModalTagBase plus the task, so the menu
// (task 7) gets 30007 and the help page (task 8) gets 30008; detachMenuItemModal finds the page by
// the same sum. A null page leaves the task unchanged.
template <class Page>
Page* Reversi::openPage(Page* page, E_TaskId task, E_CCNotification_Id parentId) {
    if (!page) return nullptr;
    nextTask(task);
    page->setParentNotificationId(static_cast<int32_t>(parentId));
    page->setPostTarget(this);
    addChild(page, zorder::kModal, kModalTagBase + static_cast<int32_t>(task));
    return page;
}

void Reversi::attachMenuModal() {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    modal::Menu* menu = modal::Menu::create();
    if (!menu) return;
    menu->prepare(std::make_unique<modal::Menu::PrepareData>(getStage().mStageMain.getName(),
                                                             static_cast<int>(normal->GetFloorMax()),
                                                             static_cast<int>(normal->GetFloor())));
    openPage(menu, E_TaskId::MenuModal, Id::MenuItem);
}

void Reversi::attachGiveUpModal() {
    modal::menu::GiveUp* giveUp = modal::menu::GiveUp::create();
    if (!giveUp) return;
    giveUp->prepare(std::make_unique<modal::menu::GiveUp::PrepareData>(getStage()));
    // The dialog gets two ids: this one for the confirmation, and the parent id passed to
    // openPage.
    giveUp->setConfirmedNotificationId(static_cast<int32_t>(Id::GiveUpConfirmed));
    openPage(giveUp, E_TaskId::GiveUpModal, Id::GiveUp);
}

void Reversi::attachHelpModal() { openPage(modal::menu::Help::create(), E_TaskId::HelpPage, Id::HelpClosed); }

void Reversi::attachItemModal() {
    modal::menu::Item* item = modal::menu::Item::create();
    if (!item) return;
    item->prepare(std::make_unique<modal::menu::Item::PrepareData>(getNormalMode()->GetPracticePlayer()));
    openPage(item, E_TaskId::ItemPage, Id::TreasureClosed);
}

void Reversi::attachSoudSettingModal() {
    openPage(modal::menu::SettingSound::create(), E_TaskId::SoundPage, Id::SoundClosed);
}

void Reversi::attachMenuItemModal(unsigned item) {
    switch (item) {
    case modal::Menu::GIVE_UP: attachGiveUpModal(); break;
    case modal::Menu::SOUND: attachSoudSettingModal(); break;
    case modal::Menu::HELP: attachHelpModal(); break;
    case modal::Menu::TREASURE: attachItemModal(); break;
    // NOTHING and unknown items close the menu and hand the turn back.
    default: nextTask(E_TaskId::TurnActive); break;
    }
}

// Finds the page through the current task, so it has to run before the task changes.
void Reversi::detachMenuItemModal() {
    if (engine::Node* page = getChildByTag(kModalTagBase + static_cast<int32_t>(taskId_))) page->removeFromParent();
}

// The old page must go before the new one is attached, because attaching changes the task that the
// lookup uses. Choosing help moves the task from 7 to 8; a later detach would then look for 30008
// and remove the new page instead of the menu at 30007. A missing payload counts as NOTHING.
void Reversi::onMenuItem(engine::Ref* object) {
    auto* data = dynamic_cast<modal::Menu::CCNotificationData*>(object);
    const int32_t item = data ? data->menuItem : modal::Menu::NOTHING;
    detachMenuItemModal();
    attachMenuItemModal(static_cast<unsigned>(item));
    resume();
}

// Returns to the turn first; closeType 0 then reopens the menu on top of it, while any other
// value, or a missing payload, leaves the player on the board.
void Reversi::onPageClosed(engine::Ref* object) {
    auto* data = dynamic_cast<modal::menu::MenuPage::CCNotificationData*>(object);
    nextTask(E_TaskId::TurnActive);
    if (data && data->closeType == 0) attachMenuModal();
}

// Prepares the skill compute for the unit and opens the dialog over it. Each failure returns false
// before skillUnit_ and the task are set, so the turn simply goes on.
bool Reversi::attachSkillModal(Unit* unit, bool leading) {
    if (!unit) return false;
    // A reservation standing for another unit is cancelled before the dialog can change the skill's unit.
    if (skillUnit_ && skillUnit_ != unit && skillUnit_->HasSkillTriggerReservation()) cancelSkillReservation();
    reversi::battle::mode::Normal* normal = getNormalMode();
    auto* compute = dynamic_cast<reversi::battle::compute::skill::Unit*>(
        normal->GetCompute(reversi::battle::mode::Normal::SkillUnit));
    if (!compute) return false;
    // The mode hands out the same compute slot for every unit, so what an earlier dialog left in
    // it is dropped before Init.
    compute->Destroy();
    auto data = std::make_unique<reversi::battle::compute::skill::Unit::PracticeData>();
    data->unit = unit;
    if (!compute->Init(normal->GetBoard(), normal->GetPracticePlayer(), normal->GetTargetPlayer(), std::move(data)))
        return false;
    modal::SkillDialog* dialog = modal::SkillDialog::create();
    if (!dialog) return false;
    dialog->prepare(this, unit, leading);
    if (isTutorial()) dialog->setBackButtonEnabled(false);
    skillUnit_ = unit;
    openPage(dialog, E_TaskId::SkillDialog, Id::SkillDialogButton);
    return true;
}

// Enters SkillCutIn before checking the modal, so the task changes even when no cut-in could be
// created. Without a unit the practising player stands in as owner.
void Reversi::attachSkillCutInModal(Unit* unit, const Point& cell) {
    modal::SkillPracticeCutIn* cutIn = modal::SkillPracticeCutIn::create();
    nextTask(E_TaskId::SkillCutIn);
    if (!cutIn) return;
    modal::SkillPracticeCutIn::PrepareData data;
    const reversi::battle::mode::Normal* normal = getNormalMode();
    data.ownerPlayer = unit ? unit->GetOwner() : normal->GetPracticePlayer();
    data.targetPlayer = normal->GetTargetPlayer();
    data.skillUnit = unit;
    // Passed by address, so the cut-in reads the scene's own dictionary, which must stay alive as
    // long as the cut-in uses it.
    data.layoutDictionary = &layout_;
    data.targetCell = cell;
    cutIn->prepare(data);
    cutIn->setParentNotificationId(static_cast<int32_t>(Id::SkillCutInEnd));
    cutIn->setPostTarget(this);
    addChild(cutIn, zorder::kModal);
}

// Reverses what onSkillReserved sets up for a skill that waits for a put: the flag, the board's
// mark, the dock state, the blackout and the hidden beat entrance. Without a unit the board, the
// task, the blackout and the entrance are still reset.
void Reversi::cancelSkillReservation() {
    Unit* unit = std::exchange(skillUnit_, nullptr);
    if (unit) unit->SetSkillTriggerReservation(false);
    if (views_->board) views_->board->resetSkillInvocation();
    nextTask(E_TaskId::TurnActive);
    // Done after the flag is cleared, so the dock state is worked out for a unit that is no longer
    // reserved.
    if (unit && views_->dock)
        views_->dock->changeState(unit,
                                  getNormalMode()->HasUsableSkill(unit) ? parts::Dock::Ready : parts::Dock::NotReady);
    if (views_->background) views_->background->runBlackoutBack();
    if (beatEntrance_) beatEntrance_->setVisible(true);
}

void Reversi::onSkillDialogButton(engine::Ref* object) { onTutorialSkillDialogButton(object); }

// Carries out the decision made in the skill dialog. Depending on the unit's setup action the
// skill is either reserved until a unit is put or started at once; any other action returns to the
// turn.
void Reversi::onSkillReserved() {
    Unit* unit = skillUnit_;
    if (!unit) {
        nextTask(E_TaskId::TurnActive);
        return;
    }
    // Looked up by the SkillDialog task's own tag, 30027, and not through taskId_, so it is found
    // whatever the current task is.
    if (engine::Node* dialog = getChildByTag(kModalTagBase + static_cast<int32_t>(E_TaskId::SkillDialog)))
        dialog->removeFromParent();
    switch (setupActionOf(unit)) {
    case SETUP_ON_PUT:
        unit->SetSkillTriggerReservation(true);
        if (views_->board) views_->board->attachSkillInvocationSetupUnit(unit);
        // Back to the active turn, because the player still has to choose where to put.
        nextTask(E_TaskId::TurnActive);
        if (views_->background) views_->background->runBlackout(BLACKOUT_RESERVED_Z);
        if (views_->dock) views_->dock->changeState(unit, parts::Dock::Reserved);
        if (beatEntrance_) beatEntrance_->setVisible(false);
        if (reversi::battle::multi::Manager* sender = manage_->IsMulti() ? manage_->GetMultiPlayManager() : nullptr)
            sender->SendWebsocketClientMethodSetUnitSkillRun(unit->GetSlotNumber());
        break;
    case SETUP_DIRECT:
        unit->SetSkillTriggerReservation(true);
        // Connected, the skill starts when its message comes back, on every device alike.
        if (isMultiConnected() && sendOwnDirectSkill(unit)) break;
        // Reached in a single battle, without a connection, or when the message was not sent. An
        // empty Point stands for no chosen cell. If the skill does not run, the reservation set
        // above is withdrawn and the turn continues.
        if (runSkill(Point(), unit, false)) {
            attachSkillCutInModal(unit, Point());
        } else {
            unit->SetSkillTriggerReservation(false);
            nextTask(E_TaskId::TurnActive);
        }
        break;
    default: nextTask(E_TaskId::TurnActive); break;
    }
}

} // namespace reversi::scene::battle
