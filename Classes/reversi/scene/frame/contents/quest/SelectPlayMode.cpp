/*
 * Runs the quest top as two layouts that replace each other: the main menu and, after a
 * multiplayer choice, the recruiting scope. A choice is first written into the parent Quest page,
 * then sent as a report that also takes this screen off its parent, so the order matters: after
 * the report the page can no longer be reached through quest(). Going back from the recruiting
 * scope builds the menu anew instead of keeping it hidden. Mailbox and mission taps report without
 * storing a choice, while announcements and waiting dialogs leave the screen standing.
 */
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/Maintenance.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/mission/Mission.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/ZodezerSchedule.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using reversi::battle::Manage;
using reversi::player::data::mission::Mission;
using reversi::player::data::tutorial::TutorialExperience;
using AreaStore = reversi::quest::data::area::local::ControllerSingleton;
constexpr const char* SE_TUTORIAL = "sound/se/combo_16";
// This is the largest 32-bit int, so no sibling can have a higher depth.
constexpr int TUTORIAL_DEPTH_TOP = 2147483647;
constexpr int TUTORIAL_DEPTH_FRAME = 8;

// The limit itself is still allowed: with a capacity of 100, owning 100 units passes and 101 is
// too many. Without a player record the answer is false and play is not held back.
bool tooManyUnits() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const size_t owned = player::data::unit::UnitSingleton::GetInstance()->GetSortedUserUnitList().size();
    return player && owned > player->getUnitCapacity();
}

} // namespace

SelectPlayMode::CCNotificationData* SelectPlayMode::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SelectPlayMode::SelectPlayMode() = default;
SelectPlayMode::~SelectPlayMode() = default;

SelectPlayMode* SelectPlayMode::create() { return engine::makeAutoreleased<SelectPlayMode>(); }

bool SelectPlayMode::init() { return AbstractBaseScene::init(); }

// Null when the parent is not a Quest, and also once report() has removed this screen, so callers
// test the result and must store their choice before reporting.
Quest* SelectPlayMode::quest() const { return dynamic_cast<Quest*>(getParent()); }

void SelectPlayMode::onEnter() {
    AbstractBaseScene::onEnter();
    setTouchEnabled(true);
    // A node can enter more than once. When either layout already stands, nothing is built a
    // second time and the login check is not repeated; touch has been switched on again by then.
    if (top_ || recruit_) return;
    showSelectPlayMode();
    // The frame is two levels up, above the quest page. It is held weakly, so it can turn null
    // later and users must test it.
    frame_ = dynamic_cast<BaseFrame*>(getParent() ? getParent()->getParent() : nullptr);
    login();
}

