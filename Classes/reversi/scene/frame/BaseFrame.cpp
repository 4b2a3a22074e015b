/*
 * Runs the main menu as a scene that stays while its content pages change. Entering builds the
 * menus, opens the quest page and loads the player's data, and only on success does the frame
 * start listening. From then on, pages and menus ask for something by numbered notification, which
 * is dispatched to a handler by id. New pages go through openPage(), which gives them the header
 * and footer and passes them to the contents manager. Fading out ends the listening before the
 * contents are cleared.
 */
#include "reversi/scene/frame/BaseFrame.h"

#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/util/CCNotificationManager.h"
#include "reversi/util/TouchParticle.h"

namespace reversi::scene::frame {

using contents::BaseContent;
using contents::E_Page;
using contents::PageRequest;

namespace {
constexpr int FRAME_TOUCH_PRIORITY = 0;
// The save set an interrupted battle lives in.
constexpr unsigned BATTLE_SAVE_SET = 1;
constexpr int CONTENTS_FILTER_PRIORITY = -1;
// Every id the frame listens to, in the order it starts listening.
constexpr int32_t LISTENED[] = {BaseFrame::ID_RELEASE,    BaseFrame::ID_FOOTER,    BaseFrame::ID_QUIET_3,
                                BaseFrame::ID_QUIET_4,    BaseFrame::ID_UNIT_MENU, BaseFrame::ID_PARTNER_MENU,
                                BaseFrame::ID_LOTTERY,    BaseFrame::ID_SHOP,      BaseFrame::ID_KEPT_PAGE,
                                BaseFrame::ID_PREFERENCE, BaseFrame::ID_MISSION,   BaseFrame::ID_BANNER};

bool menuTutorialDone() { return player::data::tutorial::TutorialExperience::IsCompletedMenuTutorial(); }

} // namespace

BaseFrame* BaseFrame::create() { return engine::makeAutoreleased<BaseFrame>(); }

engine::Scene* BaseFrame::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("BaseFrame");
    if (BaseFrame* frame = create()) scene->addChild(frame);
    return scene;
}

BaseFrame::~BaseFrame() = default;

// The battle save is loaded here because onEnter() asks the same controller for an interrupted
// battle to delete.
bool BaseFrame::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    battle::save::ControllerSingleton::GetInstance()->Load(BATTLE_SAVE_SET,
                                                           battle::save::ControllerSingleton::E_Type::Battle);
    lib::extension::sound::SoundSingleton::PlayBGM(MENU_MUSIC, true, true);
    return true;
}

void BaseFrame::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    // Entering the menu gives up an interrupted battle.
    if (battle::save::Battle* interrupted = battle::save::ControllerSingleton::GetInstance()->GetBattle())
        interrupted->Delete();
    touchParticle_ = util::TouchParticle::create();
    if (touchParticle_) addChild(touchParticle_, Z_ORDER_TOP);
    // Menus come before the first page, since openPage() hands the page its header and footer.
    buildMenus();
    setTouchPriority(FRAME_TOUCH_PRIORITY);
    // Must exist before openPage(), which drops the page when there is no manager.
    contentsManager_ = ContentsManager::create();
    contentsManager_->setParentScene(this);
    addChild(contentsManager_);
    // The menu starts on the quest page, which reports under the footer's id as its parent.
    PageRequest quest;
    quest.page = E_Page::QUEST;
    openPage(quest, ID_FOOTER);
    contentsManager_->scheduleUpdate();
    contentsFilter_ = ContentsFilter::create();
    contentsFilter_->createPanelLayer();
    contentsFilter_->setVisible(false);
    contentsFilter_->setTouchPriority(CONTENTS_FILTER_PRIORITY);
    addChild(contentsFilter_, Z_CONTENTS_FILTER);
    if (!loadPlayerData()) {
        // The count tells whether a dialog was really added; only then is the last child taken to
        // be it.
        const std::size_t before = getChildrenCount();
        showErrorDialog(LOAD_ERROR_TITLE, LOAD_ERROR_TEXT);
        // The base adds its dialog at depth 0, under the frame's pages and menus that would hide it.
        if (getChildrenCount() > before) reorderChild(getChildren().back().get(), Z_ORDER_TOP);
        // The dialog must be seen: the cover of the scene change lifts on this path too.
        SetCustomTransitionFadeProceed(true, false);
        // Leaves before listen() and the keypad are turned on, so menu notifications and the back
        // key stay without effect after a failed load.
        return;
    }
    // Comes after the menus, manager and player data are in place, as a notification may need them
    // at once.
    listen(true);
    SetCustomTransitionFadeProceed(true, false);
    setKeypadEnabled(true);
}

