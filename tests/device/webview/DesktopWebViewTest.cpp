#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GameConstants.h"
#include "LoopbackPages.h"
#include "device/Desktop.h"
#include "device/webview/DesktopWebView.h"
#include "device/webview/WebPage.h"
#include "device/webview/WebViewPanel.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThread.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TouchGroup.h"
#include "lib/extension/web/WebViewManager.h"
#include "support/InProcessDevice.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace device::webview {
namespace {

constexpr const char* PAGE = R"(<html><head><title>x</title><style>p{color:red}</style></head><body>
<h1>Terms of use</h1><p>Please read these terms &amp; play fair.</p>
<p><a href="/webview/announce/commit?id=7">Mark as read</a></p>
<p><a href="/webview/credit/list">Credits</a></p>
<p><a href='native://close'>Back to the game</a></p></body></html>)";
constexpr int FRAME_BUDGET = 300;
constexpr auto FRAME_PAUSE = std::chrono::milliseconds(5);
constexpr int FINGER = 1;
// A touch priority of the game's slide-in menus, which come before ordinary widgets.
constexpr int GAME_MENU_PRIORITY = -100000;
// Where the game's modal windows take touches: ahead of every ordinary handler.
constexpr int MODAL_TOUCH_PRIORITY = -10001;

class Screen : public lib::extension::web::WebViewDelegate {
public:
    bool onWebViewBeforeRequest(const char* scheme, const char* rest) override {
        events.push_back(std::string("before ") + scheme + " " + rest);
        if (std::string(scheme) == "native" && std::string(rest) == "close") {
            platform::WebViewManager::GetInstance()->close();
            return false;
        }
        return std::string(rest).find("/announce/commit?id=") == std::string::npos;
    }
    void onWebViewDidFinishLoad() override { events.push_back("finish"); }
    void onWebViewDidFailLoadWithError(int code) override { events.push_back("fail " + std::to_string(code)); }
    void onWebViewClose() override { events.push_back("close"); }
    std::vector<std::string> events;
};

class DesktopWebViewTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        engine::Director::reset();
        engine::Director::instance().runWithScene(engine::Scene::create());
        Desktop::install({"1.2.3", "jp.co.quillbern.morvenquil", data_.path()});
        savedApi_ = API_HOSTS[PRODUCTION];
        API_HOSTS[PRODUCTION] = pages_.base();
        DesktopWebView::instance().setAllowedBase(pages_.base());
        platform::WebViewManager::GetInstance()->reset();
        platform::WebViewManager::GetInstance()->setIdentitySources([] { return "4821"; }, [] { return "tmr"; });
    }
    void TearDown() override {
        engine::mainthread::drain();
        DesktopWebView::instance().reset();
        platform::WebViewManager::GetInstance()->reset();
        engine::network::HttpClient::destroyInstance();
        API_HOSTS[PRODUCTION] = savedApi_;
        engine::Director::reset();
        engine::AutoreleasePool::current().clear();
        InProcessDeviceTest::TearDown();
    }
    // Steps frames, with the network's time between them, until the screen has heard `event`.
    bool stepUntil(const std::string& event) {
        for (int frame = 0; frame < FRAME_BUDGET; ++frame) {
            for (const std::string& heard : screen_.events)
                if (heard == event) return true;
            engine::Director::instance().mainLoop(1 / 60.0f);
            std::this_thread::sleep_for(FRAME_PAUSE);
        }
        return false;
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::instance().mainLoop(1 / 60.0f);
    }
    static engine::ui::Text* textShowing(const std::string& text) {
        engine::Node* scene = engine::Director::instance().getRunningScene();
        for (engine::Node* node : testing_support::inDrawingOrder(scene))
            if (auto* label = dynamic_cast<engine::ui::Text*>(node); label && label->getStringValue() == text)
                return label;
        return nullptr;
    }
    static void tap(engine::Node* node) {
        const engine::Rect box = testing_support::worldBox(*node);
        const engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        engine::Director::instance().getTouchDispatcher().touchBegan(FINGER, centre);
        engine::Director::instance().mainLoop(1 / 60.0f);
        engine::Director::instance().getTouchDispatcher().touchEnded(FINGER, centre);
    }
    void open(const std::string& path) { platform::WebViewManager::GetInstance()->openURL(path, &screen_, nullptr); }

    testing_support::LoopbackPages pages_{PAGE};
    testing_support::TempFolder data_;
    std::string savedApi_;
    Screen screen_;
};

