#pragma once
// The base of every page shown inside the main-menu frame. A page loads in a fixed order that the frame's
// content manager polls: its texture paths, its one request (`postHttp`, which calls `finishPostHttp(true)`
// when its data is ready) and its textures, each with a completion flag. It fades in and out over
// FADE_SECONDS, forwards menu touches to the frame as notifications, and can dim itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame {
class BaseFrame;
class LowerMenu;
class UpperMenu;
} // namespace reversi::scene::frame

namespace reversi::scene::frame::contents {

class BaseContent : public AbstractBaseScene {
public:
    // A page method run at the end of a fade.
    using PageSelector = engine::Callback<void()>;

    static constexpr float FADE_SECONDS = 0.15f;
    static constexpr int Z_FADE = 10000;
    static constexpr int TAG_FILTER = 0xFFA0;
    static constexpr uint8_t FILTER_OPACITY = 76;

    bool init() override;
    void onExit() override;

    // Hooks, after those of the scene base, in this order.
    // A footer button was touched: unless it opens a sub-menu the socket closes and the page fades; the
    // press goes on to the frame. True: the footer shows the section as selected.
    virtual bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                      engine::Ref* sender);
    virtual bool onTouchUnitMenuItem(engine::Ref* target, util::CCNotificationManager* notification);
    virtual bool onTouchPartnerMenuItem(engine::Ref* target, util::CCNotificationManager* notification);
    virtual void onFadeOutFinish() {}
    virtual void getTexturePaths() = 0;
    virtual void asyncLoadImages();
    virtual void postHttp() = 0;
    // The frame's content manager calls this when the page becomes the next page.
    virtual void preloadContent();
    virtual void onContentStart() {}
    virtual void onContentDidfinished();

    void addTexturePath(const std::string& path) { texturePaths_.push_back(path); }
    const std::vector<std::string>& getTexturePathList() const { return texturePaths_; }
    void finishPostHttp(bool completed) { httpCompleted_ = completed; }
    bool isCompletedHttpCallback() const { return httpCompleted_; }
    bool isCompletedAsyncTexture() const { return texturesLoaded_; }
    bool isCompletedFadeOut() const { return fadeOutCompleted_; }
    bool isFadeOutEnable() const { return fadeOutEnabled_; }
    void setFadeOutEnable(bool enabled) { fadeOutEnabled_ = enabled; }
    static float getFadeDuration() { return FADE_SECONDS; }

    void setLowerMenu(LowerMenu* menu);
    LowerMenu* getLowerMenu() const;
    void setUpperMenu(UpperMenu* menu);
    UpperMenu* getUpperMenu() const;
    // The parent as the frame, or null when the page stands elsewhere.
    BaseFrame* getFrame() const;

    const std::string& getBackgroundFileDirname() const { return backgroundDirectory_; }
    // The background the frame puts behind the page once it shows.
    void setBackgroundFileDirname(const std::string& directory) { backgroundDirectory_ = directory; }
    void addBackground(const std::string& directory, engine::Node* node);

    // Fades on a black sprite over the page.
    void fadeIn(PageSelector selector = {});
    void fadeOut(PageSelector selector = {});
    void fadeOutIn(PageSelector first = {}, PageSelector second = {}, float duration = 0);
    void fadeOutWithPostCCNotification(PageSelector selector = {});
    // The frame filter's full-screen fades.
    void fadeInFullScreen(engine::Ref* target, Selector selector, void* data);
    void fadeOutFullScreen(engine::Ref* target, Selector selector, void* data);
    engine::Sprite* createFadeSprite(uint8_t opacity);
    void callbackFadeOut() { fadeOutCompleted_ = true; }

    // Posts `notification` to `target` under the notification's own id; with `fade`, while the page fades
    // out, and the frame waits for the fade before it switches.
    void postContentCCNotification(engine::Ref* target, util::CCNotificationManager* notification, bool fade);
    void postContentCCNotification();

    void visibleFilter(bool visible);
    void runGrayFilterAppearAnimation() {}
    void runGrayFilterDisappearAnimation() {}
    void callbackAddImageAsync(engine::Texture2D* texture);
    uint32_t getLoadedTextureCount() const { return loadedTextures_; }

    const char* typeName() const override { return "BaseContent"; }

protected:
    ~BaseContent() override = default;

private:
    void runFade(uint8_t from, engine::FiniteTimeAction* fade, std::vector<engine::FiniteTimeAction*> after);
    static void closeSocket();

    std::string backgroundDirectory_;
    engine::WeakPtr<LowerMenu> lowerMenu_;
    engine::WeakPtr<UpperMenu> upperMenu_;
    uint32_t loadedTextures_ = 0;
    bool httpCompleted_ = false;
    bool texturesLoaded_ = false;
    bool fadeOutEnabled_ = true;
    bool fadeOutCompleted_ = false;
    std::vector<std::string> texturePaths_;
    // The notification waiting to be posted, held until it is.
    engine::RefPtr<engine::Ref> pendingTarget_;
    engine::RefPtr<util::CCNotificationManager> pendingNotification_;
    int32_t pendingId_ = 0;
};

} // namespace reversi::scene::frame::contents