void BaseFrame::buildMenus() {
    unitMenu_ = UnitMenu::create();
    unitMenu_->prepare();
    unitMenu_->setTouchPriority(UnitMenu::TOUCH_PRIORITY);
    addChild(unitMenu_, Z_UNIT_MENU);
    partnerMenu_ = PartnerMenu::create();
    partnerMenu_->prepare();
    // Deliberately the unit menu's constant: both sub-menus share one touch priority.
    partnerMenu_->setTouchPriority(UnitMenu::TOUCH_PRIORITY);
    addChild(partnerMenu_, Z_PARTNER_MENU);
    lowerMenu_ = LowerMenu::create();
    lowerMenu_->setTouchPriority(LowerMenu::TOUCH_PRIORITY);
    addChild(lowerMenu_, Z_FOOTER);
    upperMenu_ = UpperMenu::getInstance();
    // The header is a shared instance, unlike the other menus, which are created anew. It may
    // still hang on an earlier parent, and a node can have only one, so it is detached before
    // being added here.
    upperMenu_->removeFromParent();
    upperMenu_->changeParameter(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    addChild(upperMenu_, Z_HEADER);
}

// The decks are loaded only after the units succeed; a failure of either makes the whole load
// fail.
bool BaseFrame::loadPlayerData() {
    if (!player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager()) return false;
    return player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager();
}

// Asking for the present state does nothing, so the ids are not registered twice, and a frame that
// never began listening removes nothing.
void BaseFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    for (int32_t id : LISTENED) {
        if (on)
            addCCNotification(this, id, &BaseFrame::onCCNotificationEvent);
        else
            removeCCNotification(this, id);
    }
}

void BaseFrame::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void BaseFrame::onCustomTransitionFadeOutFinish() {
    // First of all, so that no notification opens a page while the contents are being torn down.
    listen(false);
    background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
    cleanupContents(false);
    // The footer goes with the contents, not with the last holder of the frame: its clean-up purges the
    // frames that nothing shows, which must happen before the next scene loads its own.
    lowerMenu_ = nullptr;
}

void BaseFrame::onCustomTransitionFadeInFinish() { AbstractTransitionFadeScene::onCustomTransitionFadeInFinish(); }

void BaseFrame::keyBackClicked() {
    // The key counts only while this scene is on top of the keypad stack and the menu tutorial is
    // complete.
    if (!isTopOfKeypadStack() || !menuTutorialDone()) return;
    replaceScene(ScreenLinks::make(ScreenLinks::Get().title, "title"));
}

// Holds at most one filter: an earlier one is removed first. Returns null if none could be
// created.
FrameFilter* BaseFrame::attachFrameFilter() {
    detachFrameFilter();
    frameFilter_ = FrameFilter::create();
    if (frameFilter_) addChild(frameFilter_, Z_FRAME_FILTER);
    return frameFilter_.get();
}

void BaseFrame::detachFrameFilter() {
    if (frameFilter_) frameFilter_->removeFromParent();
    frameFilter_ = nullptr;
}

