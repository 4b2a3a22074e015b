#pragma once
// The main-menu scene: header, footer, the unit and partner sub-menus and one content page at a time.
// Pages and menus post numbered notifications to the frame; the frame builds the next page with its input
// and its content manager swaps the pages once the old one has faded out and the new one has loaded its
// data and textures.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/PageMaker.h"

namespace reversi::util {
class CCNotificationManager;
}

namespace reversi::scene::frame {

class BaseFrame : public AbstractTransitionFadeScene {
public:
    // What the frame listens to; the pages it opens report under these.
    enum E_NotificationId : int32_t {
        ID_RELEASE = 1,
        ID_FOOTER = 2,
        ID_QUIET_3 = 3,
        ID_QUIET_4 = 4,
        ID_UNIT_MENU = 5,
        ID_PARTNER_MENU = 6,
        ID_KEPT_PAGE = 7,
        ID_LOTTERY = 8,
        ID_SHOP = 9,
        ID_PREFERENCE = 10,
        ID_MISSION = 11,
        ID_BANNER = 12,
    };
    // The page a quest-top banner leads to, as its payload names it: the unit menu's pages, the lottery, then
    // the partner menu's pages.
    enum E_BannerLink : int32_t {
        BANNER_UNIT_LIST = 1,
        BANNER_COMPOSITE = 2,
        BANNER_EVOLUTION = 3,
        BANNER_DECK = 4,
        BANNER_SALE = 5,
        BANNER_COLLECTION_BOOK = 6,
        BANNER_LOTTERY = 7,
        BANNER_PARTNER_LIST = 8,
        BANNER_MAILBOX = 9,
        BANNER_PARTNER_SEARCH = 10,
        BANNER_PARTNER_INVITE = 11,
    };
    static constexpr const char* MENU_MUSIC = "sound/bgm/menu";
    static constexpr int Z_BACKGROUND = 0;
    static constexpr int Z_PAGE = 1;
    static constexpr int Z_CONTENTS_FILTER = 2;
    static constexpr int Z_HEADER = 3;
    static constexpr int Z_FOOTER = 4;
    static constexpr int Z_UNIT_MENU = 5;
    static constexpr int Z_PARTNER_MENU = 6;
    static constexpr int Z_FRAME_FILTER = 7;
    static constexpr int TAG_KEPT_PAGE = 2;
    static constexpr int TAG_KEPT_CHILD = 3;
    static constexpr const char* LOAD_ERROR_TITLE = "エラー";
    static constexpr const char* LOAD_ERROR_TEXT = "データの読み込みに失敗しました。\nタイトルへ戻ります。";

    // The footer's event payload (id 2): the footer item and a second number.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create() { return engine::makeAutoreleased<CCNotificationData>(); }
        bool init() { return true; }
        int32_t item = 1;
        int32_t value = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    // Swaps the pages: the next page loads while the current one stays; once the current page has faded
    // (when it fades) and the next has its data and textures, the next becomes current.
    class ContentsManager : public engine::Node {
    public:
        enum E_Task_Id : int32_t { TASK_FIRST = 1, TASK_SWITCHED = 2 };

        static ContentsManager* create() { return engine::makeAutoreleased<ContentsManager>(); }
        void setParentScene(BaseFrame* frame) { frame_ = frame; }
        // Starts the page's loading; a page still pending is replaced. A page that fills the screen hides
        // the header and the footer when it comes in.
        void setNextContent(contents::BaseContent* page, bool fillsScreen = false);
        void setCurrentContent(contents::BaseContent* page) { current_ = page; }
        void unSetCurrentContent() { current_ = nullptr; }
        void unSetNextContent() { next_ = nullptr; }
        contents::BaseContent* getCurrentContent() const { return current_.get(); }
        contents::BaseContent* getNextContent() const { return next_.get(); }
        int32_t getContentTask() const { return task_; }
        void setContentTask(int32_t task) { task_ = task; }
        void changeContent();
        void onLoadingCompleted();
        void update(float dt) override;
        const char* typeName() const override { return "ContentsManager"; }

