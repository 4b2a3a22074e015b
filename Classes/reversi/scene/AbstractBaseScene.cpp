/*
 * Ties a screen's registrations with shared services (key dispatcher, back-key stack, notification
 * center, scheduler) to the life of its node. Notifications travel under a key made of a target
 * and an id, so a page reaches its owner only when both use the same pair. The worker's state goes
 * from Idle to Running on the main thread, to Finished on the worker, and back to Idle in a
 * scheduled check that then calls the finishing hook; each access to it takes the component's
 * mutex. Derived screens plug in through hooks that are mostly empty here.
 */
#include "reversi/scene/AbstractBaseScene.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/util/NodeUtil.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene {

namespace {

engine::KeypadDispatcher& keypad() { return engine::Director::instance().getKeypadDispatcher(); }

void logTextureCache() {
    engine::log::debug("textures cached: {}", engine::TextureCache::getInstance().textureCount());
}

} // namespace

// Destroying a std::thread that is still joinable terminates the program, so the join comes first.
// It blocks until the worker's body returns, and it runs before the mutex and state members are
// destroyed.
AbstractBaseScene::AsyncComponent::~AsyncComponent() {
    // The worker has ended by the time its end was seen; a joinable handle here is one that never was.
    if (thread.joinable()) thread.join();
}

AbstractBaseScene::AbstractBaseScene() : asyncComponent_(std::make_unique<AsyncComponent>()) { logTextureCache(); }

AbstractBaseScene::~AbstractBaseScene() {
    // The listener's lambda holds a bare `this`, so it must be gone before the node is. A handle
    // of 0 means none is registered.
    if (keypadHandle_) keypad().removeListener(keypadHandle_);
    common::KeypadStackSingleton::GetInstance()->clearFromStack(this);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // Children go while this class's members still exist; left to the base destructor, their
    // cleanup would run after those members were destroyed.
    removeAllChildrenWithCleanup(true);
}

bool AbstractBaseScene::init() { return TouchGroup::init(); }

// ---- hooks ----

void AbstractBaseScene::onCCNotificationEvent(engine::Ref*) {}
void AbstractBaseScene::onAsyncFunction() {}
void AbstractBaseScene::onAsyncFunctionFinished() {}
void AbstractBaseScene::responseCallback(engine::Ref*) {}
void AbstractBaseScene::onMaintenance() {}
void AbstractBaseScene::onAppVersionUp() {}
void AbstractBaseScene::onCdnVersionUp() {}
void AbstractBaseScene::onHttpError() {}
void AbstractBaseScene::prepare() {}
void AbstractBaseScene::onSelectedRetry() {}
void AbstractBaseScene::onSelectedTitle() {}
void AbstractBaseScene::keyBackClicked() {}

// A null clears the input. Pointers taken earlier from getPrepareData dangle after this call.
void AbstractBaseScene::prepare(std::unique_ptr<PrepareData> data) { prepareData_ = std::move(data); }

void AbstractBaseScene::pause() {
    // Each node of the subtree, this one by the engine's own pause: a descendant scene pauses its own
    // subtree in turn, and pausing twice changes nothing.
    Node::pause();
    for (const auto& child : getChildren()) lib::extension::util::pauseAnimation(child.get());
    paused_ = true;
}

// No depth is counted: after two calls of pause, one resume already clears the flag.
void AbstractBaseScene::resume() {
    Node::resume();
    for (const auto& child : getChildren()) lib::extension::util::resumeAnimation(child.get());
    paused_ = false;
}

// ---- stage ----

void AbstractBaseScene::onEnterTransitionDidFinish() {
    // The end of the entering fade is not passed on to the children.
}

void AbstractBaseScene::onExit() {
    TouchGroup::onExit();
    // Only the stack entry goes; keypadEnabled_ and the listener stay. Nothing in this class
    // pushes the node again when it re-enters the stage, so setKeypadEnabled(true) has to be
    // called anew.
    common::KeypadStackSingleton::GetInstance()->clearFromStack(this);
}

// ---- notifications ----

void AbstractBaseScene::addCCNotification(engine::Ref* target, int32_t id, NotificationSelector selector) {
    // The observer is this node whatever the target; target and id serve only to form the key.
    engine::NotificationCenter::getInstance().addObserver(
        this, util::CCNotificationManager::createCCNotificationKey(target, id), std::move(selector));
}

void AbstractBaseScene::postCCNotification(engine::Ref* target, int32_t id, engine::Ref* payload) {
    engine::NotificationCenter::getInstance().postNotification(
        util::CCNotificationManager::createCCNotificationKey(target, id), payload);
}

// The event id travels inside the payload and is not part of the key. A layer with parent id -1
// and post target S posts under (S, -1), which S receives if it has observed itself with id -1.
void AbstractBaseScene::postToParent(int32_t eventId, engine::Ref* object) {
    util::CCNotificationManager* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(eventId, object);
    postCCNotification(getPostTarget(), getParentNotificationId(), payload);
}

void AbstractBaseScene::removeCCNotification(engine::Ref* target, int32_t id) {
    engine::NotificationCenter::getInstance().removeObserver(
        this, util::CCNotificationManager::createCCNotificationKey(target, id));
}

engine::Node* AbstractBaseScene::getPostTarget() const {
    if (engine::Node* target = postTarget_.get()) return target;
    return getParent();
}

// ---- back key ----

