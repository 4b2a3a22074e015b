#pragma once
// The base of every scene, modal dialog, menu and content page: the input handed over before the node
// enters the stage, the standard handling of a finished server request, the connect dialog and the wait
// overlay shown while a request is in flight, notifications to and from the owner, the back-key stack, one
// background worker, pausing, and the stretching of layouts to screens taller than the design. Everything
// but the worker's body runs on the main thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/TouchGroup.h"
#include "lib/extension/http/HttpRequest.h"
#include "reversi/scene/PrepareData.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}
} // namespace engine

namespace reversi::scene {

class AbstractBaseScene : public engine::ui::TouchGroup {
public:
    // What a dialog calls back: the target and its method, with the dialog and a datum.
    using Selector = engine::Callback<void(engine::Node*, void*)>;
    // What a notification calls on its observer, with the payload.
    using NotificationSelector = engine::NotificationCenter::Handler;
    using RequestData = lib::extension::http::HttpRequest::RequestData;

    // Overlays on a parent, by tag and z-order; other screens rely on these values.
    static constexpr int TAG_HTTP_CONNECT = 0x7fffffff;
    static constexpr int TAG_WAIT_ANIMATION = 0x7ffffffe;
    static constexpr int TAG_LOCK_LAYER = 0x7ffffffd;
    static constexpr int Z_ORDER_TOP = 0x7fffffff;
    // The notification id under which the content-update layer reports to the scene that opened it.
    static constexpr int32_t CDN_NOTIFICATION_ID = -1;
    // The download layer's situation for "all contents".
    static constexpr int CDN_SITUATION_ALL = -1;
    // The server's code for an account that has moved to another device.
    static constexpr int ERROR_CODE_DEVICE_CHANGED = 10176;
    // Every change of the whole screen fades through black for this long.
    static constexpr float SCENE_FADE_SECONDS = 0.5f;

    // The state of the one background worker.
    enum class E_AsyncState : int32_t { Idle = 0, Running = 1, Finished = 2 };

    struct AsyncComponent {
        virtual ~AsyncComponent();
        std::mutex mutex;
        std::thread thread;
        E_AsyncState state = E_AsyncState::Idle;
    };

    bool init() override;

    // Hooks, in this order; all but those named in their comments do nothing in the base.
    // The usual receiver of notifications addressed to this node.
    virtual void onCCNotificationEvent(engine::Ref* payload);
    // The worker's body; runs on the worker thread.
    virtual void onAsyncFunction();
    // Runs on the main thread once the worker has ended.
    virtual void onAsyncFunctionFinished();
    // What every screen calls first in its response callback: classifies the answer and shows what a
    // failure needs. 0 when the answer was handed on (success, maintenance, content update), the server's
    // error code for a server error, -1 for every other failure. `errorSelector` is what the error dialog
    // calls back; `handOn` (flag1) lets an outdated content version start the update; `showError` (flag3)
    // shows the error dialog of types 1, 5, 6 and 7. The second flag is read by nothing.
    virtual int responseHandling(engine::network::HttpResponse* response, Selector errorSelector, bool handOn,
                                 bool unused, bool showError, engine::Ref* payload = nullptr);
    // The content-update layer's report (base: continue, or the download error dialog).
    virtual void onCdnNotificationEvent(engine::Ref* payload);
    // A derived scene's handling of a successful answer.
    virtual void responseCallback(engine::Ref* payload);
    // OK of the error dialog (base: back to the title).
    virtual void errorDialogCallback();
    virtual void onMaintenance();
    virtual void onAppVersionUp();
    virtual void onCdnVersionUp();
    virtual void onHttpError();
    // A derived scene's own set-up from its stored input.
    virtual void prepare();
    // Keeps the input, deleting the one held before; call before adding the node to the stage.
    virtual void prepare(std::unique_ptr<PrepareData> data);
    // For derived scenes; nothing in the base calls them.
    virtual void onSelectedRetry();
    virtual void onSelectedTitle();
    // Pauses (resumes) the actions, timers and animations of the node and all its descendants.
    void pause() override;
    void resume() override;
    bool isPaused() const { return paused_; }

    const PrepareData* getPrepareData() const { return prepareData_.get(); }
    template <class T>
    const T* getPrepareDataAs() const {
        return dynamic_cast<const T*>(prepareData_.get());
    }

