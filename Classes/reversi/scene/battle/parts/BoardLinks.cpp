// Where the board meets the battle scene and its other views: the layer its nodes go into, the model it
// reads, and the calls into the dock, the damage numbers, the gimmick views and the scene's own steps. A
// board outside the scene has none of those views; its reports go to its event listener alone.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/LayerColor.h"
#include "engine/render/LayerGradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/ScenePost.h"
#include "reversi/scene/battle/parts/common/TimingBeat.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

// The scene itself serves as the layer. The timer node is created and attached before init(), so
// it is in place for whatever runs from there on.
Board::Board(Reversi* reversi) : PartsBase(reversi), layer_(reversi) {
    timerNode_ = engine::Node::create();
    layer_->addChild(timerNode_.get());
    init();
}

engine::Node* Board::getLayer() const { return layer_; }

// Inside a scene the scene's manager counts, and manage_ is the source for a board without one.
// The getters below build on this one and pass a null along, so their callers have a single result
// to check.
Board::Manage* Board::getManage() const {
    if (getReversi()) return getReversi()->getManage();
    return manage_;
}

reversi::battle::mode::Normal* Board::getMode() const {
    Manage* manage = getManage();
    return manage ? manage->GetRunningNormalMode() : nullptr;
}

Board::BattleBoard* Board::getBattleBoard() const {
    auto* mode = getMode();
    return mode ? mode->GetBoard() : nullptr;
}

// Asks for the Normal mode by its key instead of the running mode, so the result can differ from
// getBattleBoard() while another mode runs. The cast gives null if the mode stored there is of a
// different type.
Board::BattleBoard* Board::getNormalBoard() const {
    Manage* manage = getManage();
    auto* normal = manage ? dynamic_cast<reversi::battle::mode::Normal*>(
                                manage->GetMode(reversi::battle::Manage::E_Game_Mode::Normal))
                          : nullptr;
    return normal ? normal->GetBoard() : nullptr;
}

Board::Object* Board::getPracticePlayer() const {
    auto* mode = getMode();
    return mode ? mode->GetPracticePlayer() : nullptr;
}

engine::Vec2 Board::screenSize() const {
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    return {window.designWidth, window.designHeight};
}

void Board::notify(E_NotificationId id) {
    // A listener may drop the last other reference to the board, so one is held here until both
    // reports are out.
    engine::RefPtr<Board> keep(this);
    // The scene's message is posted before the listener is called, and both receive the same id.
    postToScene(getReversi(), E_CCNotification_Id::BoardEvent, CCNotificationData::create(id));
    eventListener_(id);
}

// Like the other calls into the views below, this does nothing when there is no scene or the scene
// has no such view.
void Board::dockInitJoinAttack() {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr) dock->initJoinAttackAnimation();
}

void Board::dockRunJoinAttack(Unit* unit, bool sameAsPlacer) {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->runJoinAttackAnimation(unit, sameAsPlacer);
}

void Board::dockPushCombo(unsigned count) {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->runJoinAttackPushComboAnimation(count);
}

// The old reservation is stopped first. In mode 2 the unit on top of the deck is then reserved,
// and this has to happen before the run call so that the run finds it.
void Board::dockStopReservedFocus(int mode) {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr) {
        dock->stopReservationRunFocusItemAnimation();
        if (mode == 2) {
            if (Object* player = getPracticePlayer(); player && player->GetDeck())
                dock->addReservationFocusItemAnimation(player->GetDeck()->TopStackUnitList());
        }
        dock->runReservationFoucsItemAnimation(static_cast<float>(mode));
    }
}

void Board::dockResetFocusReservation() {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->stopReservationRunFocusItemAnimation();
}

void Board::dockReserveFocus(Unit* unit) {
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->addReservationFocusItemAnimation(unit);
}

void Board::showManDamage(int64_t damage) {
    // The view takes an int, so the 64-bit damage is narrowed at this point.
    if (Damage* view = getReversi() ? getReversi()->getPartsDamage() : nullptr)
        view->attachDamageToMan(static_cast<int>(damage));
}

// A null source is accepted and ignored, which lets the flip reactions pass a logged gimmick
// without checking it. The flag selects between the normal and the anti display.
void Board::showGimmick(const reversi::battle::gimmick::data::GimmickSource* source, bool fires) {
    Gimmick* view = getReversi() ? getReversi()->getPartsGimmick() : nullptr;
    if (!view || !source) return;
    if (fires)
        view->invoke(source, nullptr);
    else
        view->invokeAnti(source, nullptr);
}

// Sent once the preload wait is over. The board does not go on by itself from here; the new sheet
// is laid when one of the request methods is called.
void Board::sceneBoardChangeIntroFinished(bool floor) {
    if (getReversi()) getReversi()->onBoardChangeIntroAnimationFinish(floor);
}

void Board::sceneBoardChangeFinished() {
    if (getReversi()) getReversi()->onBoardChangeAnimationBoardFinish();
}

void Board::sceneFloorChangeFinished() {
    if (getReversi()) getReversi()->onFloorChangeAnimationBoardFinish();
}

// Reached when the mode refuses the change, in place of the finished report.
void Board::sceneBoardChangeFailed() {
    if (getReversi()) getReversi()->onBoardChangeFailed();
}

void Board::sceneFloorClearBonus() {
    if (getReversi()) getReversi()->runFloorClearBonusAnimation();
}

// Hands over a stacked timing beat. It returns false and leaves grade untouched when there is no
// scene or nothing is stacked; otherwise grade is filled and the scene's ready flag is lowered in
// the same step.
bool Board::sceneTakeStackedTimingBeat(unsigned& grade) {
    Reversi* scene = getReversi();
    if (!scene || !scene->isExistsTimingBeatStack()) return false;
    grade = scene->pickStackBeatData().beatType;
    scene->setReadyMultiPlayTimingBeat(false);
    return true;
}

} // namespace reversi::scene::battle::parts
