#pragma once
// What a screen that opens a web page hears of it. A page asks the game to close it with the request
// ("native", "close"); every screen that opens pages closes the view then.
namespace lib::extension::web {

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    // Asked before the view follows a request of its page: `scheme` and the rest of the address. True lets
    // the view go on; false says the screen has handled the request itself.
    virtual bool onWebViewBeforeRequest(const char* scheme, const char* rest) {
        (void)scheme;
        (void)rest;
        return true;
    }
    virtual void onWebViewDidFinishLoad() {}
    // The device side reports no reason: `code` is always 0.
    virtual void onWebViewDidFailLoadWithError(int code) { (void)code; }
    // The view is gone, told once per opened view.
    virtual void onWebViewClose() {}
};

} // namespace lib::extension::web
