// Touches, the back key, the battle menu with its pages, and the skill dialog of a dock unit.
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiViews.h"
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

constexpr int BLACKOUT_RESERVED_Z = 580;

} // namespace

bool Reversi::isPlayerTurnActive() const {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    return taskId_ == E_TaskId::TurnActive && practice && !practice->IsCom() && !tutorialDialogShown_;
}

bool Reversi::onTouchBegan(engine::Touch& touch) {
    if (!booted_) return false;
    touchedUnit_ = views_->dock ? views_->dock->getTouchedUnit(&touch) : nullptr;
    // TODO(seam): the tutorial's guides and the background touch that cancels a reserved skill are decided
    // here with the rest of the battle's input handling.
    bool onBoard = false;
    if (isPlayerTurnActive() && views_->board && views_->board->isTouchEnabled())
        onBoard = views_->board->notifycationTouchListener(touch.getLocation(),
                                                           static_cast<int>(engine::E_TouchPhase::Began));
    // A touch on nothing during another player's turn cheers that player.
    if (!onBoard && !touchedUnit_ && manage_->IsMultiOtherTurn()) {
        sendMultiGoodJobFromTouch();
        return false;
    }
    return true;
}

void Reversi::onTouchMoved(engine::Touch& touch) {
    if (isPlayerTurnActive() && views_->board && views_->board->isTouchEnabled())
        views_->board->notifycationTouchListener(touch.getLocation(), static_cast<int>(engine::E_TouchPhase::Moved));
}

void Reversi::onTouchEnded(engine::Touch& touch) {
    Unit* pressed = std::exchange(touchedUnit_, nullptr);
    if (!isPlayerTurnActive()) return;
    if (pressed && views_->dock && views_->dock->getTouchedUnit(&touch) == pressed) {
        attachSkillModal(pressed);
        return;
    }
    if (views_->board && views_->board->isTouchEnabled())
        views_->board->notifycationTouchListener(touch.getLocation(), static_cast<int>(engine::E_TouchPhase::Ended));
}

void Reversi::onTouchCancelled(engine::Touch& touch) {
    // A cancelled touch chooses nothing and opens nothing.
    touchedUnit_ = nullptr;
    if (views_->board)
        views_->board->notifycationTouchListener(touch.getLocation(),
                                                 static_cast<int>(engine::E_TouchPhase::Cancelled));
}

void Reversi::keyBackClicked() {
    // TODO(seam): the back key closes the open page or opens the menu, with the rest of the battle's input.
    if (isPlayerTurnActive()) attachMenuModal();
}

void Reversi::onMenuButton(engine::Ref* object) {
    auto* data = dynamic_cast<parts::Battle::CCNotificationData*>(object);
    if (data && data->value == 0 && isPlayerTurnActive()) attachMenuModal();
}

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

void Reversi::onMenuItem(engine::Ref* object) {
    auto* data = dynamic_cast<modal::Menu::CCNotificationData*>(object);
    const int32_t item = data ? data->menuItem : modal::Menu::NOTHING;
    if (engine::Node* menu = getChildByTag(kModalTagBase + static_cast<int32_t>(E_TaskId::MenuModal)))
        menu->removeFromParent();
    switch (item) {
    case modal::Menu::GIVE_UP: attachGiveUpModal(); break;
    case modal::Menu::SOUND: attachSoudSettingModal(); break;
    case modal::Menu::HELP: attachHelpModal(); break;
    case modal::Menu::TREASURE: attachItemModal(); break;
    default: nextTask(E_TaskId::TurnActive); break;
    }
    resume();
}

void Reversi::onPageClosed(engine::Ref* object) {
    auto* data = dynamic_cast<modal::menu::MenuPage::CCNotificationData*>(object);
    nextTask(E_TaskId::TurnActive);
    if (data && data->closeType == 0) attachMenuModal();
}

void Reversi::attachSkillModal(Unit* unit) {
    if (!unit) return;
    // A reservation standing for another unit is cancelled before the dialog can change the skill's unit.
    if (skillUnit_ && skillUnit_ != unit && skillUnit_->HasSkillTriggerReservation()) cancelSkillReservation();
    modal::SkillDialog* dialog = modal::SkillDialog::create();
    if (!dialog) return;
    const Object* practice = getNormalMode()->GetPracticePlayer();
    const bool leading = practice && practice->GetDeck() && practice->GetDeck()->TopStackUnitList() == unit;
    dialog->prepare(this, unit, leading);
    skillUnit_ = unit;
    openPage(dialog, E_TaskId::SkillDialog, Id::SkillDialogButton);
}

void Reversi::attachSkillCutInModal(Unit* unit, const Point& cell) {
    modal::SkillPracticeCutIn* cutIn = modal::SkillPracticeCutIn::create();
    nextTask(E_TaskId::SkillCutIn);
    if (!cutIn) return;
    modal::SkillPracticeCutIn::PrepareData data;
    const reversi::battle::mode::Normal* normal = getNormalMode();
    data.ownerPlayer = unit ? unit->GetOwner() : normal->GetPracticePlayer();
    data.targetPlayer = normal->GetTargetPlayer();
    data.skillUnit = unit;
    data.layoutDictionary = &layout_;
    data.targetCell = cell;
    cutIn->prepare(data);
    cutIn->setParentNotificationId(static_cast<int32_t>(Id::SkillCutInEnd));
    cutIn->setPostTarget(this);
    addChild(cutIn, zorder::kModal);
}

void Reversi::cancelSkillReservation() {
    Unit* unit = std::exchange(skillUnit_, nullptr);
    if (unit) unit->SetSkillTriggerReservation(false);
    if (views_->board) views_->board->resetSkillInvocation();
    nextTask(E_TaskId::TurnActive);
    if (unit && views_->dock)
        views_->dock->changeState(unit,
                                  getNormalMode()->HasUsableSkill(unit) ? parts::Dock::Ready : parts::Dock::NotReady);
    if (views_->background) views_->background->runBlackoutBack();
    if (beatEntrance_) beatEntrance_->setVisible(true);
}

void Reversi::onSkillDialogButton(engine::Ref*) {
    // TODO(seam): in the tutorial the use button's arrow guide goes and the board's blackout lifts.
}

void Reversi::onSkillReserved() {
    Unit* unit = skillUnit_;
    if (!unit) {
        nextTask(E_TaskId::TurnActive);
        return;
    }
    if (engine::Node* dialog = getChildByTag(kModalTagBase + static_cast<int32_t>(E_TaskId::SkillDialog)))
        dialog->removeFromParent();
    switch (setupActionOf(unit)) {
    case SETUP_ON_PUT:
        unit->SetSkillTriggerReservation(true);
        if (views_->board) views_->board->attachSkillInvocationSetupUnit(unit);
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
