/*
 * Takes a page from preloading to its exit. Preloading gathers the texture paths, starts the
 * request and then the loads, and their callbacks raise the flags that say the page is ready.
 * Leaving goes through a pending notification: a touch handler stores it with its target and id,
 * then it is posted, either alone or just after a fade has been started. The local fades share one
 * helper that runs an action sequence on a black sprite above the page, while the full-screen ones
 * are handed to the frame's filter.
 */
#include "reversi/scene/frame/contents/BaseContent.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"

namespace reversi::scene::frame::contents {

namespace {
constexpr uint8_t OPAQUE = 255;
constexpr uint8_t CLEAR = 0;
const engine::Color3B BLACK{0, 0, 0};

// Footer items that open a sub-menu keep the page (and a multiplayer room's socket).
bool opensSubMenu(int32_t item) { return item == LowerMenu::FRAME_UNIT_MENU || item == LowerMenu::FRAME_PARTNER_MENU; }

// An empty selector becomes a function that does nothing, so a fade without a callback still has a
// valid step at that place in its sequence.
engine::CallFunc* call(BaseContent::PageSelector selector) {
    return engine::CallFunc::create(selector ? std::move(selector) : BaseContent::PageSelector([] {}));
}
} // namespace

bool BaseContent::init() {
    if (!AbstractBaseScene::init()) return false;
    visibleFilter(false);
    return true;
}

// A page that ends through onContentDidfinished and then exits runs cleanupContents twice, so an
// override of it must bear a second call.
void BaseContent::onExit() {
    AbstractBaseScene::onExit();
    cleanupContents(false);
}

void BaseContent::setLowerMenu(LowerMenu* menu) { lowerMenu_ = menu; }

void BaseContent::setUpperMenu(UpperMenu* menu) { upperMenu_ = menu; }

LowerMenu* BaseContent::getLowerMenu() const { return lowerMenu_.get(); }

UpperMenu* BaseContent::getUpperMenu() const { return upperMenu_.get(); }

// Only the direct parent counts, so this is null until the page has been added to the frame.
BaseFrame* BaseContent::getFrame() const { return dynamic_cast<BaseFrame*>(getParent()); }

// The paths must be gathered first, because asyncLoadImages reads the list and takes an empty one
// as fully loaded.
void BaseContent::preloadContent() {
    getTexturePaths();
    postHttp();
    asyncLoadImages();
}

void BaseContent::onContentDidfinished() { cleanupContents(false); }

void BaseContent::asyncLoadImages() {
    // With nothing to load no callback will ever come, so the flag has to be set here.
    if (texturePaths_.empty()) {
        texturesLoaded_ = true;
        return;
    }
    // Sorting brings equal paths together, since unique drops only neighbours. For example {b, a,
    // b} becomes {a, b}, and two completions then finish the page.
    std::sort(texturePaths_.begin(), texturePaths_.end());
    texturePaths_.erase(std::unique(texturePaths_.begin(), texturePaths_.end()), texturePaths_.end());
    // The list may not change while loads are out: each completion is counted against its length.
    const std::vector<std::string> paths = texturePaths_;
    for (const std::string& path : paths)
        engine::TextureCache::getInstance().addImageAsync(
            path, engine::TextureCache::Loaded::weak(this, &BaseContent::callbackAddImageAsync));
}

void BaseContent::callbackAddImageAsync(engine::Texture2D* texture) {
    // A picture that fails to load is logged by the cache and counts as done, so the page still opens.
    if (!texture) engine::log::warning("page texture failed to load; the page opens without it");
    ++loadedTextures_;
    if (loadedTextures_ >= texturePaths_.size()) texturesLoaded_ = true;
}

void BaseContent::addBackground(const std::string& directory, engine::Node* node) {
    backgroundDirectory_ = directory;
    background::BackgroundManagerSingleton::GetInstance()->AddBackground(node, directory, 0);
}

engine::Sprite* BaseContent::createFadeSprite(uint8_t opacity) {
    engine::Sprite* sprite = engine::Sprite::create();
    const engine::Size screen = designScreenSize();
    sprite->setTextureRect({{0, 0}, screen});
    sprite->setAnchorPoint({0, 0});
    sprite->setColor(BLACK);
    sprite->setOpacity(opacity);
    return sprite;
}

// The steps in `after` start only when the fade has ended. The sprite stays on the page unless one
// of them removes it.
void BaseContent::runFade(uint8_t from, engine::FiniteTimeAction* fade, std::vector<engine::FiniteTimeAction*> after) {
    engine::Sprite* sprite = createFadeSprite(from);
    std::vector<engine::FiniteTimeAction*> steps{fade};
    steps.insert(steps.end(), after.begin(), after.end());
    sprite->runAction(engine::Sequence::createWithActions(steps));
    addChild(sprite, Z_FADE);
}

// The names are reversed here: the black sprite fades out, from 255 to 0, and so the page appears.
void BaseContent::fadeIn(PageSelector selector) {
    runFade(OPAQUE, engine::FadeOut::create(FADE_SECONDS), {call(std::move(selector)), engine::RemoveSelf::create()});
}

// The completion flag is already true when this fade starts, so code that polls it does not wait.
// The sprite is not removed, which keeps the page black afterwards.
void BaseContent::fadeOut(PageSelector selector) {
    fadeOutCompleted_ = true;
    runFade(CLEAR, engine::FadeIn::create(FADE_SECONDS),
            {call(std::move(selector)), call(PageSelector::weak(this, &BaseContent::callbackFadeOut))});
}

// Here the completion flag rises only when the fade ends, while the notification is posted at
// once, before the first step of the fade has run.
void BaseContent::fadeOutWithPostCCNotification(PageSelector selector) {
    runFade(CLEAR, engine::FadeIn::create(FADE_SECONDS),
            {call(std::move(selector)), call(PageSelector::weak(this, &BaseContent::callbackFadeOut))});
    postContentCCNotification();
}

// A duration of 0 means the default, so the whole takes 0.15 s to black and 0.15 s back. The lock
// layer goes at full black, just before `first` runs, and does not cover the way back.
void BaseContent::fadeOutIn(PageSelector first, PageSelector second, float duration) {
    const float seconds = duration == 0 ? FADE_SECONDS : duration;
    attachLockLayer(false);
    runFade(CLEAR, engine::FadeIn::create(seconds),
            {engine::CallFunc::create([] { detachLockLayer(); }), call(std::move(first)),
             engine::FadeOut::create(seconds), call(std::move(second)), engine::RemoveSelf::create()});
}

// Without a frame or its filter nothing happens and the selector is never run, so callers can't
// rely on it for a page that stands elsewhere.
void BaseContent::fadeInFullScreen(engine::Ref* target, Selector selector, void* data) {
    BaseFrame* frame = getFrame();
    if (!frame || !frame->getFrameFilter()) return;
    frame->getFrameFilter()->runFadeIn(target, std::move(selector), data, FADE_SECONDS);
}

void BaseContent::fadeOutFullScreen(engine::Ref* target, Selector selector, void* data) {
    BaseFrame* frame = getFrame();
    if (!frame) return;
    FrameFilter* filter = frame->attachFrameFilter();
    if (!filter) return;
    filter->setFilterOpacity(OPAQUE);
    filter->runFadeOut(target, std::move(selector), data, FADE_SECONDS);
}

// The id is read now and kept beside the notification. A null notification leaves nothing to post,
// though with `fade` the page still turns black.
void BaseContent::postContentCCNotification(engine::Ref* target, util::CCNotificationManager* notification, bool fade) {
    pendingTarget_ = target;
    pendingNotification_ = notification;
    pendingId_ = notification ? notification->getCCNotificationId() : 0;
    fadeOutEnabled_ = fade;
    if (fade)
        fadeOutWithPostCCNotification();
    else
        postContentCCNotification();
}

void BaseContent::postContentCCNotification() {
    if (!pendingNotification_) return;
    // Both are moved into locals before posting, so they live until the post returns and a nested
    // call does not find the same notification still pending.
    engine::RefPtr<engine::Ref> target = std::move(pendingTarget_);
    engine::RefPtr<util::CCNotificationManager> notification = std::move(pendingNotification_);
    postCCNotification(target.get(), pendingId_, notification.get());
}

void BaseContent::closeSocket() {
    lib::extension::socket::WebSocketManager* socket = lib::extension::socket::WebSocketManager::GetInstance();
    // The delegate is cleared before closing, so the page's socket handler is no longer registered
    // when the close runs.
    socket->setDelegate(nullptr);
    socket->close(true);
}

bool BaseContent::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t,
                                       engine::Ref*) {
    // The number inside the notification decides, not the item argument. FRAME_UNIT_MENU gives no
    // fade and an open socket; a null notification or one without an integer closes the socket and
    // fades.
    const auto* boxed = notification ? notification->getCCNotificationObjectAs<engine::Integer>() : nullptr;
    const bool fade = !(boxed && opensSubMenu(boxed->getValue()));
    if (fade) closeSocket();
    postContentCCNotification(target, notification, fade);
    return true;
}

bool BaseContent::onTouchUnitMenuItem(engine::Ref* target, util::CCNotificationManager* notification) {
    postContentCCNotification(target, notification, true);
    closeSocket();
    return true;
}

bool BaseContent::onTouchPartnerMenuItem(engine::Ref* target, util::CCNotificationManager* notification) {
    return onTouchUnitMenuItem(target, notification);
}

// The sprite is made on the first call, which init makes with false, and later calls find it by
// its tag. Its size is therefore that of the design screen at creation. Opacity 76 of 255 is about
// 30 percent black.
void BaseContent::visibleFilter(bool visible) {
    auto* filter = dynamic_cast<engine::Sprite*>(getChildByTag(TAG_FILTER));
    if (!filter) {
        filter = engine::Sprite::create();
        filter->setTextureRect({{0, 0}, designScreenSize()});
        filter->setAnchorPoint({0, 0});
        addChild(filter, -1, TAG_FILTER);
    }
    filter->setColor(BLACK);
    filter->setOpacity(FILTER_OPACITY);
    filter->setVisible(visible);
}

} // namespace reversi::scene::frame::contents
