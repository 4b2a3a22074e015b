#pragma once
// The in-app web view, seen from the game: it tells the device side where to show the view and what to
// load, carries the player's identification to the API server as request parameters, and forwards the
// view's events to the screen that opened it. One instance, made on first use, never destroyed.
#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "lib/extension/web/WebViewDelegate.h"

namespace lib::extension::web {

class WebViewManager {
public:
    using TextSource = std::function<std::string()>;

    static WebViewManager* _instance;
    static WebViewManager* GetInstance();

    // Shows the page `path` (relative paths are below the API base address). `area`, in design pixels,
    // is fitted into the frame with its aspect ratio and centred, and is overwritten with the fitted size;
    // null covers the whole frame. Only pages below the API base get the player's "uiid" and "token".
    void openURL(const std::string& path, WebViewDelegate* delegate, engine::Size* area);
    // Tells the delegate and removes the view on the device side.
    void close();
    // Tells the delegate that the view is gone, once, and forgets it.
    void clean();
    // Null when no view is open.
    WebViewDelegate* getDelegate() const { return delegate_; }
    // The device back key, for the view while one is open.
    void keyBackClicked();

    // Appends "key=value" ("&" first when not empty); nothing is escaped.
    void appendParameter(const std::string& key, const std::string& value);
    void setUiid();
    void setToken();
    const std::string& getParameters() const { return parameters_; }

    // Where the player's identifier and session key come from; without sources, the stored identifier
    // and the session's answer key ("0" and "" before there are any).
    void setIdentitySources(TextSource uiid, TextSource token);

    // Forgets the delegate, the parameters and the sources (tests).
    void reset();

private:
    WebViewManager() = default;
    void show(int x, int y, int width, int height);
    void load(const std::string& address);

    WebViewDelegate* delegate_ = nullptr;
    std::string parameters_;
    TextSource uiid_;
    TextSource token_;
};

} // namespace lib::extension::web

namespace platform {
// Screens reach the web view by this name.
using WebViewManager = lib::extension::web::WebViewManager;
} // namespace platform
