/*
 * Builds the beat mode's scene, starts it and takes it down again. init registers the notification
 * handlers and makes the batch nodes, prepare stores the model and layout, and start, which relies
 * on both, creates the parts and plays the title. The end of the title attaches the timer and
 * shows the first board. The parts are given the scene and a notification id, and their posts come
 * back through the handlers listed in observeNotifications. finish and the destructor both go
 * through destroy, which can therefore run twice.
 */
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/render/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/animation/crazybeat/Manage.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/ItemDrop.h"
#include "reversi/scene/battle/parts/crazybeat/Aura.h"
#include "reversi/scene/battle/parts/crazybeat/Background.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/battle/parts/crazybeat/Chain.h"
#include "reversi/scene/battle/parts/crazybeat/Explosion.h"
#include "reversi/scene/battle/parts/crazybeat/Ko.h"
#include "reversi/scene/battle/parts/crazybeat/Smog.h"
#include "reversi/scene/battle/parts/crazybeat/Timer.h"
#include "reversi/scene/battle/parts/crazybeat/com/Damage.h"
#include "reversi/scene/battle/parts/crazybeat/man/Attack.h"

namespace reversi::scene::battle::mode {

namespace {
constexpr const char* kBattleAtlas = "battle/atlas/battle_1.png";
constexpr const char* kEnemyAtlas = "battle/atlas/batte_enemy.png";
} // namespace

CrazyBeat::CCNotificationData* CrazyBeat::CCNotificationData::create(E_Report kind) {
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->kind = kind;
    return data;
}

CrazyBeat* CrazyBeat::create() { return engine::makeAutoreleased<CrazyBeat>(); }

CrazyBeat::CrazyBeat() = default;

CrazyBeat::~CrazyBeat() { destroy(); }

bool CrazyBeat::init() {
    if (!AbstractBaseScene::init()) return false;
    scheduleUpdate();
    observeNotifications(true);
    battleBatch = engine::SpriteBatchNode::create(kBattleAtlas, BATCH_CAPACITY);
    enemyBatch = engine::SpriteBatchNode::create(kEnemyAtlas, BATCH_CAPACITY);
    // The batches are held by RefPtr as well as by the child list, so the getters stay valid after
    // destroy has removed all children.
    for (engine::SpriteBatchNode* batch : {battleBatch.get(), enemyBatch.get()})
        if (batch) addChild(batch, Z_BATCH);
    return true;
}

// The flag makes a repeated call with the same value do nothing, so handlers are not registered
// twice and destroy can switch them off again at no cost.
void CrazyBeat::observeNotifications(bool on) {
    if (observing == on) return;
    observing = on;
    using Id = E_Notification_Id;
    // One table serves both adding and removing, so the two can't drift apart. A new id needs a
    // row here; Ko and Damage are observed but call for no action.
    const std::pair<Id, void (CrazyBeat::*)(engine::Ref*)> handlers[] = {
        {Id::Board, &CrazyBeat::onBoardNotification},       {Id::PlayerAttack, &CrazyBeat::onPlayerAttackNotification},
        {Id::Smog, &CrazyBeat::onSmogNotification},         {Id::Chain, &CrazyBeat::onChainNotification},
        {Id::Aura, &CrazyBeat::onAuraNotification},         {Id::Ko, &CrazyBeat::onIgnoredNotification},
        {Id::Damage, &CrazyBeat::onIgnoredNotification},    {Id::Enemy, &CrazyBeat::onEnemyNotification},
        {Id::ItemDrop, &CrazyBeat::onItemDropNotification},
    };
    for (const auto& [id, handler] : handlers) {
        if (on)
            addCCNotification(this, static_cast<int32_t>(id), NotificationSelector::weak(this, handler));
        else
            removeCCNotification(this, static_cast<int32_t>(id));
    }
}

void CrazyBeat::onIgnoredNotification(engine::Ref* /*payload*/) {}

void CrazyBeat::loadAsyncTextures(bool multi) {
    loadedTextureCount = 0;
    allTexturesLoaded = false;
    // The list is completed before the first request goes out, because the callback compares its
    // count with the list's size. With a half-filled list, an early arrival could report
    // everything as loaded.
    texturePaths = parts::crazybeat::Background::getUseTexturePaths(multi);
    for (const auto& list :
         {parts::crazybeat::Board::getUseTexturePaths(), parts::crazybeat::Explosion::getUseTexturePaths(),
          parts::crazybeat::Chain::getUseTexturePaths()})
        texturePaths.insert(texturePaths.end(), list.begin(), list.end());
    // A load can end after the scene is gone, so the callback holds the scene weakly and does
    // nothing once it has died.
    engine::WeakPtr<CrazyBeat> self(this);
    for (const auto& path : texturePaths)
        engine::TextureCache::getInstance().addImageAsync(path, [self](engine::Texture2D* texture) {
            if (CrazyBeat* alive = self.get()) alive->loadAsyncTexturesCallback(texture);
        });
}

void CrazyBeat::loadAsyncTexturesCallback(engine::Ref* /*texture*/) {
    // A missing picture counts as arrived: the mode plays without it rather than waiting for ever.
    ++loadedTextureCount;
    if (loadedTextureCount >= static_cast<int>(texturePaths.size())) allTexturesLoaded = true;
}

// Both pointers are kept without ownership, so the model and the layout must outlive their use
// here. The attack plan is built on the same layout.
void CrazyBeat::prepare(reversi::battle::Manage* battleManage, const engine::ValueMap* battleLayout) {
    manage = battleManage;
    layout = battleLayout;
    attackPlan = std::make_unique<reversi::battle::animation::crazybeat::Manage>(layout);
    // Without a model the single-player background is chosen.
    background = std::make_unique<parts::crazybeat::Background>(this, manage && manage->IsMulti());
    background->attachCrazyBeatBackground();
}

// Null without a model or while no beat mode is running in it, so each caller tests the result.
reversi::battle::mode::CrazyBeat* CrazyBeat::getMode() const {
    return manage ? manage->GetRunningCrazyBeatMode() : nullptr;
}

void CrazyBeat::start() {
    timer = parts::crazybeat::Timer::create(this);
    board = parts::crazybeat::Board::create(this);
    chain = parts::crazybeat::Chain::create(this, static_cast<int>(E_Notification_Id::Chain));
    // The parent is read at this moment, so the scene must already be added to it for the smog to
    // receive it.
    smog = parts::crazybeat::Smog::create(getParent(), this, static_cast<int>(E_Notification_Id::Smog));
    aura = parts::crazybeat::Aura::create(this, static_cast<int>(E_Notification_Id::Aura));
    ko = parts::crazybeat::Ko::create(this, static_cast<int>(E_Notification_Id::Ko));
    damage = parts::crazybeat::com::Damage::create(this, static_cast<int>(E_Notification_Id::Damage));
    board->attachBoard();
    itemDrop = parts::ItemDrop::create();
    if (layout) itemDrop->setLayout(*layout);
    itemDrop->setParentNode(this, Z_ITEM_DROP);
    itemDrop->setNotificationId(static_cast<int32_t>(E_Notification_Id::ItemDrop));

    // The callback is weak: a title still playing when the scene dies calls nothing.
    engine::Node* title = lib::extension::util::readCCBIOnce(
        TITLE_DIRECTORY, "1.ccbi",
        engine::Callback<void(engine::Node*)>::weak(this, &CrazyBeat::onEntranceTitleAnimationFinish));
    lib::extension::sound::SoundSingleton::PlayBGM(MUSIC, true);
    // If the title can't be read, its end is called directly; otherwise nothing would attach the
    // timer or show the first board.
    if (title)
        addChild(title, Z_TITLE);
    else
        onEntranceTitleAnimationFinish(nullptr);
}

void CrazyBeat::onEntranceTitleAnimationFinish(engine::Node* /*node*/) {
    if (timer) timer->attachTimer(Z_TIMER);
    showBoard();
}

// Ends the model's mode first, then the view.
void CrazyBeat::finish() {
    if (reversi::battle::mode::CrazyBeat* mode = getMode()) mode->End();
    // The parent may hold the last reference, and removeFromParent gives it up; this one keeps the
    // scene alive until the method returns.
    engine::RefPtr<CrazyBeat> keep(this);
    destroy();
    removeFromParent();
}

// Tolerates a second run, as when the destructor follows finish: the parts are tested for null,
// and the pointers are cleared at the end. The parts detach their own nodes first, then the
// remaining children go, and only then are the references dropped.
void CrazyBeat::destroy() {
    if (background) background->dettachCrazyBeatBackground();
    if (timer) timer->dettachTimer();
    if (chain) {
        chain->detachAllChain();
        chain->detachTotalChain();
    }
    if (smog) smog->dettachSmog();
    if (aura) aura->detachAura();
    if (ko) ko->detachKo();
    if (board) board->destroy();
    removeAllChildren();
    background.reset();
    timer = nullptr;
    board = nullptr;
    chain = nullptr;
    playerAttack = nullptr;
    smog = nullptr;
    aura = nullptr;
    ko = nullptr;
    damage = nullptr;
    itemDrop = nullptr;
    multiCutIn = nullptr;
    attackPlan.reset();
    texturePaths.clear();
    observeNotifications(false);
}

// The base class still sees the touch, but its answer is not used: each touch is accepted.
bool CrazyBeat::onTouchBegan(engine::Touch& touch) {
    AbstractBaseScene::onTouchBegan(touch);
    return true;
}

} // namespace reversi::scene::battle::mode
