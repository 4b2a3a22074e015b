/*
 * Carries the battle scene from creation to teardown and answers what its views and modals ask
 * about it. init makes the random pool and the battle model; prepare needs that model, so it must
 * come later, and it copies the input and joins the room for a new battle with others. The random
 * pool is shared by the whole process: init and prepare fill it, and onExit drops it. The tutorial
 * and stage queries read the stored input, so without one they answer false and an empty stage.
 */
#include "reversi/scene/battle/Reversi.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Scene.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/image/ImageAsyncLoader.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/orm/GameDataManager.h"
#include "platform/KamcordManager.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/tutorial/Observer.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::battle {

namespace {

// Every draw of the battle comes from this many pre-drawn values.
constexpr unsigned RANDOM_POOL = 1024;
// The 32-bit FNV-1a hash that turns a room id into the room's seed.
constexpr uint32_t FNV_OFFSET = 2166136261u;
constexpr uint32_t FNV_PRIME = 16777619u;

} // namespace

// The holder exists from construction on, so the view getters can go through views_ before any
// view is built and simply return null.
Reversi::Reversi() : views_(std::make_unique<Views>()) {}

Reversi* Reversi::create() { return engine::makeAutoreleased<Reversi>(); }

engine::Scene* Reversi::scene() { return system::sceneOf<Reversi>(); }

engine::Scene* Reversi::scene(std::unique_ptr<PrepareData> input) { return system::sceneOf<Reversi>(std::move(input)); }

bool Reversi::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    setLocalZOrder(zorder::kRootWidget);
    lib::RandomSingleton* random = lib::RandomSingleton::GetInstance();
    // The clock's seed stays in use for solo and resumed battles; for a new battle with others,
    // prepare replaces it with the room's.
    random->SetSeed(static_cast<unsigned>(std::time(nullptr)));
    random->Init(RANDOM_POOL);
    manage_ = std::make_unique<reversi::battle::Manage>();
    listenToOwnIds();
    imageLoader_ = lib::extension::image::ImageAsyncLoader::create();
    return true;
}

Reversi::~Reversi() {
    // Ids run from 0 to kNotificationCount - 1. They are removed before the views and the model
    // go, so that no notification reaches a scene that is partly torn down.
    for (int32_t id = 0; id < kNotificationCount; ++id) removeCCNotification(this, id);
    unscheduleUpdate();
    destroyViews();
    // The socket must not keep calling an adapter that dies with the battle model.
    auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
    // The delegate is cleared only while it is still this battle's adapter, so a socket that
    // already serves another delegate is left alone. The model owns the adapter, hence its reset
    // comes after this.
    if (manage_ && manage_->GetMultiPlayAdapter() &&
        socket->getDelegate() ==
            static_cast<lib::extension::socket::WebSocketDelegate*>(manage_->GetMultiPlayAdapter())) {
        socket->unscheduleDelegate();
        socket->setDelegate(nullptr);
    }
    manage_.reset();
    // onExit does not clear imageLoader_, so a scene that was on stage calls unregist a second
    // time here.
    if (imageLoader_) imageLoader_->unregist();
    if (mapLoader_) mapLoader_->unregist();
}

// Every device of a room draws the same numbers: the seed comes from the room, not from the clock.
void Reversi::seedSharedRandom(const std::string& roomId) {
    uint32_t seed = FNV_OFFSET;
    // For the id "a", 2166136261 xor 97 gives 2166136228, and the product modulo 2^32 is
    // 3826002220. The cast matters because char is signed on some platforms: there a byte 0xE3
    // would widen to 0xFFFFFFE3 and the devices of one room would get different seeds.
    for (const char c : roomId) seed = (seed ^ static_cast<uint8_t>(c)) * FNV_PRIME;
    // A fresh instance replaces the one init filled, so draws already made on this device cannot
    // shift the room's common sequence.
    lib::RandomSingleton::Destroy();
    lib::RandomSingleton* random = lib::RandomSingleton::GetInstance();
    random->SetSeed(seed);
    random->Init(RANDOM_POOL);
}

void Reversi::prepare(std::unique_ptr<scene::PrepareData> data) {
    AbstractTransitionFadeScene::prepare(std::move(data));
    // `data` is empty after the move, so the input is read back from the base. Without input of
    // this scene's type the members keep their defaults: 1 for both mode fields and no players.
    const auto* input = getPrepareDataAs<PrepareData>();
    if (!input) return;
    questPlayMode_ = static_cast<unsigned>(input->questPlayMode);
    multiPlayType_ = static_cast<unsigned>(input->multiPlayType);
    players_ = input->players;
    playerNum_ = static_cast<int>(players_.size());
    if (questPlayMode_ != static_cast<unsigned>(reversi::battle::Manage::E_Quest_Play_Mode::Solo)) {
        if (restoredBattle()) {
            // A resumed battle gets neither the room's seed nor the socket.
            // onEnterTransitionDidFinish finds this mark again and lets the battle go on without
            // the server.
            manage_->SetMultiUseSaveData(true);
        } else {
            seedSharedRandom(input->roomId);
            InitializeAppropriateMethodIdList();
            readyMultiPlayTimingBeat_ = false;
            // The adapter is made by the model's Init, which sets itself as the socket's delegate.
            auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
            socket->setRoomId(input->roomId);
            socket->scheduleDelegate();
        }
    }
    // isTutorial reads the stored input, so this has to follow the base's prepare.
    if (isTutorial()) tutorialObserver_ = std::make_unique<reversi::battle::tutorial::Observer>();
}

void Reversi::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    setPosition({0, 0});
}