TEST_F(DesktopWebViewTest, ThePageIsFetchedWithTheIdentificationAndShownAsLinesAndLinks) {
    open("webview/agreement/detail");
    ASSERT_TRUE(stepUntil("finish")) << testing_support::describeTree(engine::Director::instance().getRunningScene());
    const std::vector<std::string> requests = pages_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], "POST /webview/agreement/detail HTTP/1.1 | uiid=4821&token=tmr");
    for (const char* line :
         {"Terms of use", "Please read these terms & play fair.", "Mark as read", "Back to the game", "Close"})
        EXPECT_NE(textShowing(line), nullptr) << line;
    EXPECT_EQ(textShowing("x"), nullptr) << "the head shows nothing";
    EXPECT_TRUE(textShowing("Mark as read")->isTouchEnabled());
    EXPECT_FALSE(textShowing("Terms of use")->isTouchEnabled());
}

TEST_F(DesktopWebViewTest, ALinkTapAsksTheScreenAndANativeCloseRemovesTheView) {
    open("webview/announce/list");
    ASSERT_TRUE(stepUntil("finish"));
    tap(textShowing("Mark as read"));
    step(2);
    const std::string host = pages_.base().substr(std::string("http://").size());
    ASSERT_EQ(screen_.events.size(), 2u);
    EXPECT_EQ(screen_.events[1], "before http " + host + "webview/announce/commit?id=7");
    EXPECT_EQ(pages_.requests().size(), 1u) << "the screen handled the request itself";

    tap(textShowing("Back to the game"));
    step(2);
    EXPECT_EQ(screen_.events.back(), "close");
    EXPECT_EQ(screen_.events[2], "before native close");
    EXPECT_FALSE(DesktopWebView::instance().isShown());
    EXPECT_EQ(textShowing("Terms of use"), nullptr);
    EXPECT_EQ(platform::WebViewManager::GetInstance()->getDelegate(), nullptr);
}

TEST_F(DesktopWebViewTest, AViewOpenedDuringAFadeStaysOverTheSceneTheFadeLeadsTo) {
    engine::RefPtr<engine::Scene> next(engine::Scene::create());
    engine::RefPtr<engine::TransitionScene> fade(engine::TransitionScene::create(0.5f, next.get()));
    engine::Director::instance().replaceScene(fade.get());
    step(2);
    ASSERT_TRUE(engine::Director::instance().getRunningScene()->isTransition());
    open("webview/announce/list");
    ASSERT_TRUE(stepUntil("finish"));
    fade->finish();
    step(2);
    ASSERT_EQ(engine::Director::instance().getRunningScene(), next.get()) << "the fade has ended";
    EXPECT_NE(textShowing("Close"), nullptr) << "the page is still shown";
}

TEST_F(DesktopWebViewTest, TheCloseButtonRemovesTheViewAndTellsTheGame) {
    open("webview/credit/list");
    ASSERT_TRUE(stepUntil("finish"));
    tap(textShowing("Close"));
    ASSERT_TRUE(stepUntil("close"));
    EXPECT_FALSE(DesktopWebView::instance().isShown());
    EXPECT_EQ(platform::WebViewManager::GetInstance()->getDelegate(), nullptr);
    EXPECT_EQ(screen_.events, (std::vector<std::string>{"finish", "close"}));
}

