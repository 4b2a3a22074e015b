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
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/common/TimingBeat.h"
#include "reversi/util/CCNotificationManager.h"

#if __has_include("reversi/scene/battle/Reversi.h")
#include "reversi/scene/battle/Reversi.h"
#define MQ_BOARD_IN_SCENE 1
#endif
#if __has_include("reversi/scene/battle/parts/Dock.h")
#include "reversi/scene/battle/parts/Dock.h"
#define MQ_BOARD_DOCK 1
#endif
#if __has_include("reversi/scene/battle/parts/Damage.h")
#include "reversi/scene/battle/parts/Damage.h"
#define MQ_BOARD_DAMAGE 1
#endif

namespace reversi::scene::battle::parts {

#ifdef MQ_BOARD_IN_SCENE
Board::Board(Reversi* reversi) : PartsBase(reversi), layer_(reversi) {
    timerNode_ = engine::Node::create();
    layer_->addChild(timerNode_.get());
    init();
}
#else
// TODO(seam): the battle scene's header (scene-core) gives the scene board its layer and model.
Board::Board(Reversi* reversi) : PartsBase(reversi) {}
#endif

engine::Node* Board::getLayer() const { return layer_; }

Board::Manage* Board::getManage() const {
#ifdef MQ_BOARD_IN_SCENE
    if (getReversi()) return getReversi()->getManage();
#endif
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

Board::Object* Board::getPracticePlayer() const {
    auto* mode = getMode();
    return mode ? mode->GetPracticePlayer() : nullptr;
}

engine::Vec2 Board::screenSize() const {
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    return {window.designWidth, window.designHeight};
}

void Board::notify(E_NotificationId id) {
    engine::RefPtr<Board> keep(this);
#ifdef MQ_BOARD_IN_SCENE
    if (Reversi* scene = getReversi()) {
        const auto notification = static_cast<int32_t>(E_CCNotification_Id::BoardEvent);
        auto* manager = util::CCNotificationManager::create();
        manager->setCCNotificationData(notification, CCNotificationData::create(id));
        scene->postCCNotification(scene, notification, manager);
    }
#endif
    eventListener_(id);
}

void Board::dockInitJoinAttack() {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr) dock->initJoinAttackAnimation();
#endif
}

void Board::dockRunJoinAttack(Unit* unit, bool sameAsPlacer) {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->runJoinAttackAnimation(unit, sameAsPlacer);
#else
    (void)unit;
    (void)sameAsPlacer;
#endif
}

void Board::dockPushCombo(unsigned count) {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->runJoinAttackPushComboAnimation(count);
#else
    (void)count;
#endif
}

void Board::dockStopReservedFocus(int mode) {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr) {
        dock->stopReservationRunFocusItemAnimation();
        if (mode == 2) {
            if (Object* player = getPracticePlayer(); player && player->GetDeck())
                dock->addReservationFocusItemAnimation(player->GetDeck()->TopStackUnitList());
        }
        dock->runReservationFoucsItemAnimation(static_cast<float>(mode));
    }
#else
    (void)mode;
#endif
}

void Board::dockResetFocusReservation() {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->stopReservationRunFocusItemAnimation();
#endif
}

void Board::dockReserveFocus(Unit* unit) {
#ifdef MQ_BOARD_DOCK
    if (Dock* dock = getReversi() ? getReversi()->getPartsDock() : nullptr)
        dock->addReservationFocusItemAnimation(unit);
#else
    (void)unit;
#endif
}

void Board::showManDamage(int64_t damage) {
#ifdef MQ_BOARD_DAMAGE
    if (Damage* view = getReversi() ? getReversi()->getPartsDamage() : nullptr)
        view->attachDamageToMan(static_cast<int>(damage));
#else
    (void)damage;
#endif
}

void Board::sceneBoardChangeIntroFinished(bool floor) {
#ifdef MQ_BOARD_IN_SCENE
    if (getReversi()) getReversi()->onBoardChangeIntroAnimationFinish(floor);
#else
    (void)floor;
#endif
}

void Board::sceneBoardChangeFinished() {
#ifdef MQ_BOARD_IN_SCENE
    if (getReversi()) getReversi()->onBoardChangeAnimationBoardFinish();
#endif
}

void Board::sceneFloorChangeFinished() {
#ifdef MQ_BOARD_IN_SCENE
    if (getReversi()) getReversi()->onFloorChangeAnimationBoardFinish();
#endif
}

void Board::sceneFloorClearBonus() {
#ifdef MQ_BOARD_IN_SCENE
    if (getReversi()) getReversi()->runFloorClearBonusAnimation();
#endif
}

bool Board::sceneTakeStackedTimingBeat(unsigned& grade) {
#ifdef MQ_BOARD_IN_SCENE
    Reversi* scene = getReversi();
    if (!scene || !scene->isExistsTimingBeatStack()) return false;
    grade = scene->pickStackBeatData().beatType;
    scene->setReadyMultiPlayTimingBeat(false);
    return true;
#else
    (void)grade;
    return false;
#endif
}

} // namespace reversi::scene::battle::parts
