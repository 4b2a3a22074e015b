// The hand-over into the beat mode and back: the beat scene borrows the dock, the status display, the gauges
// and the enemies while the board's own parts are taken down.
#include <utility>

#include "engine/render/TextureCache.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/sound/Controller.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle {

namespace {

using E_Game_Mode = reversi::battle::Manage::E_Game_Mode;

// Where the borrowed parts stand inside the beat scene, and where they return to.
constexpr int BEAT_STATUS_BACKGROUND_Z = 0;
// The order differs between the two scenes. In the beat scene the gauges rank below the dock (200
// against 300) while their labels stay above it (350); in the normal scene the gauges rank above
// it too (520 against 500). The condition icons stay one step above the labels in both.
constexpr int BEAT_DOCK_Z = 300;
constexpr int BEAT_GAUGE_Z = 200;
constexpr int BEAT_GAUGE_LABEL_Z = 350;
constexpr int BEAT_CONDITION_Z = 351;
constexpr int NORMAL_DOCK_Z = 500;
// Used in both directions, so the enemies keep the same depth in the beat scene.
constexpr int NORMAL_ENEMY_DEPTH = 100;
constexpr int NORMAL_GAUGE_Z = 520;
constexpr int NORMAL_GAUGE_LABEL_Z = 550;
constexpr int NORMAL_CONDITION_Z = 551;
constexpr int NORMAL_STATUS_Z = 0;

} // namespace

// Only creates the scene and starts its texture loading. beatScene_ is what pollBeatLoading() then
// watches; the mode change and the lending of parts wait until loading is done.
void Reversi::enterBeatLoading() {
    mode::CrazyBeat* beat = mode::CrazyBeat::create();
    if (!beat) return;
    // The id and the target are set before loading starts, so the scene can already report to this
    // layer under BeatSceneEvent.
    beat->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::BeatSceneEvent));
    beat->setPostTarget(this);
    addChild(beat);
    beatScene_ = beat;
    beat->loadAsyncTextures(manage_->IsMulti());
}