    protected:
        ~ContentsManager() override = default;

    private:
        int32_t task_ = TASK_FIRST;
        engine::WeakPtr<BaseFrame> frame_;
        engine::RefPtr<contents::BaseContent> current_;
        engine::RefPtr<contents::BaseContent> next_;
        bool switched_ = false;
        bool nextFillsScreen_ = false;
    };

    // The dark cover behind a sub-menu; it swallows touches exactly while it shows.
    class ContentsFilter : public engine::ui::TouchGroup {
    public:
        static constexpr uint8_t OPACITY = 180;
        static ContentsFilter* create() { return engine::makeAutoreleased<ContentsFilter>(); }
        void createPanelLayer();
        void runContentsFilterDisappearAnimation();
        void showFilter();
        bool onTouchBegan(engine::Touch& touch) override;
        const char* typeName() const override { return "ContentsFilter"; }

    protected:
        ~ContentsFilter() override = default;

    private:
        engine::RefPtr<engine::ui::Layout> panel_;
    };

    static BaseFrame* create();
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    void onCustomTransitionFadeInFinish() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void keyBackClicked() override;

    LowerMenu* getLowerMenu() const { return lowerMenu_.get(); }
    UpperMenu* getUpperMenu() const { return upperMenu_.get(); }
    UnitMenu* getUnitMenu() const { return unitMenu_.get(); }
    PartnerMenu* getPartnerMenu() const { return partnerMenu_.get(); }
    ContentsFilter* getContentsFilter() const { return contentsFilter_.get(); }
    ContentsManager* getContentsManager() const { return contentsManager_.get(); }
    FrameFilter* attachFrameFilter();
    void detachFrameFilter();
    FrameFilter* getFrameFilter() const { return frameFilter_.get(); }

    engine::Size getFrameContentSize() const;
    engine::Vec2 getFrameContentPosition() const;
    void setContentBuffer(contents::BaseContent* page);
    contents::BaseContent* getContentBuffer() const { return contentBuffer_.get(); }
    // Shows `page` at once, without loading or fading (the kept page's way back).
    void changeContent(contents::BaseContent* page);
    // The page that a request would open; null for one that opens nothing.
    contents::BaseContent* makePage(const contents::PageRequest& request, int32_t parentId);

    const char* typeName() const override { return "BaseFrame"; }

    BaseFrame() = default;

protected:
    ~BaseFrame() override;

private:
    void buildMenus();
    bool loadPlayerData();
    void listen(bool on);
    void setMenusShown(bool shown);
    // Makes the page of the request the next one, handing it the menus.
    void openPage(const contents::PageRequest& request, int32_t parentId);
    void onFooter(util::CCNotificationManager* notification);
    void onUnitMenu(util::CCNotificationManager* notification);
    void onPartnerMenu(util::CCNotificationManager* notification);
    void onBanner(util::CCNotificationManager* notification);
    void onKeptPage();
    void onByAction(int32_t id, util::CCNotificationManager* notification);
    void startBattle(engine::Ref* payload);
    void showBackground(const std::string& directory);

    engine::RefPtr<ContentsManager> contentsManager_;
    engine::RefPtr<contents::BaseContent> currentContent_;
    engine::RefPtr<contents::BaseContent> contentBuffer_;
    engine::RefPtr<ContentsFilter> contentsFilter_;
    engine::RefPtr<UpperMenu> upperMenu_;
    engine::RefPtr<LowerMenu> lowerMenu_;
    engine::RefPtr<UnitMenu> unitMenu_;
    engine::RefPtr<PartnerMenu> partnerMenu_;
    engine::RefPtr<engine::Node> background_;
    std::string backgroundDirectory_;
    engine::RefPtr<engine::Node> touchParticle_;
    engine::RefPtr<FrameFilter> frameFilter_;
    bool listening_ = false;
};

} // namespace reversi::scene::frame