    // Notifications (see util::CCNotificationManager for the key).
    void addCCNotification(engine::Ref* target, int32_t id, NotificationSelector selector);
    template <class T>
    void addCCNotification(engine::Ref* target, int32_t id, void (T::*selector)(engine::Ref*)) {
        addCCNotification(target, id, NotificationSelector::weak(static_cast<T*>(this), selector));
    }
    // Posts under the key of (target, id); every observer has run before this returns.
    void postCCNotification(engine::Ref* target, int32_t id, engine::Ref* payload);
    // Posts a new notification payload of `eventId` (and `object`) to the post target under the parent id.
    void postToParent(int32_t eventId, engine::Ref* object = nullptr);
    void removeCCNotification(engine::Ref* target, int32_t id);
    void setParentNotificationId(int32_t id) { parentNotificationId_ = id; }
    int32_t getParentNotificationId() const { return parentNotificationId_; }
    void setPostTarget(engine::Node* target) { postTarget_ = target; }
    // The post target if one was set and is alive, else the node's parent.
    engine::Node* getPostTarget() const;

    // The back key. Enabling pushes the node on the back-key stack, disabling takes it off; only the top
    // of the stack has its `keyBackClicked` called.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked();
    bool isTopOfKeypadStack() const;

    // Overlays; a null parent means the director's running scene.
    static void attachHttpConnectDialog(engine::Node* parent);
    static void detachHttpConnectDialog(engine::Node* parent);
    void attachWaitAnimation(engine::Node* parent, bool withIndicator, bool keypadEnabled);
    void detachWaitAnimation(engine::Node* parent);
    static void attachLockLayer(bool keypadEnabled);
    static void detachLockLayer();

    // Requests: sends `category` with the connect dialog shown until the answer comes (the answer's
    // `responseHandling` removes it); false, with the dialog gone again, when the pipeline refused it.
    template <class T>
    bool sendRequest(const char* category, const std::vector<RequestData>& params,
                     void (T::*handler)(engine::network::HttpClient*, engine::network::HttpResponse*)) {
        return sendRequest(category, params, {static_cast<T*>(this), handler});
    }
    bool sendRequest(const char* category, const std::vector<RequestData>& params,
                     engine::Callback<void(engine::network::HttpClient*, engine::network::HttpResponse*)> handler);
    void responseCallbackAndDataRelease(engine::Ref* payload);
    // A one-button dialog whose OK runs `errorDialogCallback`.
    void showErrorDialog(const std::string& title, const std::string& text);
    void maintenanceDialogCallback();
    void onTouchRestartButton(engine::Node* sender, void* data);
    void callbackCdnErrorDialogOk(engine::Node* sender, void* data);
    // Where this node's own dialogs go: itself while on the stage, else the running scene.
    engine::Node* getDialogParent();

    // The worker: `onAsyncFunction` on a new thread, then `onAsyncFunctionFinished` on the main thread.
    // The node is kept alive until then, even off the stage. One worker at a time.
    void execAsyncFunction();
    E_AsyncState getAsyncState() const;

    // Layouts designed for a shorter screen: raise a node, or stretch a widget, by the difference in height
    // between the design screen and the layout (half of it with `half`); nothing when it is not taller.
    static void positionUpDisplaySizeDiff(engine::Node* node, const engine::Size& layoutSize, bool half);
    static void positionUpDisplaySizeDiffFull(engine::Node* node, const engine::Size& layoutSize);
    static void positionUpDisplaySizeDiffHalf(engine::Node* node, const engine::Size& layoutSize);
    static void sizeUpDisplaySizeDiff(engine::ui::Widget* widget, const engine::Size& layoutSize, bool half);
    static void sizeUpDisplaySizeDiffFull(engine::ui::Widget* widget, const engine::Size& layoutSize);
    static void sizeUpDisplaySizeDiffHalf(engine::ui::Widget* widget, const engine::Size& layoutSize);
    // Removes every child of the root widget and of this node; then drops the textures no longer used
    // (and, with `purgeCaches`, the sprite frames and animations too).
    void cleanupContents(bool purgeCaches);

    // Replaces the running scene through the covered fade of SCENE_FADE_SECONDS; a null scene does nothing.
    static void replaceScene(engine::Scene* scene);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    const char* typeName() const override { return "AbstractBaseScene"; }

    AbstractBaseScene();

protected:
    ~AbstractBaseScene() override;

private:
    void syncAsyncTick();
    void showDeviceChangedDialog();
    void startContentUpdate();

    std::unique_ptr<PrepareData> prepareData_;
    std::unique_ptr<AsyncComponent> asyncComponent_;
    // The scheduler's target of the worker's completion check, and this node held alive until the check
    // has seen the end (even off the stage, where the node's own timers stop).
    engine::RefPtr<engine::Ref> asyncTicker_;
    engine::RefPtr<AbstractBaseScene> aliveWhileAsync_;
    int32_t parentNotificationId_ = 0;
    engine::WeakPtr<engine::Node> postTarget_;
    bool paused_ = false;
    bool keypadEnabled_ = false;
    int keypadHandle_ = 0;
    // Where this node put its wait overlay, so that the answer takes it away from there.
    engine::WeakPtr<engine::Node> waitParent_;
};

} // namespace reversi::scene
