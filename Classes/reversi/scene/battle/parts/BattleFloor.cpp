// The status display between floors and between modes: the turn banner, the hand-over to the floor-move
// and boss modals, and the move of the whole display to the beat mode's scene and back.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/MetapsManager.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/BossAppear.h"
#include "reversi/scene/battle/modal/FloorMove.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/BattleNames.h"
#include "reversi/scene/battle/parts/ScenePost.h"

namespace reversi::scene::battle::parts {

using namespace status;

namespace {
// Floor types are compared with these two values, but only BOSS_FLOOR changes what happens;
// NORMAL_FLOOR just keeps the log quiet.
constexpr uint32_t NORMAL_FLOOR = 0;
constexpr uint32_t BOSS_FLOOR = 10000;
constexpr uint32_t TUTORIAL_STAGE = 100000;
} // namespace

// ---- turn banner ----

void Battle::runActiveTurnNotification(Object* player) {
    // The old banner goes before the player is looked at, so a null player or the Com player's
    // turn leaves the screen without one.
    detachActiveTurnNotification();
    if (!player || player->GetPlayerId() == Object::E_Player_Id::Com) return;
    const auto* technic = player->GetTechnicManage();
    // A player without a technic manager gets the same banner as one whose technic points are not
    // full.
    showTurnBanner(technic && technic->IsTechnicPointMax() ? "text_move2.ccbi" : "text_move1.ccbi");
}

void Battle::runMultiInActiveTurnNotification() {
    detachActiveTurnNotification();
    showTurnBanner("text_move3.ccbi");
}

void Battle::showTurnBanner(const char* file) {
    turnBanner_ = lib::extension::util::readCCBI(DISPLAY_DIRECTORY, file);
    if (!turnBanner_) return;
    const engine::Size screen = designScreenSize();
    const engine::Size size = turnBanner_->getContentSize();
    // The offset is the screen less the banner's own size: on a 640 x 960 screen, a 200 x 50
    // banner would be placed at (440, 910).
    turnBanner_->setPosition({screen.width - size.width, screen.height - size.height});
    if (scene_) scene_->addChild(turnBanner_.get(), TURN_BANNER_Z);
}

void Battle::detachActiveTurnNotification() {
    // Works without a banner too, so the run methods can call it first every time.
    if (turnBanner_) turnBanner_->removeFromParent();
    turnBanner_ = nullptr;
}

// ---- between floors ----

void Battle::runFloorChange(reversi::battle::mode::Normal* normal) {
    if (!scene_) return;
    modal::FloorMove* move = modal::FloorMove::create();
    if (!move) return;
    // The id and the mode are handed over before the modal joins the scene, so it has both when it
    // enters.
    move->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::FloorMoveEnd));
    move->prepare(normal);
    scene_->addChild(move, MODAL_Z);
}

void Battle::runBossAppearAction(BattleManage* manage) {
    if (!scene_) return;
    modal::BossAppear* boss = modal::BossAppear::create();
    if (!boss) return;
    // This is the id that an ordinary floor posts directly at the end of
    // runFloorChangeFinishAnimation.
    boss->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::FloorChangeShown));
    boss->prepare(manage);
    scene_->addChild(boss, MODAL_Z);
}

void Battle::runFloorChangeFinishAnimation(BattleManage* manage) {
    // Takes floor and type from the running normal mode; with no manager or no such mode, nothing
    // is shown or posted.
    reversi::battle::mode::Normal* normal = manage ? manage->GetRunningNormalMode() : nullptr;
    if (!normal) return;
    const unsigned floor = normal->GetFloor();
    runFloorChangeFinishAnimation(floor, normal->GetFloorType(floor), manage);
    if (manage->GetStage().mStageMain.getMStageMainId() != TUTORIAL_STAGE) return;
    // Within the tutorial stage, floors 2, 3 and 4 are tracked as steps 3, 4 and 5; other floors
    // are not tracked.
    if (floor >= 2 && floor <= 4)
        platform::MetapsManager::GetInstance()->trackTutorial(static_cast<int32_t>(floor + 1));
}

void Battle::runFloorChangeFinishAnimation(unsigned floor, uint32_t floorType, BattleManage* manage) {
    if (floorType == BOSS_FLOOR) {
        // Nothing is posted on this path: the boss modal is given the notification id instead, so
        // posting here as well would report the change ahead of it.
        runBossAppearAction(manage);
        return;
    }
    // Any type but the boss's is an ordinary floor, so the floor change always ends.
    if (floorType != NORMAL_FLOOR)
        engine::log::debug(
            "[Battle] StagePlayerEnemy has invalid animation type. (current_floor: {}, animation_type: {}", floor,
            floorType);
    postToScene(scene_, E_CCNotification_Id::FloorChangeShown, nullptr);
}

// ---- moving the display ----

void Battle::retainAll() {
    // These references keep the nodes alive while they have no parent. The banner may be null,
    // which is why removeAllChildren checks each entry. The ticker is not in the list;
    // addAllChildren moves it by itself.
    kept_ = {treasureIcon_.get(), moneyIcon_.get(), gauge_.get(), gaugeFade_.get(),
             gaugeBack_.get(),    frameBack_.get(), frame_.get(), treasureValue_.get(),
             moneyValue_.get(),   hpValue_.get(),   menu_.get(),  turnBanner_.get()};
}

void Battle::releaseAll() { kept_.clear(); }

void Battle::removeAllChildren() {
    for (auto& node : kept_)
        if (node) node->removeFromParentAndCleanup(false);
}

void Battle::addAllChildren(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int z) {
    // Both members change first, because addToBatch picks its target from them.
    scene_ = scene;
    batch_ = batch;
    addToBatch(treasureIcon_.get(), 0);
    addToBatch(moneyIcon_.get(), 0);
    addToBatch(gauge_.get(), GAUGE_Z);
    addToBatch(gaugeFade_.get(), GAUGE_FADE_Z);
    addToBatch(gaugeBack_.get(), GAUGE_BACK_Z);
    addToBatch(frameBack_.get(), FRAME_BACK_Z);
    addToBatch(frame_.get(), FRAME_Z);
    if (!scene) return;
    // The offsets repeat the spacing of the fixed z-orders: a z of 550 gives 550, 551, 553 and
    // 554, just as when the display was built. The gap at 552 belongs to the turn banner, which
    // keeps its fixed order whatever z is.
    scene->addChild(treasureValue_.get(), z);
    scene->addChild(moneyValue_.get(), z + 1);
    scene->addChild(hpValue_.get(), z + 3);
    scene->addChild(menu_.get(), z + 4);
    if (turnBanner_) scene->addChild(turnBanner_.get(), TURN_BANNER_Z);
    if (ticker_) {
        // A node can have only one parent, so the ticker leaves the old scene first. Its timer is
        // kept, and a money count under way goes on from where it stood.
        ticker_->removeFromParentAndCleanup(false);
        scene->addChild(ticker_.get());
    }
}

void Battle::swapParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, E_Game_Mode mode, int z) {
    if (mode != E_Game_Mode::Normal && mode != E_Game_Mode::CrazyBeat) return;
    // The order matters: removal works on the list that retainAll fills, and the references may go
    // only once the new parents hold the nodes.
    retainAll();
    removeAllChildren();
    addAllChildren(scene, batch, z);
    releaseAll();
}

} // namespace reversi::scene::battle::parts
