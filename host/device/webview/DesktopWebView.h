#pragma once
// The desktop's stand-in for the device's web view. It answers the activity's web view methods: it shows
// a panel over the asked area, fetches the page (only web addresses below the allowed base, the API
// server's), shows its text and links, and tells the game what happens through the game's exported
// callbacks, always on the main thread and never inside the game's own call.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace device::webview {

class WebViewPanel;

class DesktopWebView {
public:
    static DesktopWebView& instance();

    // Registers displayWebView, updateURL, removeWebView and keyBackClicked on the activity.
    static void install();
    // Pages are fetched only from web addresses that begin with `base`; none are before it is set.
    // The program sets it to the game server's address when it installs the desktop side.
    void setAllowedBase(const std::string& base) { base_ = base; }

    // The activity's methods.
    void display(int x, int y, int width, int height);
    void load(const std::string& url, const std::string& parameters, const std::string& userAgent);
    void remove();
    void back();

    // The player's actions on the panel.
    void tapLink(const std::string& href);
    void closeByUser();

    bool isShown() const { return panel_ != nullptr; }
    WebViewPanel* panel() const { return panel_.get(); }
    const std::string& currentUrl() const { return page_.url; }

    // Removes the view and forgets pages and the base (tests).
    void reset();

private:
    DesktopWebView() = default;
    void fetch(const std::string& url, const std::string& body);
    void loaded(unsigned generation, long status, const std::string& page);
    void failed(const std::string& why);
    void follow(const std::string& url);

    std::unique_ptr<WebViewPanel> panel_;
    std::string base_;
    std::string userAgent_;
    // The page shown and what it was fetched with; the pages before it, for the back key.
    struct Visit {
        std::string url;
        std::string body;
    };
    Visit page_;
    std::vector<Visit> history_;
    // Counts loads, so that the answer of a page left or closed meanwhile is dropped.
    unsigned generation_ = 0;
};

} // namespace device::webview