void AbstractBaseScene::setKeypadEnabled(bool enabled) {
    auto* stack = common::KeypadStackSingleton::GetInstance();
    if (enabled) {
        stack->pushToStack(this);
    } else {
        stack->clearFromStack(this);
    }
    // The stack is updated before this test, so a repeated true puts back a node that onExit took
    // off, without registering a second listener.
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (enabled) {
        keypadHandle_ = keypad().addBackListener(this, [this] {
            // Several enabled nodes can have listeners at the same time; the stack test lets only
            // the top one act, and isRunning leaves out a node that is off the stage.
            if (isRunning() && isTopOfKeypadStack()) keyBackClicked();
        });
    } else {
        keypad().removeListener(keypadHandle_);
        keypadHandle_ = 0;
    }
}

bool AbstractBaseScene::isTopOfKeypadStack() const { return common::KeypadStackSingleton::GetInstance()->isTop(this); }

// ---- worker ----

void AbstractBaseScene::execAsyncFunction() {
    {
        std::lock_guard lock(asyncComponent_->mutex);
        assert(asyncComponent_->state == E_AsyncState::Idle && "one worker at a time");
        // Where asserts are compiled out, a second call during a run is dropped here. Test and
        // change share one lock.
        if (asyncComponent_->state != E_AsyncState::Idle) return;
        asyncComponent_->state = E_AsyncState::Running;
    }
    // Both lambdas below use a bare `this`; this reference keeps it valid until syncAsyncTick lets
    // go.
    aliveWhileAsync_ = this;
    asyncTicker_ = engine::Node::create();
    // The timer hangs on the separate ticker and not on this node, so pausing the screen does not
    // stop the check.
    engine::Director::instance().getScheduler().schedule(
        asyncTicker_, "async", [this](float) { syncAsyncTick(); }, 0);
    asyncComponent_->thread = std::thread([this] {
        // Runs without the lock, so getAsyncState and the tick never wait for the body. An
        // exception that escapes a thread's function ends the program, so overrides must catch
        // their own.
        onAsyncFunction();
        std::lock_guard lock(asyncComponent_->mutex);
        asyncComponent_->state = E_AsyncState::Finished;
    });
}

AbstractBaseScene::E_AsyncState AbstractBaseScene::getAsyncState() const {
    // Finished is visible only until the next tick turns it into Idle; Idle therefore means either
    // not started or already done.
    std::lock_guard lock(asyncComponent_->mutex);
    return asyncComponent_->state;
}

void AbstractBaseScene::syncAsyncTick() {
    {
        std::lock_guard lock(asyncComponent_->mutex);
        if (asyncComponent_->state != E_AsyncState::Finished) return;
        // Taking the state back to Idle here makes the finishing hook run once per worker.
        asyncComponent_->state = E_AsyncState::Idle;
    }
    // Finished is the worker's last write, so this wait is short. It also leaves the handle free
    // for the next worker: assigning to a joinable std::thread would terminate the program.
    if (asyncComponent_->thread.joinable()) asyncComponent_->thread.join();
    // Held here until the very end: letting go may destroy this node.
    engine::RefPtr<AbstractBaseScene> self = std::move(aliveWhileAsync_);
    onAsyncFunctionFinished();
    engine::Director::instance().getScheduler().unschedule(asyncTicker_, "async");
    asyncTicker_ = nullptr;
}

// ---- layout ----

void AbstractBaseScene::positionUpDisplaySizeDiff(engine::Node* node, const engine::Size& layoutSize, bool half) {
    if (!node) return;
    // With a design height of 1280 and a layout of 1136 the difference is 144: a node at y 100
    // moves to 244, or to 172 with `half`. The move is relative, so a second call raises the node
    // again.
    const float diff = native::PreferenceSingleton::GetInstance()->window.designHeight - layoutSize.height;
    if (diff <= 0) return;
    node->setPositionY(node->getPositionY() + (half ? diff * 0.5f : diff));
}

void AbstractBaseScene::positionUpDisplaySizeDiffFull(engine::Node* node, const engine::Size& layoutSize) {
    positionUpDisplaySizeDiff(node, layoutSize, false);
}

void AbstractBaseScene::positionUpDisplaySizeDiffHalf(engine::Node* node, const engine::Size& layoutSize) {
    positionUpDisplaySizeDiff(node, layoutSize, true);
}

void AbstractBaseScene::sizeUpDisplaySizeDiff(engine::ui::Widget* widget, const engine::Size& layoutSize, bool half) {
    if (!widget) return;
    const float diff = native::PreferenceSingleton::GetInstance()->window.designHeight - layoutSize.height;
    if (diff <= 0) return;
    const engine::Size size = widget->getContentSize();
    // Only the height grows, and again relative to the present size: with a difference of 144, a
    // height of 200 becomes 344, or 272 with `half`. Call it once per widget.
    widget->setContentSize({size.width, size.height + (half ? diff * 0.5f : diff)});
}

void AbstractBaseScene::sizeUpDisplaySizeDiffFull(engine::ui::Widget* widget, const engine::Size& layoutSize) {
    sizeUpDisplaySizeDiff(widget, layoutSize, false);
}

void AbstractBaseScene::sizeUpDisplaySizeDiffHalf(engine::ui::Widget* widget, const engine::Size& layoutSize) {
    sizeUpDisplaySizeDiff(widget, layoutSize, true);
}

void AbstractBaseScene::cleanupContents(bool purgeCaches) {
    if (engine::ui::Widget* root = getRootWidget()) root->removeAllChildrenWithCleanup(true);
    TouchGroup::clear();
    removeAllChildrenWithCleanup(true);
    // The engine keeps no shared animation cache; sprite frames are the only cache to purge besides textures.
    if (purgeCaches) engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    // Comes last because the children and sprite frames dropped above may have held the last uses
    // of a texture; run earlier, it would find those still in use.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

} // namespace reversi::scene