void Reversi::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    if (!isTutorial() && reversi::option::ControllerSingleton::GetInstance()->graphic.IsPlayMovieRecordable())
        platform::KamcordManager::startRecording();
    if (manage_ && manage_->IsMulti() && manage_->IsMultiUseSaveData()) setMultiPlaySaveDataSetting();
}

void Reversi::onExit() {
    AbstractTransitionFadeScene::onExit();
    // Whatever draws after this gets a new instance, not the rest of this battle's sequence.
    lib::RandomSingleton::Destroy();
    if (imageLoader_) imageLoader_->unregist();
    if (const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain())
        frame::UpperMenu::getInstance()->changeLifePoint(main, false);
}

// The dock's pieces and timers hang below this layer, so the base's walk over the descendants covers them.
void Reversi::pause() { AbstractTransitionFadeScene::pause(); }

void Reversi::resume() { AbstractTransitionFadeScene::resume(); }

bool Reversi::isTutorial() const {
    const auto* input = getPrepareDataAs<PrepareData>();
    return input && input->stage.mStageMain.getMStageMainId() == TUTORIAL_STAGE_ID;
}

const reversi::quest::data::stage::local::Stage& Reversi::getStage() const {
    // The static empty stage gives the reference something that outlives the call. With input, the
    // reference points into that input and is valid only as long as the scene keeps it.
    static const reversi::quest::data::stage::local::Stage none;
    const auto* input = getPrepareDataAs<PrepareData>();
    return input ? input->stage : none;
}

reversi::battle::mode::Normal* Reversi::getNormalMode() const {
    return manage_ ? manage_->GetRunningNormalMode() : nullptr;
}

reversi::battle::mode::Normal* Reversi::getStandingNormalMode() const {
    // Asks the model for its Normal mode by name, whichever mode is running; the cast yields null
    // when there is none.
    return manage_ ? dynamic_cast<reversi::battle::mode::Normal*>(
                         manage_->GetMode(reversi::battle::Manage::E_Game_Mode::Normal))
                   : nullptr;
}

parts::TechnicBeat* Reversi::getPartsTechnicBeat(int index) const {
    // `at` throws std::out_of_range for a bad index. A negative one is caught too, since -1
    // becomes a huge size_t. getPartsTechnicBeatCount gives the bound.
    return views_->technicBeats.at(static_cast<size_t>(index)).get();
}

int Reversi::getPartsTechnicBeatCount() const { return static_cast<int>(views_->technicBeats.size()); }

engine::Vec2 Reversi::getCenterPositionForKey(const char* key) const {
    return lib::extension::util::getCenterPositionForKeyByLayout(key, layout_);
}

// Before the board is built the factor is 1, so callers can multiply by it without a test.
float Reversi::getBoardScaleFactor() const { return views_->board ? views_->board->getContentScaleFactor() : 1.0f; }

engine::SpriteBatchNode* Reversi::getBatchNode(int zOrder) const {
    if (zOrder == zorder::kEnemyBatch) return enemyBatch_.get();
    if (zOrder == zorder::kFirstBattleBatch) return battleBatches_[0].get();
    // Slot 0 belongs to kFirstBattleBatch, so the entries of kBattleBatches are shifted by one: a
    // match at i = 2 is slot 3. With five slots in battleBatches_, that table may hold at most
    // four entries.
    for (size_t i = 0; i < std::size(zorder::kBattleBatches); ++i)
        if (zOrder == zorder::kBattleBatches[i]) return battleBatches_[i + 1].get();
    return nullptr;
}

engine::SpriteBatchNode* Reversi::getEnemyBatchNode() const { return enemyBatch_.get(); }

engine::SpriteBatchNode* Reversi::getBattleBatchNode() const { return battleBatches_[0].get(); }

modal::CrazyBeatEntrance* Reversi::getBeatEntrance() const { return beatEntrance_.get(); }

// The pointers from here on are borrowed: views_ keeps the ownership, so callers must not delete
// them or hold them beyond the life of the views.
parts::Attack* Reversi::getPartsAttack() const { return views_->attack.get(); }
parts::Board* Reversi::getPartsBoard() const { return views_->board.get(); }
parts::ArrowGuide* Reversi::getPartsArrowGuide() const { return views_->arrowGuide.get(); }
parts::Background* Reversi::getPartsBackground() const { return views_->background.get(); }
parts::Battle* Reversi::getPartsBattle() const { return views_->battle.get(); }
parts::Enemies* Reversi::getPartsEnemies() const { return views_->enemies.get(); }
parts::Combo* Reversi::getPartsCombo() const { return views_->combo.get(); }
parts::ConditionIconMan* Reversi::getPartsConditionIconMan() const { return views_->conditionIconMan.get(); }
parts::Damage* Reversi::getPartsDamage() const { return views_->damage.get(); }
parts::Dock* Reversi::getPartsDock() const { return views_->dock.get(); }
parts::Gimmick* Reversi::getPartsGimmick() const { return views_->gimmick.get(); }
parts::Skill* Reversi::getPartsSkill() const { return views_->skill.get(); }
parts::SkillEnemy* Reversi::getPartsSkillEnemy() const { return views_->skillEnemy.get(); }
parts::StatusBackground* Reversi::getPartsStatusBackground() const { return views_->statusBackground.get(); }
parts::ItemDrop* Reversi::getPartsItemDrop() const { return views_->itemDrop.get(); }
parts::SwipeNavi* Reversi::getPartsSwipeNavi() const { return views_->swipeNavi.get(); }

} // namespace reversi::scene::battle