// The space between header and footer: a screen of 1136 with a footer of 100 and a header of 90
// leaves 946. A menu that is absent takes nothing off.
engine::Size BaseFrame::getFrameContentSize() const {
    engine::Size size = designScreenSize();
    if (lowerMenu_) size.height -= lowerMenu_->getLowerMenuSize().height;
    if (upperMenu_ && upperMenu_->getRootWidgetOfHeader())
        size.height -= upperMenu_->getRootWidgetOfHeader()->getContentSize().height;
    return size;
}

// The lower left corner of that space: y grows upwards, so it starts at the footer's height, or at
// 0 without a footer.
engine::Vec2 BaseFrame::getFrameContentPosition() const {
    return {0, lowerMenu_ ? lowerMenu_->getLowerMenuSize().height : 0};
}

// Keeps a page aside as a hidden child, to be shown again later. A null page is ignored and leaves
// the earlier buffer as it was.
void BaseFrame::setContentBuffer(BaseContent* page) {
    if (!page) return;
    page->setPostTarget(this);
    contentBuffer_ = page;
    page->setVisible(false);
    addChild(page, Z_PAGE, TAG_KEPT_PAGE);
}

BaseContent* BaseFrame::makePage(const PageRequest& request, int32_t parentId) {
    BaseContent* page = contents::PageMaker::Make(request);
    if (!page) return nullptr;
    // A parent id of 0 means none was given, and the page keeps the id it was made with.
    if (parentId != 0) page->setParentNotificationId(parentId);
    return page;
}

// A request that makes no page leaves the current one in place. The menus are handed over before
// setNextContent(), because that call starts the page's loading.
void BaseFrame::openPage(const PageRequest& request, int32_t parentId) {
    BaseContent* page = makePage(request, parentId);
    if (!page || !contentsManager_) return;
    page->setLowerMenu(lowerMenu_.get());
    page->setUpperMenu(upperMenu_.get());
    // The lottery's draw and result take the whole screen.
    const bool fillsScreen = request.page == E_Page::LOTTERY_ANIMATION || request.page == E_Page::LOTTERY_RESULT;
    contentsManager_->setNextContent(page, fillsScreen);
}

// Touch follows visibility, so a hidden menu cannot be pressed.
void BaseFrame::setMenusShown(bool shown) {
    // The casts give both menus their common base type, which the braced list needs.
    for (AbstractBaseScene* menu :
         {static_cast<AbstractBaseScene*>(lowerMenu_.get()), static_cast<AbstractBaseScene*>(upperMenu_.get())}) {
        if (!menu) continue;
        menu->setVisible(shown);
        menu->setTouchEnabled(shown);
    }
}

void BaseFrame::onCCNotificationEvent(engine::Ref* payload) {
    // A payload of another type is ignored before anything changes, menus included.
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    // Holds the frame until this method returns, even if a handler lets go of the last other
    // reference to it.
    engine::RefPtr<BaseFrame> keep(this);
    // A page such as the unit detail hides the menus; whatever comes next has them back.
    setMenusShown(true);
    switch (notification->getCCNotificationId()) {
    // Heard once only: the first such event ends the listening for this id.
    case ID_RELEASE: removeCCNotification(this, ID_RELEASE); break;
    case ID_FOOTER: onFooter(notification); break;
    case ID_UNIT_MENU: onUnitMenu(notification); break;
    case ID_PARTNER_MENU: onPartnerMenu(notification); break;
    case ID_KEPT_PAGE: onKeptPage(); break;
    case ID_LOTTERY:
    case ID_SHOP:
    case ID_PREFERENCE:
    // These four share one handler, which is told the id so that it can tell them apart.
    case ID_MISSION: onByAction(notification->getCCNotificationId(), notification); break;
    case ID_BANNER: onBanner(notification); break;
    // Ids 3 and 4 end here: their only effect is that the menus are shown again.
    default: break;
    }
}

} // namespace reversi::scene::frame