TEST_F(DesktopWebViewTest, TheViewTakesItsTapsBeforeAnyLayerOfTheGame) {
    // The game's menus claim their touches ahead of the scene's ordinary widgets; the view lies over all of it.
    engine::RefPtr<engine::ui::TouchGroup> menu(engine::ui::TouchGroup::create());
    menu->setTouchPriority(GAME_MENU_PRIORITY);
    engine::ui::Layout* cover = engine::ui::Layout::create();
    cover->setContentSize(engine::Director::instance().getWinSize());
    cover->setTouchEnabled(true);
    menu->addWidget(cover);
    engine::Director::instance().getRunningScene()->addChild(menu.get());
    open("webview/credit/list");
    ASSERT_TRUE(stepUntil("finish"));
    tap(textShowing("Close"));
    ASSERT_TRUE(stepUntil("close")) << "the menu beneath took the tap";
    EXPECT_FALSE(DesktopWebView::instance().isShown());
}

TEST_F(DesktopWebViewTest, TheViewTakesItsTouchesBeforeAModalWindowOfTheGame) {
    // A modal window's layer: it claims and swallows every touch, ahead of the game's ordinary handlers.
    engine::Node* modal = engine::Node::create();
    engine::Director::instance().getRunningScene()->addChild(modal);
    int modalTouches = 0;
    engine::TouchListener* swallower = engine::TouchListener::create();
    swallower->setSwallowTouches(true);
    swallower->onBegan = [&](engine::Touch&) { return ++modalTouches > 0; };
    engine::Director::instance().getTouchDispatcher().addListener(swallower, MODAL_TOUCH_PRIORITY, modal);
    open("webview/credit/list");
    ASSERT_TRUE(stepUntil("finish"));
    tap(textShowing("Close"));
    ASSERT_TRUE(stepUntil("close"));
    EXPECT_FALSE(DesktopWebView::instance().isShown());
    EXPECT_EQ(modalTouches, 0);
}

TEST_F(DesktopWebViewTest, PagesOutsideTheServerOrFailingAreReportedAsFailures) {
    open("https://elsewhere.invalid/terms");
    ASSERT_TRUE(stepUntil("fail 0"));
    EXPECT_TRUE(pages_.requests().empty());
    screen_.events.clear();
    pages_.setStatus(404);
    open("webview/lottery/detail");
    ASSERT_TRUE(stepUntil("fail 0"));
    EXPECT_NE(textShowing("This page could not be loaded."), nullptr);
}

TEST_F(DesktopWebViewTest, FollowedLinksGoBackWithTheBackKeyAndTheLastBackCloses) {
    open("webview/agreement/detail");
    ASSERT_TRUE(stepUntil("finish"));
    screen_.events.clear();
    tap(textShowing("Credits"));
    ASSERT_TRUE(stepUntil("finish"));
    platform::WebViewManager::GetInstance()->keyBackClicked();
    screen_.events.clear();
    ASSERT_TRUE(stepUntil("finish"));
    const std::vector<std::string> requests = pages_.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], "GET /webview/credit/list HTTP/1.1 | ");
    EXPECT_EQ(requests[2], requests[0]) << "the first page again, as it was fetched";
    platform::WebViewManager::GetInstance()->keyBackClicked();
    ASSERT_TRUE(stepUntil("close"));
    EXPECT_FALSE(DesktopWebView::instance().isShown());
}

