// The board change when a sheet is spent and the floor change between floors: the shutters close, the next
// map's textures are loaded meanwhile, the battle changes its board, and the shutters open on the new one.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/tmx/TmxHelper.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"

#include <algorithm>
#include <string>

namespace reversi::scene::battle::parts {

namespace {
// Directory handed to readCCBI together with the layout names "1.ccbi" and "2.ccbi" used for the
// sheet and the floor change.
const char* const kChangeDirectory = "battle/production/board_change/Published-iOS/";
// Schedule and unschedule in startPreloadWait must use the same key, or the poll would go on after
// the textures are in.
const char* const kPreloadKey = "board_preload_wait";
constexpr int kChangeOrder = 634;
constexpr float kBoardPoll = 1.0f / 60;
constexpr float kSettle = 0.01f;
constexpr float kFloorBonusDelay = 0.5f;
} // namespace

std::string Board::getTmxFileName(uint32_t patternId) { return std::to_string(patternId) + ".tmx"; }

// Starts the asynchronous load of one floor's map textures and tells whether a load was started. A
// request made while an earlier one is still pending is refused, so pendingTextures_ holds the
// paths of a single load at a time. A missing mode, board or tilemap info, or a map that lists no
// textures, also gives false.
bool Board::tmxTextureLoad(unsigned floor) {
    auto* mode = getMode();
    const BattleBoard* board = getBattleBoard();
    if (!pendingTextures_.empty() || !mode || !board || !board->GetTilemapInfo()) return false;
    const uint32_t pattern = mode->LotPatternID(floor);
    const auto& stage = mode->GetStageData().mStageMain;
    const std::string directory = board->GetTilemapInfo()->GetMapComponentFilePath(
        static_cast<int>(stage.getMAreaMainId()), static_cast<int>(stage.getStageNoOfArea()), static_cast<int>(floor));
    const auto paths = lib::extension::tmx::TmxHelper::getTexturePathListFromPlist(directory, getTmxFileName(pattern));
    if (paths.empty()) return false;
    // The list is filled before the first request goes out, so even a callback that came at once
    // would find its path here.
    pendingTextures_.assign(paths.begin(), paths.end());
    engine::WeakPtr<Board> self(this);
    for (const std::string& path : paths) {
        // The callback takes its own copy of the path and a weak pointer, because the board may be
        // gone by the time a texture arrives.
        engine::TextureCache::getInstance().addImageAsync(path, [self, path](engine::Texture2D*) {
            if (Board* alive = self.get()) alive->onTmxTextureLoadFinish(path);
        });
    }
    return true;
}

// Strikes one entry per finished texture. A path that is not in the list is ignored.
void Board::onTmxTextureLoadFinish(const std::string& path) {
    const auto found = std::find(pendingTextures_.begin(), pendingTextures_.end(), path);
    if (found != pendingTextures_.end()) pendingTextures_.erase(found);
}

namespace {
// Runs a named sequence of a kept layout; false when there is no layout to run it on.
bool runSequence(engine::TimelineReader* reader, const char* name) {
    engine::TimelineManager* manager = reader ? reader->getTimelineManager() : nullptr;
    if (!manager) return false;
    manager->runAnimationsForSequenceNamed(name);
    return true;
}
} // namespace

// Plays the closing of the shutters and stays responsible for both halves: the finish callback
// reads which sequence has just ended, and "close" leads to the preload wait while "open" leads to
// onChangeOpened. The floor flag travels through to both steps.
void Board::playChange(const char* file, bool floor) {
    engine::TimelineReader* reader = nullptr;
    engine::WeakPtr<Board> self(this);
    auto finished = [self, floor](engine::Node*) {
        Board* alive = self.get();
        // onChangeOpened clears changeReader_, so a finish callback that comes after it stops
        // here.
        if (!alive || !alive->changeReader_) return;
        const std::string name = alive->changeReader_->getTimelineManager()->getLastCompletedSequenceName();
        if (name == "close")
            alive->startPreloadWait(floor);
        else if (name == "open")
            alive->onChangeOpened(floor);
    };
    engine::Node* node = lib::extension::util::readCCBI(kChangeDirectory, file, finished, true, &reader);
    // Node and reader are kept in members because the "open" sequence runs later, on this same
    // layout.
    changeNode_ = node;
    changeReader_ = reader;
    if (node) getLayer()->addChild(node, kChangeOrder);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/gacha_1");
    // Without a layout no "close" sequence would ever end, so the wait is started directly and the
    // change still goes forward.
    if (!runSequence(node ? reader : nullptr, "close")) startPreloadWait(floor);
}

void Board::runBoardChangeAnimation() {
    auto* mode = getMode();
    // The floor stays the same on a sheet change. Loading is requested before the shutters move so
    // that it runs while they close.
    if (mode) tmxTextureLoad(mode->GetFloor());
    playChange("1.ccbi", false);
}

void Board::runFloorChangeAnimation() {
    auto* mode = getMode();
    if (mode) {
        mode->FloorChangeBonus();
        // The mode still stands on the old floor here, since FloorChange comes later in
        // layNextSheet. With GetFloor() at 2, the textures of floor 3 are loaded.
        tmxTextureLoad(mode->GetFloor() + 1);
    }
    playChange("2.ccbi", true);
}

// Polls until the textures are in and then tells the scene that the intro is over. On a floor
// change the clear bonus runs on its own timer, so it does not wait for the loading.
void Board::startPreloadWait(bool floor) {
    engine::WeakPtr<Board> self(this);
    timerNode_->schedule(
        [self, floor](float) {
            Board* alive = self.get();
            if (!alive || !alive->hasTmxTextureLoaded()) return;
            // The poll is removed before the scene is told, so the report goes out once, and a new
            // wait that the scene might start under the same key is not cancelled by this one.
            alive->timerNode_->unschedule(kPreloadKey);
            alive->sceneBoardChangeIntroFinished(floor);
        },
        kPreloadKey, floor ? 0 : kBoardPoll);
    if (floor) {
        timerNode_->performLater(kFloorBonusDelay, [self](float) {
            if (Board* alive = self.get()) alive->sceneFloorClearBonus();
        });
    }
}

// Needs a running mode, which layNextSheet checks before calling. A floor change starts from the
// mode's own configuration, a sheet change from a default one, and both then take the time limit
// flag from the manager.
reversi::battle::mode::Normal::ChangeConfig Board::changeConfig(bool floor) const {
    auto* mode = getMode();
    reversi::battle::mode::Normal::ChangeConfig config =
        floor ? mode->GetChangeConfig() : reversi::battle::mode::Normal::ChangeConfig();
    config.timeLimitTurnChange = getManage()->IsMultiPlayTimeLimitTurnChange();
    return config;
}

// Changes the model and returns whether the caller may go on. No mode counts as laid; a refusal by
// the mode is reported to the scene, and the caller then stops with the shutters unopened.
bool Board::layNextSheet(bool floor) {
    auto* mode = getMode();
    if (!mode) return true;
    const bool laid = floor ? mode->FloorChange(changeConfig(true)) : mode->BoardChange(changeConfig(false));
    if (!laid) sceneBoardChangeFailed();
    return laid;
}

void Board::requestBoardChangeFinishAnimation() {
    if (!layNextSheet(false)) return;
    // init() must follow layNextSheet, because only then does the model hold the new sheet.
    init();
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::WeakPtr<Board> self(this);
    timerNode_->performLater(kSettle, [self](float) {
        Board* alive = self.get();
        if (!alive) return;
        alive->initCellUnit();
        alive->clearAllCellSprite();
        lib::extension::sound::SoundSingleton::PlaySE("sound/se/gacha_1");
        // With no layout to open, the end is reported directly so the scene does not wait for it.
        if (!runSequence(alive->changeReader_.get(), "open")) alive->onChangeOpened(false);
    });
}

void Board::requestFloorChangeFinishAnimation() {
    if (!layNextSheet(true)) return;
    init();
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::WeakPtr<Board> self(this);
    timerNode_->performLater(kSettle, [self](float) {
        if (Board* alive = self.get()) {
            alive->timerNode_->performLater(kSettle, [self](float) {
                if (Board* still = self.get()) still->notificationFloorChangeAnimationIdleSchedule();
            });
        }
    });
}

void Board::runFloorChangeFinishAnimation() {
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/gacha_1");
    if (!runSequence(changeReader_.get(), "open")) onChangeOpened(true);
}

void Board::onChangeOpened(bool floor) {
    // The members are cleared before the scene is told, so a change started from that report keeps
    // the node and reader it sets.
    changeReader_ = nullptr;
    if (changeNode_) {
        engine::WeakPtr<engine::Node> root(changeNode_.get());
        lib::extension::util::removeFinishedRoot(root);
        changeNode_ = nullptr;
    }
    if (floor)
        sceneFloorChangeFinished();
    else
        sceneBoardChangeFinished();
}

} // namespace reversi::scene::battle::parts