// Builds the whole menu from its layout file, both on first entering and on the way back from the
// recruiting scope. Everything the menu needs, from listeners to the mission countdown, is
// therefore set up here and not in onEnter.
void SelectPlayMode::showSelectPlayMode() {
    const float height = designScreenSize().height;
    const bool tall = height >= TALL_HEIGHT;
    top_ = engine::ui::LayoutReader::createWidgetFromFile(tall ? LAYOUT_TALL : LAYOUT);
    if (!top_) return;
    addWidget(top_.get());
    const engine::Size layoutSize = top_->getContentSize();
    // Only the ordinary layout has its timer moved. The label and play buttons further down are
    // moved for either layout when the screen is higher than it, so a 1136 layout on a 1200 screen
    // moves those but leaves the timer.
    if (!tall && height > layoutSize.height)
        if (engine::ui::Widget* timer = findWidget(top_.get(), "mission_timer"))
            positionUpDisplaySizeDiffFull(timer, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(top_.get(), false, false, false);
    // The maintenance state is read once and reused, so listeners, covers and icon animations
    // agree with each other.
    const bool multiplayerOpen = !lib::extension::util::isPartsMaintenance(MAINTENANCE_MULTIPLAYER);
    const bool mailboxOpen = !lib::extension::util::isPartsMaintenance(MAINTENANCE_MAILBOX);
    wireButtons(multiplayerOpen, mailboxOpen);
    if (height > layoutSize.height) {
        if (engine::ui::Widget* label = findWidget(top_.get(), "index_label"))
            positionUpDisplaySizeDiffFull(label, layoutSize);
        for (const char* name : {"button_play_solo", "button_multi_play_host", "button_multi_play_join"})
            if (engine::ui::Widget* button = findWidget(top_.get(), name))
                positionUpDisplaySizeDiffHalf(button, layoutSize);
    }
    createBanners();
    showBadges();
    createAnimation(top_.get(), "icon_solo", "solo.ccbi", {1.4f, 0});
    if (multiplayerOpen) {
        createAnimation(top_.get(), "icon_invite", "invite.ccbi", {0.6f, 0.1f});
        createAnimation(top_.get(), "icon_entry", "entry.ccbi", {0.6f, 0.1f});
    }
    const lib::orm::VPlayerMission* mission = Mission::GetBeginnerMission();
    const bool missionOpen = mission && Mission::IsInnerTimeLimit(mission);
    // Visibility is set in both cases, so the timer is hidden when there is no mission or its time
    // has run out, whatever the layout file shows.
    setBeginnerMissionVisible(missionOpen);
    if (missionOpen) {
        updateBeginnerMissionRemainingTime();
        scheduleBeginnerMissionRemainingTime();
    }
}

// A part under maintenance gets no listener at all, and its cover image is shown over the button.
// The covers are set in both cases, so an open part has its cover hidden.
void SelectPlayMode::wireButtons(bool multiplayerOpen, bool mailboxOpen) {
    wireButton(top_.get(), "button_play_solo", this, &SelectPlayMode::onSolo);
    if (multiplayerOpen) {
        wireButton(top_.get(), "button_multi_play_host", this, &SelectPlayMode::onHost);
        wireButton(top_.get(), "button_multi_play_join", this, &SelectPlayMode::onJoin);
    }
    for (const char* name : {"image_multi_play_host_disable", "image_multi_play_join_disable"})
        if (engine::ui::Widget* cover = findWidget(top_.get(), name)) cover->setVisible(!multiplayerOpen);
    if (mailboxOpen) wireButton(top_.get(), "button_mailbox", this, &SelectPlayMode::onMailbox);
    if (engine::ui::Widget* cover = findWidget(top_.get(), "image_mailbox_disable")) cover->setVisible(!mailboxOpen);
    wireButton(top_.get(), "button_news", this, &SelectPlayMode::onNews);
    wireButton(top_.get(), "button_vevurev", this, &SelectPlayMode::onZodezer);
    wireButton(top_.get(), "button_mission", this, &SelectPlayMode::onMission);
    wireButton(top_.get(), "button_arrow_left", this, &SelectPlayMode::onBannerLeft);
    wireButton(top_.get(), "button_arrow_right", this, &SelectPlayMode::onBannerRight);
}

// The way out of this screen. REPORT_KEY is the same for all reports and the id inside the manager
// tells them apart: a mailbox tap is posted under key 4 with id 8.
void SelectPlayMode::report(int32_t id, engine::Ref* payload) {
    // Removal from the parent may drop the last outside reference, and the post may lead to code
    // that does so earlier; this reference keeps the object valid until the method returns.
    engine::RefPtr<SelectPlayMode> alive(this);
    unscheduleBeginnerMissionRemainingTime();
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(id, payload);
    postCCNotification(getPostTarget(), REPORT_KEY, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

// `displayType` must be a value of Area::E_DisplayType, as it is cast back without a check.
void SelectPlayMode::reportAreaChoice(int32_t displayType) {
    auto* data = Area::CCNotificationData::create();
    data->displayType = static_cast<Area::E_DisplayType>(displayType);
    report(ID_CHOICE, data);
}

void SelectPlayMode::onSolo() {
    // Stored before the report, because the choice report carries only the display type and the
    // play mode is kept in the page.
    if (Quest* page = quest()) page->setQuestPlayMode(Manage::E_Quest_Play_Mode::Solo);
    if (top_) removeWidget(top_.get());
    top_ = nullptr;
    reportAreaChoice(static_cast<int32_t>(Area::E_DisplayType::Normal));
}

void SelectPlayMode::onMultiplayer(bool host) {
    // Checked before anything is changed, so a refused player is still on the intact menu, with
    // the old play mode, once the dialog is closed.
    if (tooManyUnits()) {
        auto* dialog = common::dialog::DialogOK::create();
        dialog->show(TOO_MANY_UNITS_TITLE, "OK", false);
        dialog->setContentText(TOO_MANY_UNITS_TEXT, 1);
        showDialog(dialog, this);
        return;
    }
    const Manage::E_Quest_Play_Mode mode =
        host ? Manage::E_Quest_Play_Mode::MultiHost : Manage::E_Quest_Play_Mode::MultiGuest;
    if (Quest* page = quest()) page->setQuestPlayMode(mode);
    // The countdown and the per-frame update are both stopped before the menu layout is removed,
    // so neither runs on while the recruiting scope stands.
    unscheduleBeginnerMissionRemainingTime();
    unscheduleUpdate();
    if (top_) removeWidget(top_.get());
    top_ = nullptr;
    showSelectMultiPlayType(static_cast<int32_t>(mode));
    // Opened only after the recruiting scope has been built, so the page lies over the new layout.
    if (TutorialExperience::IsFirstExperience(TUTORIAL_MULTIPLAYER))
        showTutorialPage(TUTORIAL_MULTIPLAYER, TUTORIAL_DEPTH_TOP);
}

// Shows page 1 of a tutorial on the frame, or on this screen when the frame is gone. The page is
// recorded as shown when it is closed, not when it opens.
void SelectPlayMode::showTutorialPage(unsigned bit, int depth) {
    auto* dialog = common::dialog::TutorialDialog::create();
    const bool shown = dialog->setContent(
        static_cast<int>(bit), 1, engine::Callback<void(engine::Node*, void*)>([bit](engine::Node*, void*) {
            TutorialExperience::SetTutorialDisped(TutorialExperience::GetTutorialDisped() | bit);
            playDecisionSound();
        }));
    if (!shown) return;
    engine::Node* parent = frame_ ? static_cast<engine::Node*>(frame_.get()) : this;
    parent->addChild(dialog, depth);
    lib::extension::sound::SoundSingleton::PlaySE(SE_TUTORIAL, false, true);
}

void SelectPlayMode::onHost() { onMultiplayer(true); }
void SelectPlayMode::onJoin() { onMultiplayer(false); }
void SelectPlayMode::onRecruitFriends() { onRecruit(true); }
void SelectPlayMode::onRecruitAll() { onRecruit(false); }

// The id says everything here; the data goes along with its default values.
void SelectPlayMode::onMailbox() { report(ID_MAILBOX, CCNotificationData::create()); }

void SelectPlayMode::onMission() { report(ID_MISSION, CCNotificationData::create()); }

void SelectPlayMode::onNews() { displayAnnounce(); }

// Has three ends: without an outcome the tap does nothing, an open schedule leads to the limited
// area list and ends this screen, and otherwise a dialog tells the waiting time while the menu
// stays.
void SelectPlayMode::onZodezer() {
    const std::optional<ZodezerSchedule::Outcome> outcome = ZodezerSchedule::EvaluateNow(this);
    if (!outcome) return;
    if (ZodezerSchedule::OpensAreaList(*outcome)) {
        reportAreaChoice(static_cast<int32_t>(Area::E_DisplayType::Limited));
        return;
    }
    auto* dialog = common::dialog::DialogOK::create();
    // The list is read right after this load, which must come first. If no area in it has the
    // wanted id, the name stays empty and the dialog is shown without a title.
    AreaStore::GetInstance()->Load(outcome->areaId);
    std::string areaName;
    for (const auto& area : AreaStore::GetInstance()->GetList())
        if (area->mAreaMain.getMAreaMainId() == outcome->areaId) areaName = area->mAreaMain.getName();
    dialog->show(areaName, "OK", false);
    dialog->setContentText(ZodezerSchedule::WaitingText(outcome->remaining), 1);
    showDialog(dialog, this);
    if (TutorialExperience::IsFirstExperience(TUTORIAL_ZODEZER))
        showTutorialPage(TUTORIAL_ZODEZER, TUTORIAL_DEPTH_FRAME);
}

// --- the recruiting scope ------------------------------------------------------------------------------

void SelectPlayMode::showSelectMultiPlayType(int32_t playMode) {
    // The caller has already removed the menu; if this layout cannot be created, the method ends
    // with neither layout standing.
    recruit_ = engine::ui::LayoutReader::createWidgetFromFile(RECRUIT_LAYOUT);
    if (!recruit_) return;
    addWidget(recruit_.get());
    lib::extension::util::updateWidgetLabelFontForGame(recruit_.get(), false, false, false);
    const engine::Size layoutSize = recruit_->getContentSize();
    for (const char* name : {"image_title", "button_recruit_type_friends", "button_recruit_type_all_whole_country"})
        if (engine::ui::Widget* widget = findWidget(recruit_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    // Host and guest share one layout and differ only in the two label texts: the host sends out a
    // call for players, the guest joins one.
    const bool host = playMode == static_cast<int32_t>(Manage::E_Quest_Play_Mode::MultiHost);
    if (auto* all = findWidget<engine::ui::Text>(recruit_.get(), "label_recruit_type_all_whole_country"))
        all->setText(host ? "全国のユーザに募集をかけます" : "全国のユーザの募集に参加します");
    if (auto* friends = findWidget<engine::ui::Text>(recruit_.get(), "label_recruit_type_friends"))
        friends->setText(host ? "フレンドに対して募集をかけます" : "フレンドの募集に参加します");
    // The menu's icon animations must go before this layout's own two are made.
    removeAnimations();
    createAnimation(recruit_.get(), "icon_all_japan", "japan.ccbi", {1.4f, 0});
    createAnimation(recruit_.get(), "icon_friend", "friend.ccbi", {1.4f, 0});
    wireButton(recruit_.get(), "button_recruit_type_friends", this, &SelectPlayMode::onRecruitFriends);
    wireButton(recruit_.get(), "button_recruit_type_all_whole_country", this, &SelectPlayMode::onRecruitAll);
    wireButton(recruit_.get(), "button_back", this, &SelectPlayMode::onRecruitBack);
    // The back key is needed here to return to the menu; onRecruitBack and report() switch it off
    // again.
    setKeypadEnabled(true);
}

// The second half of a multiplayer choice: onMultiplayer has already stored host or guest in the
// page, and the scope joins it there before the report is sent.
void SelectPlayMode::onRecruit(bool friends) {
    if (Quest* page = quest())
        page->setMultiPlayType(friends ? Manage::E_Multi_Type::Friends : Manage::E_Multi_Type::AllUsers);
    if (recruit_) removeWidget(recruit_.get());
    recruit_ = nullptr;
    reportAreaChoice(static_cast<int32_t>(Area::E_DisplayType::Normal));
}

// The play mode stored in the page is left as it was; the next solo, host or join choice
// overwrites it. The login check does not run again, since that belongs to onEnter.
void SelectPlayMode::onRecruitBack() {
    setKeypadEnabled(false);
    removeAnimations();
    if (recruit_) removeWidget(recruit_.get());
    recruit_ = nullptr;
    showSelectPlayMode();
}

// Handles the key only while this screen is on top of the keypad stack. The announcements come
// first and get the key through the web view; next comes the recruiting scope, which goes back
// just as its button does. On the plain menu the key has no effect.
void SelectPlayMode::keyBackClicked() {
    if (!isTopOfKeypadStack()) return;
    if (announcing_) {
        lib::extension::web::WebViewManager::GetInstance()->keyBackClicked();
        return;
    }
    if (recruit_) {
        playDecisionSound();
        onRecruitBack();
    }
}

} // namespace reversi::scene::frame::contents::quest
