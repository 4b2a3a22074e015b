/*
 * Shows the game's web pages in a desktop panel, behind the activity's web view methods. The
 * registered handlers drive one DesktopWebView: display opens the panel, load and link taps fetch
 * pages over HTTP, and loaded puts the answer into the panel and tells the game. Notices to the
 * game are posted to the main thread, but the question before following a link is a direct call,
 * since its answer is needed at once. Each fetch takes a new generation number, by which late
 * answers are recognised and dropped.
 */
#include "device/webview/DesktopWebView.h"

#include <jni.h>

#include "device/jni/InProcessVm.h"
#include "device/webview/WebPage.h"
#include "device/webview/WebViewPanel.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

// The game's callbacks, exported by the game's library under the activity's names.
extern "C" {
// Called directly, so the program links only if the game defines these names. C linkage does not
// check parameters, so they must be kept equal by hand.
jboolean Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest(JNIEnv*, jobject, jstring, jstring);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(JNIEnv*, jobject);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError(JNIEnv*, jobject);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(JNIEnv*, jobject);
}

namespace device::webview {

namespace {

using jni::InProcessVm;

constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";
constexpr long HTTP_OK_FIRST = 200;
constexpr long HTTP_OK_LAST = 299;
constexpr const char* LOADING_TEXT = "Loading…";
constexpr const char* FAILED_TEXT = "This page could not be loaded.";

InProcessVm& vm() { return InProcessVm::instance(); }

std::string argText(const jvalue* args, int index) { return vm().text(static_cast<jstring>(args[index].l)); }

void later(std::function<void()> call) { engine::mainthread::post(engine::Callback<void()>(std::move(call))); }

// The game's answer to a request of the page.
bool askBeforeRequest(const std::string& url) {
    const SplitAddress split = splitAddress(url);
    JNIEnv* env = vm().env();
    jstring scheme = vm().newString(split.scheme);
    jstring rest = vm().newString(split.rest);
    const bool go = Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest(env, nullptr, scheme, rest);
    env->DeleteLocalRef(scheme);
    env->DeleteLocalRef(rest);
    return go;
}

// Posted, so that the game's callback does not run in the middle of loaded, where it might remove
// the view.
void tellFinished() {
    later([] { Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(vm().env(), nullptr); });
}
void tellFailed() {
    later([] { Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError(vm().env(), nullptr); });
}
void tellDeleted() {
    later([] { Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(vm().env(), nullptr); });
}

// The frame's pixel rectangle (y down) in design coordinates (y up).
engine::Rect designArea(int x, int y, int width, int height) {
    // Turning y over makes the bottom edge the origin. On an unscaled view 600 high, a frame at
    // (10, 20) of 100 by 50 has corners (10, 580) and (110, 530), giving origin (10, 530) and the
    // same size.
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 topLeft = director.convertToGL({static_cast<float>(x), static_cast<float>(y)});
    const engine::Vec2 bottomRight =
        director.convertToGL({static_cast<float>(x + width), static_cast<float>(y + height)});
    return {{topLeft.x, bottomRight.y}, {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y}};
}

jvalue none() { return jni::none(); }

} // namespace

DesktopWebView& DesktopWebView::instance() {
    static DesktopWebView view;
    return view;
}

void DesktopWebView::install() {
    vm().registerInstance(ACTIVITY, "displayWebView", "(IIII)V", [](JNIEnv*, jobject, const jvalue* a) {
        instance().display(a[0].i, a[1].i, a[2].i, a[3].i);
        return none();
    });
    vm().registerInstance(ACTIVITY, "updateURL", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                          [](JNIEnv*, jobject, const jvalue* a) {
                              instance().load(argText(a, 0), argText(a, 1), argText(a, 2));
                              return none();
                          });
    vm().registerInstance(ACTIVITY, "removeWebView", "()V", [](JNIEnv*, jobject, const jvalue*) {
        instance().remove();
        return none();
    });
    vm().registerInstance(ACTIVITY, "keyBackClicked", "()V", [](JNIEnv*, jobject, const jvalue*) {
        instance().back();
        return none();
    });
}

void DesktopWebView::display(int x, int y, int width, int height) {
    // The player's taps run on a later frame, so that the panel is never freed inside its own callback.
    panel_ = std::make_unique<WebViewPanel>(
        designArea(x, y, width, height), [this](const std::string& href) { later([this, href] { tapLink(href); }); },
        [this] { later([this] { closeByUser(); }); });
    panel_->showMessage(LOADING_TEXT);
}

// Emptying the history means that back closes the view instead of returning to a page of an
// earlier load. The user agent is kept for the links followed from here.
void DesktopWebView::load(const std::string& url, const std::string& parameters, const std::string& userAgent) {
    userAgent_ = userAgent;
    history_.clear();
    if (!mayFetch(url, base_)) {
        // The address is not logged: it may carry what the game sends only to its server.
        engine::log::warning("web view: refusing a page outside the allowed server");
        failed("refused");
        return;
    }
    fetch(url, parameters);
}

// Does not check the address, so callers must have done so. An empty body makes a GET, any other a
// POST.
void DesktopWebView::fetch(const std::string& url, const std::string& body) {
    page_ = {url, body};
    // The callback keeps this copy, as generation_ may have moved on when the answer arrives.
    const unsigned generation = ++generation_;
    if (panel_) panel_->showMessage(LOADING_TEXT);
    engine::network::HttpRequest* request = engine::network::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(body.empty() ? engine::network::HttpRequest::E_Type::Get
                                         : engine::network::HttpRequest::E_Type::Post);
    if (!body.empty()) request->setRequestData(body.data(), body.size());
    request->setHeaders({"User-Agent: " + userAgent_});
    request->setResponseCallback(engine::network::HttpRequest::ResponseCallback(
        [generation](engine::network::HttpClient*, engine::network::HttpResponse* response) {
            const std::vector<char>& data = *response->getResponseData();
            instance().loaded(generation, response->getResponseCode(), std::string(data.begin(), data.end()));
        }));
    engine::network::HttpClient::getInstance()->send(request);
}

// If request 4 is under way and a tap starts request 5, the answer to 4 no longer matches and is
// dropped without telling the game.
void DesktopWebView::loaded(unsigned generation, long status, const std::string& page) {
    if (generation != generation_ || !panel_) return;
    if (status < HTTP_OK_FIRST || status > HTTP_OK_LAST) {
        failed("status " + std::to_string(status));
        return;
    }
    panel_->show(readPage(page));
    tellFinished();
}

// The reason goes only to the log; the player sees a fixed text and the game's callback carries no
// cause.
void DesktopWebView::failed(const std::string& why) {
    engine::log::info("web view: the page failed ({})", why);
    if (panel_) panel_->showMessage(FAILED_TEXT);
    tellFailed();
}

void DesktopWebView::tapLink(const std::string& href) {
    if (!panel_) return;
    // Resolved before the game is asked, since removing the view empties page_.
    const std::string url = resolveLink(page_.url, href);
    // The game may close the view while it is asked.
    const bool go = askBeforeRequest(url);
    if (go && panel_) follow(url);
}

void DesktopWebView::follow(const std::string& url) {
    if (!mayFetch(url, base_)) {
        engine::log::info("web view: not following a link outside the allowed server");
        return;
    }
    // Must come before fetch, which overwrites page_.
    history_.push_back(page_);
    fetch(url, "");
}

// With A in the history and B shown, the first call fetches A again and the next one closes the
// view.
void DesktopWebView::back() {
    if (!panel_) return;
    if (history_.empty()) {
        closeByUser();
        return;
    }
    const Visit previous = history_.back();
    history_.pop_back();
    // The stored body goes along, so a page first reached by POST is posted again.
    fetch(previous.url, previous.body);
}

// Two closing taps may both be queued; the second finds no panel, so the game is told once. A
// removal the game asks for itself goes straight to remove and sends no onWebViewDelete.
void DesktopWebView::closeByUser() {
    if (!panel_) return;
    remove();
    tellDeleted();
}

// Raising the generation makes an answer still under way stale, so it cannot appear in a panel
// opened later. base_ and userAgent_ stay; reset clears those too.
void DesktopWebView::remove() {
    ++generation_;
    panel_.reset();
    history_.clear();
    page_ = {};
}

void DesktopWebView::reset() {
    remove();
    base_.clear();
    userAgent_.clear();
}

} // namespace device::webview