TEST_F(DesktopWebViewTest, ALongPageScrollsInsideThePanel) {
    std::string page;
    for (int i = 0; i < 80; ++i) page += "<p>Line " + std::to_string(i) + "</p>";
    pages_.setPage(page);
    open("webview/credit/list");
    ASSERT_TRUE(stepUntil("finish"));
    engine::Node* scroll =
        testing_support::findByName(engine::Director::instance().getRunningScene(), WebViewPanel::SCROLL_NAME);
    ASSERT_NE(scroll, nullptr);
    const engine::Rect view = testing_support::worldBox(*scroll);
    const auto inView = [&](const char* text) {
        const engine::Rect box = testing_support::worldBox(*textShowing(text));
        return box.origin.y >= view.origin.y && box.origin.y + box.size.height <= view.origin.y + view.size.height;
    };
    EXPECT_TRUE(inView("Line 0"));
    EXPECT_FALSE(inView("Line 79"));
    static_cast<engine::ui::ScrollView*>(scroll)->jumpToBottom();
    EXPECT_TRUE(inView("Line 79"));
    EXPECT_FALSE(inView("Line 0"));
}

// An off-screen surface of the design screen that the director draws on while it lives, with (x, y) read
// from the bottom left, as the panel is laid out.
class Surface {
public:
    static constexpr int WIDTH = 640, HEIGHT = 960;
    explicit Surface(engine::Color4F ground) : context_(engine::GLContext::createOffscreen({WIDTH, HEIGHT})) {
        engine::Director& director = engine::Director::instance();
        director.setFrameSize({WIDTH, HEIGHT});
        director.setDesignResolutionSize(WIDTH, HEIGHT, engine::E_ResolutionPolicy::ShowAll);
        director.setClearColor(ground);
        if (context_) director.setRenderer(&renderer_);
    }
    ~Surface() { engine::Director::instance().setRenderer(nullptr); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool ready() const { return context_ != nullptr; }
    void read() { pixels = context_->readPixels(); }
    std::array<int, 3> at(int x, int y) const {
        const std::size_t index = (static_cast<std::size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4;
        return std::array<int, 3>{pixels[index], pixels[index + 1], pixels[index + 2]};
    }
    std::vector<uint8_t> pixels;

private:
    std::unique_ptr<engine::GLContext> context_;
    engine::GLRenderer renderer_;
};

// The view as a player sees it, saved for a person to look at: a deep-blue panel with a gold edge over
// the asked area, the page's lines at its top, the ground of the screen beside it.
TEST_F(DesktopWebViewTest, ThePanelIsDrawnOverItsAreaWithThePageOnIt) {
    constexpr int WIDTH = Surface::WIDTH, HEIGHT = Surface::HEIGHT;
    Surface surface({0.3f, 0.3f, 0.3f, 1});
    ASSERT_TRUE(surface.ready()) << "no offscreen GL";
    // 480 x 800 fits the frame as 576 x 960 at x = 32.
    engine::Size area{480, 800};
    platform::WebViewManager::GetInstance()->openURL("webview/agreement/detail", &screen_, &area);
    ASSERT_TRUE(stepUntil("finish"));
    step(2);
    surface.read();
    const std::vector<uint8_t>& pixels = surface.pixels;
    const char* shot = "/tmp/morvenquil-webview.png";
    ASSERT_TRUE(engine::saveScreenshotPNG(shot, pixels.data(), WIDTH, HEIGHT));

    const auto at = [&](int x, int y) { return surface.at(x, y); };
    const auto blue = at(320, 60);
    EXPECT_LT(blue[0], 40) << "see " << shot;
    EXPECT_GT(blue[2], 50) << "deep blue inside the panel";
    const auto gold = [](std::array<int, 3> c) { return c[0] > 180 && c[1] > 130 && c[2] < 120; };
    int edge = 0;
    for (int x = 28; x < 40; ++x) edge += gold(at(x, HEIGHT / 2)) ? 1 : 0;
    EXPECT_GE(edge, 2) << "a gold edge along the panel's left side";
    EXPECT_FALSE(gold(at(40, HEIGHT / 2))) << "only an edge";
    EXPECT_EQ(at(10, HEIGHT / 2)[0], at(630, HEIGHT / 2)[0]) << "the ground beside the panel";
    int ink = 0;
    for (int y = HEIGHT - 200; y < HEIGHT - 80; ++y)
        for (int x = 60; x < 400; ++x)
            if (at(x, y)[0] > 150) ++ink;
    EXPECT_GT(ink, 200) << "the page's first lines are drawn at the top";
}

// A device's web view is opaque: nothing of the screen beneath shows through the panel, whatever it is.
TEST_F(DesktopWebViewTest, NothingBeneathShowsThroughThePanel) {
    Surface surface({0, 0, 0, 1});
    ASSERT_TRUE(surface.ready()) << "no offscreen GL";
    // As above: the panel from x = 32 to 608, the whole height.
    engine::Size area{480, 800};
    platform::WebViewManager::GetInstance()->openURL("webview/agreement/detail", &screen_, &area);
    ASSERT_TRUE(stepUntil("finish"));
    step(2);
    // Inside the panel, clear of the page's lines and of the edge.
    const std::pair<int, int> inside[] = {{320, 60}, {100, 300}, {560, 480}};
    surface.read();
    std::vector<std::array<int, 3>> overBlack;
    for (const auto& [x, y] : inside) overBlack.push_back(surface.at(x, y));
    engine::Director::instance().setClearColor({1, 1, 1, 1});
    step(1);
    surface.read();
    EXPECT_EQ(surface.at(5, 5), (std::array<int, 3>{255, 255, 255})) << "the ground beside the panel turned white";
    for (std::size_t i = 0; i < std::size(inside); ++i)
        EXPECT_EQ(surface.at(inside[i].first, inside[i].second), overBlack[i])
            << "at " << inside[i].first << ", " << inside[i].second;
}

TEST(WebPageTest, LinksResolveAndSplitAsTheGameIsAskedAboutThem) {
    struct Case {
        const char* page;
        const char* href;
        const char* scheme;
        const char* rest;
    };
    const Case cases[] = {
        {"http://h:1/webview/announce/list", "commit?id=3", "http", "h:1/webview/announce/commit?id=3"},
        {"http://h:1/webview/announce/list?x=1", "/top", "http", "h:1/top"},
        {"http://h:1", "a", "http", "h:1/a"},
        {"http://h:1/a", "native://close", "native", "close"},
        {"http://h:1/a", "HTTPS://other/b", "https", "other/b"},
    };
    for (const Case& c : cases) {
        const SplitAddress split = splitAddress(resolveLink(c.page, c.href));
        EXPECT_EQ(split.scheme, c.scheme) << c.href;
        EXPECT_EQ(split.rest, c.rest) << c.href;
    }
}

TEST(WebPageTest, OnlyWebAddressesBelowTheBaseMayBeFetched) {
    const std::string base = "http://127.0.0.1:8080/";
    EXPECT_TRUE(mayFetch(base + "webview/credit/list", base));
    EXPECT_TRUE(mayFetch("http://127.0.0.1:8080", "http://127.0.0.1:8080"));
    for (const char* url : {"http://127.0.0.1:80801/x", "http://127.0.0.1:8080@evil/x", "file:///etc/passwd",
                            "http://127.0.0.1:8080/webview/../../secret", "https://elsewhere/"})
        EXPECT_FALSE(mayFetch(url, base)) << url;
    EXPECT_FALSE(mayFetch(base + "x", "")) << "nothing before a base is set";
}

TEST(WebPageTest, MarkupOnlyBreaksLinesAndMarksLinks) {
    const std::vector<WebLine> lines =
        readPage("<h2>Title</h2>\n  one   two<br>three &lt;4&gt; <a href=\"x\">go&nbsp;on</a> tail<script>no</script");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "Title");
    EXPECT_TRUE(lines[0].heading);
    EXPECT_EQ(lines[1].text, "one two");
    EXPECT_EQ(lines[2].text, "three <4>");
    EXPECT_EQ(lines[3].text, "go on");
    EXPECT_EQ(lines[3].href, "x");
    EXPECT_EQ(lines[4].text, "tail");
}

} // namespace
} // namespace device::webview
