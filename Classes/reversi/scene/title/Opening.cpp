/*
 * Shows a paged comic and, for a player who has not completed the tutorial, downloads the tutorial
 * contents meanwhile. The end of the fade-in builds it all in order: layout, page view, download
 * view, hidden start button and finally the download request. The download client reports back
 * through the CdnDelegate methods, and nextTask(Ready) then hides the counter and shows the start
 * button. Paging runs beside this: a page change reaches rotatePageView, which loads pictures near
 * the current page and drops those further away.
 */
#include "reversi/scene/title/Opening.h"

#include <array>

#include "engine/actions/CallFunc.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/extension/view/CustomScrollView.h"
#include "lib/extension/view/PageViewObserver.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/title/Title.h"

namespace reversi::scene::title {

namespace {

using reversi::cdn::ContentsDownloadSingleton;

constexpr const char* COMIC_DIRECTORY = "comic/sample/";
// Pages per chapter of the comic, chapters from 1.
constexpr std::array<int, 9> CHAPTER_PAGES = {5, 1, 6, 5, 4, 5, 5, 3, 1};
constexpr int Z_BACKGROUND = -2;
constexpr int Z_PAGES = -1;
constexpr int WIDGETS_BEFORE_PAGES = -1;

} // namespace

Opening* Opening::create() { return engine::makeAutoreleased<Opening>(); }

engine::Scene* Opening::scene() { return system::sceneOf<Opening>(); }

bool Opening::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    // createScrollView uses the observer unchecked, so it has to exist before the fade-in ends.
    observer_ = lib::extension::view::PageViewObserver::create();
    return true;
}

void Opening::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    system::addTouchParticle(this);
}

Opening::~Opening() {
    // listening_ is true only if the delegate was added, so a scene that did not download leaves
    // the client alone. Without the removal the client could go on reporting to a destroyed scene.
    if (listening_)
        ContentsDownloadSingleton::getInstance()->removeCdnDelegate(ContentsDownloadSingleton::Tutorial, this);
}

engine::ui::Widget* Opening::widget(const char* name) const {
    // Null if the layout failed to load or has no widget of that name, so callers check the
    // result.
    return layout_ ? findWidget(layout_.get(), name) : nullptr;
}

void Opening::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    if (engine::Node* background = lib::extension::util::readCCBI(BACKGROUND_DIRECTORY, BACKGROUND_FILE))
        addChild(background, Z_BACKGROUND);
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // Without the layout nothing below runs: no pages, no start button and no download. The
    // transition call is still made.
    if (!layout_) return SetCustomTransitionFadeProceed(true, false);
    lib::extension::util::updateWidgetLabelFontForGame(layout_.get(), false, false, false);
    addWidget(layout_.get());
    SetCustomTransitionFadeProceed(true, false);

    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // A missing player row counts as a new player. Otherwise the tutorial scene decides: 9 still
    // downloads, 10 does not.
    const bool downloading = !main || main->getTutorialScene() < TUTORIAL_COMPLETE;
    // The positions are corrected first, because createScrollView copies the position of the
    // pages' place and then removes it, and createDownloadView replaces the indicator's place.
    const engine::Size layoutSize = layout_->getContentSize();
    for (const char* name : {COUNTER_NAME, NOTE_NAME, INDICATOR_PLACE_NAME})
        positionUpDisplaySizeDiffFull(widget(name), layoutSize);
    positionUpDisplaySizeDiffHalf(widget(PAGES_NAME), layoutSize);
    createScrollView();
    createDownloadView(downloading);
    if (engine::ui::Widget* start = widget(START_NAME)) {
        // Stays hidden until nextTask(Ready); the touch handler checks task_ as well.
        start->setVisible(false);
        start->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &Opening::onTouchedGameStartButton));
    }
    if (!downloading) return;
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    client->reset();
    // The delegate is added before the request goes out, so that the first reports already find
    // it. The result is kept for the destructor.
    listening_ = client->addCdnDelegate(ContentsDownloadSingleton::Tutorial, this);
    client->requestServiceContents(ContentsDownloadSingleton::Tutorial,
                                   ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL, this);
}

void Opening::onCustomTransitionFadeOutFinish() { cleanupContents(false); }

void Opening::nextTask(E_TaskId task) {
    task_ = task;
    // Other tasks are only recorded; Ready alone changes what is shown.
    if (task != E_TaskId::Ready) return;
    for (const char* name : {COUNTER_NAME, NOTE_NAME})
        if (engine::ui::Widget* hidden = widget(name)) hidden->setVisible(false);
    if (engine::Node* indicator = layout_ ? layout_->getChildByName(INDICATOR_NAME) : nullptr)
        indicator->setVisible(false);
    if (engine::ui::Widget* start = widget(START_NAME)) start->setVisible(true);
}