void Reversi::pollBeatLoading() {
    // Made to be called repeatedly: it returns until the scene exists, its textures are loaded and
    // beatSceneReady_ is set. Loaded textures alone are not enough.
    if (!beatScene_ || !beatScene_->isAllTexturesLoaded() || !beatSceneReady_) return;
    nextTask(E_TaskId::BeatSetUp);
    if (!manage_->ModeChange(E_Game_Mode::CrazyBeat)) {
        // The normal mode was left all the same: go back to it and on with the turn.
        manage_->ModeChange(E_Game_Mode::Normal);
        // Undoes enterBeatLoading(). With the pointer null and the flag false, further polls
        // return at once and the next entry builds a new scene.
        beatScene_->removeFromParent();
        beatScene_ = nullptr;
        beatSceneReady_ = false;
        switchCrazyBeatButton(false);
        nextTask(E_TaskId::TurnActive);
        return;
    }
    // Comes before the lending, which asks this scene for its batch nodes and hands it the views.
    beatScene_->prepare(manage_.get(), &layout_);
    if (auto* entrance = dynamic_cast<modal::CrazyBeatEntrance*>(beatEntrance_.get()))
        entrance->swapCrazyBeatEntranceAnimation();
    lendPartsToBeatScene();
    removeNormalParts();
    // Has to follow the removal of the normal parts, since only textures that nothing holds any
    // more are dropped.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

// Moves the existing views under the beat scene. views_ keeps its entries, which is how
// takeBackPartsFromBeatScene() finds the same parts again.
void Reversi::lendPartsToBeatScene() {
    Views& v = *views_;
    mode::CrazyBeat* beat = beatScene_;
    if (v.statusBackground) v.statusBackground->swapParentScene(beat, BEAT_STATUS_BACKGROUND_Z);
    if (v.dock) v.dock->swapParentScene(beat, BEAT_DOCK_Z);
    // The enemies report their hits to the beat scene, under its own id, while it borrows them.
    if (v.enemies)
        v.enemies->swapAllEnemyParentScene(beat, beat->getEnemyBatchNode(), NORMAL_ENEMY_DEPTH,
                                           static_cast<int32_t>(mode::CrazyBeat::E_Notification_Id::Enemy));
    if (v.battle) v.battle->swapParentScene(beat, beat->getBattleBatchNode(), E_Game_Mode::CrazyBeat, 0);
    if (v.conditionIconMan) v.conditionIconMan->swapParentScene(beat, BEAT_CONDITION_Z);
    for (const auto& gauge : v.technicBeats) gauge->swapParentScene(beat, BEAT_GAUGE_Z, BEAT_GAUGE_LABEL_Z);
    beat->setEnemies(v.enemies);
    beat->setDock(v.dock);
    beat->setBattle(v.battle);
    // The gauges are emptied here and the members' technic points are set to 0 below, so display
    // and data agree. A member who had 40 points starts the beat mode with 0, and the points are
    // not put back on return.
    for (const auto& gauge : v.technicBeats) {
        gauge->resetGauge();
        gauge->removeGauge();
    }
    if (reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup())
        for (Object* member : group->GetQueueList()) member->GetTechnicManage()->SetTechnicPoint(0);
    if (v.dock) {
        v.dock->unpickItem();
        v.dock->destroyAllSPBadge();
    }
}

// The board and gimmick views stay alive and are only emptied or hidden; reconstructNormalParts()
// is the counterpart and must cover whatever is taken down here.
void Reversi::removeNormalParts() {
    Views& v = *views_;
    if (v.background) v.background->dettach();
    if (v.board) {
        v.board->removeCellObject();
        v.board->hideTileMap();
    }
    if (v.gimmick) v.gimmick->setGimmickVisible(false);
    if (synchroBadge_) synchroBadge_->setVisible(false);
}

void Reversi::reconstructNormalParts() {
    Views& v = *views_;
    // The background was detached, not hidden, so it has to be attached again with the type read
    // from the stage.
    if (v.background) v.background->attach(static_cast<int>(getStage().mStageMain.getBackgroundType()));
    if (v.board) {
        // Reverses the order of the removal: the tile map is shown first, then the cells are built
        // again.
        v.board->showTileMap();
        v.board->reconstructCellObject();
    }
    if (v.gimmick) v.gimmick->setGimmickVisible(true);
    if (synchroBadge_) synchroBadge_->setVisible(true);
}

// Has to run before finishBeatScene(), because parts still under the beat scene would otherwise be
// there when it leaves this layer.
void Reversi::takeBackPartsFromBeatScene() {
    Views& v = *views_;
    switchCrazyBeatButton(false);
    reconstructNormalParts();
    if (v.statusBackground) v.statusBackground->swapParentScene(this, zorder::kStatusBackground);
    if (v.dock) {
        v.dock->swapParentScene(this, NORMAL_DOCK_Z);
        // The beat mode still runs while its smoke covers the screen.
        Object* practice = getStandingNormalMode() ? getStandingNormalMode()->GetPracticePlayer() : nullptr;
        // The dock is handed the player only when that player is not the computer; on a computer's
        // turn it keeps the player it had.
        if (practice && !practice->IsCom()) v.dock->setPlayer(practice);
        if (practice && practice->GetDeck() && practice->GetDeck()->TopStackUnitList())
            v.dock->updatePickingItem(practice->GetDeck()->TopStackUnitList());
    }
    // Besides the parent, this restores the EnemyEvent id, so hits, deaths and drops reach this
    // layer again and not the beat scene.
    if (v.enemies)
        v.enemies->swapAllEnemyParentScene(this, enemyBatch_, NORMAL_ENEMY_DEPTH,
                                           static_cast<int32_t>(E_CCNotification_Id::EnemyEvent));
    if (v.battle) v.battle->swapParentScene(this, getBattleBatchNode(), E_Game_Mode::Normal, NORMAL_STATUS_Z);
    for (const auto& gauge : v.technicBeats) gauge->swapParentScene(this, NORMAL_GAUGE_Z, NORMAL_GAUGE_LABEL_Z);
    if (v.conditionIconMan) v.conditionIconMan->swapParentScene(this, NORMAL_CONDITION_Z);
    // The badges were destroyed when the dock was lent, so they are created anew once the dock is
    // back.
    if (v.dock) v.dock->createAllSPBadge();
}

// beatScene_ is cleared before finish() runs, so code reached from there already finds no beat
// scene, and pollBeatLoading() returns early.
void Reversi::finishBeatScene() {
    // The beat scene leaves this layer as it finishes.
    if (mode::CrazyBeat* beat = std::exchange(beatScene_, nullptr)) beat->finish();
    // Comes before the getNormalMode() call further down, which needs the normal mode to be
    // current again.
    manage_->ModeChange(E_Game_Mode::Normal);
    dropTutorialPutConstraints();
    simpleNotifySelf(E_CCNotification_Id::HitPointRefresh);
    // Makes the next beat entry wait for its own ready signal and not pass on the old one.
    beatSceneReady_ = false;
    engine::TextureCache::getInstance().removeUnusedTextures();
    nextTask(E_TaskId::BeatFinishing);
    if (manage_->IsMulti()) setVisibleForMultiBeat(true);
    // The stage music is chosen again from the stage data, with the last floor taken into account.
    reversi::battle::sound::Controller::PlayBGMFromStageData(getStage().mStageMain, getNormalMode()->HasLastFloor());
    // Comes last, so the multi play step is closed only after the mode, the task and the
    // visibility are back to normal.
    finishMultiStep(reversi::battle::multi::E_TurnTask::CrazyBeatFinished);
}

} // namespace reversi::scene::battle