std::vector<std::string> Opening::getPageImagePaths() {
    // Chapter and page both count from 1 in the names. The chapter sizes add up to 35
    // (5+1+6+5+4+5+5+3+1), which must match PAGE_COUNT, because the pages index this list by page
    // - 1. The sixth path is comic/sample/comic_2-1.png, the single page of chapter 2, and the
    // seventh is comic_3-1.png.
    std::vector<std::string> paths;
    for (std::size_t chapter = 0; chapter < CHAPTER_PAGES.size(); ++chapter)
        for (int page = 1; page <= CHAPTER_PAGES[chapter]; ++page)
            paths.push_back(std::string(COMIC_DIRECTORY) + "comic_" + std::to_string(chapter + 1) + "-" +
                            std::to_string(page) + ".png");
    return paths;
}

void Opening::createScrollView() {
    engine::ui::Widget* place = widget(PAGES_NAME);
    if (!place) return;
    pageImagePaths_ = getPageImagePaths();
    for (int page = 1; page <= PAGE_COUNT; ++page)
        observer_->setImagePaths(static_cast<unsigned>(page), {pageImagePaths_[static_cast<std::size_t>(page - 1)]});
    const engine::Size size = place->getContentSize();
    engine::Node* container = engine::Node::create();
    // Wide enough for all pages side by side: a place 640 wide gives 35 x 640 = 22400.
    container->setContentSize({size.width * PAGE_COUNT, size.height});
    pageView_ = lib::extension::view::CustomScrollView::create(size, container);
    pageView_->setPageViewObserver(observer_.get());
    pageView_->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
    pageView_->setScrollRate(SCROLL_RATE);
    pageView_->setIsEnablePaging(true);
    pageView_->setPageNum(PAGE_COUNT);
    pageView_->scheduleUpdate();
    // The scene holds the page view, which is given this action, so a strong reference back to the
    // scene could keep them all alive.
    pageChanged_ = engine::CallFunc::create(engine::Callback<void()>::weak(this, &Opening::onChangedPage));
    pageView_->setAfterPageAction(pageChanged_.get());
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        pageView_->setPageSize(page, size);
        // Every page gets its size, but only pages 1 to 3 get a picture now: the same set
        // rotatePageView keeps for page 1.
        if (page > FIRST_PAGES_SHOWN) continue;
        engine::Sprite* picture = engine::Sprite::create(pageImagePaths_[static_cast<std::size_t>(page - 1)]);
        if (!picture) continue;
        // The tag is the page number, by which rotatePageView finds the picture again.
        picture->setTag(page);
        // The middle of the page: for a width of 640, page 2 is centred at 640 x 1.5 = 960.
        picture->setPosition(size.width * (static_cast<float>(page) - 0.5f), size.height / 2);
        container->addChild(picture);
    }
    pageView_->setPosition(place->getPosition());
    // Below the layout, so that the counter and the start button stay above the pages and take their touches
    // first; the pages take the rest.
    addChild(pageView_.get(), Z_PAGES);
    setTouchPriority(WIDGETS_BEFORE_PAGES);
    // Goes last, since its size and position were needed for the page view that replaces it.
    place->removeFromParent();
}

void Opening::onChangedPage() {
    if (pageView_) rotatePageView(pageView_->getCurrentPage());
}

void Opening::rotatePageView(int current) {
    engine::Node* container = pageView_ ? pageView_->getContainer() : nullptr;
    if (!container) return;
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        // Page 10 keeps 8 to 12. At the ends the loop bounds cut the window: page 1 keeps 1 to 3
        // and page 35 keeps 33 to 35.
        const bool near = page >= current - PAGE_WINDOW && page <= current + PAGE_WINDOW;
        engine::Node* shown = container->getChildByTag(page);
        if (near && !shown) {
            engine::Sprite* picture = engine::Sprite::create(pageImagePaths_[static_cast<std::size_t>(page - 1)]);
            if (!picture) continue;
            picture->setTag(page);
            picture->setPosition(pageView_->getInnnerContentXPositionByPageNo(page) + PAGE_CENTRE_X, PAGE_CENTRE_Y);
            container->addChild(picture);
        } else if (!near && shown) {
            shown->removeFromParent();
        }
    }
    // Has to follow the removals, because a texture still used by a sprite is not unused. It works
    // on the whole texture cache, not only on the comic.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

} // namespace reversi::scene::title
