/*
 * Fetches the player's missions once, on first entry, and shows them in two tabs filled from the
 * "v_player_mission" table. A button or a dialog leads to post(), which notes the kind and
 * category of the request before sending it, so that the retry and the follow-up in
 * responseCallback know what was asked. The list is rebuilt from the table after an answer and on
 * a change of tab. Each list item carries its table row index as its tag, which is how a touch
 * finds its mission again. Callbacks hold the page weakly, so one that fires after the page is
 * gone does nothing.
 */
#include "reversi/scene/frame/contents/mission/Mission.h"

#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MRewardMain.h"
#include "lib/orm/VPlayerMission.h"
#include "reversi/reward/data/RewardSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::mission {

namespace {

// The bitmap glyphs of the reward line: "u" a unit, "m" money, "k" jewels, "p" partner points.
struct RewardLook {
    const char* icon;
    std::string text;
};

// The icon is the name of a widget inside the item layout, not a picture file. 500 money gives
// "icon_S_money" with "500m"; 3 units give no icon with "u3t"; an unlisted kind gives neither icon
// nor text.
RewardLook rewardLook(const lib::orm::MRewardMain& reward) {
    const std::string amount = std::to_string(reward.getObjectNum());
    switch (reward.getObjectType()) {
    case Mission::REWARD_UNIT: return {nullptr, "u" + amount + "t"};
    case Mission::REWARD_MONEY: return {"icon_S_money", amount + "m"};
    case Mission::REWARD_JEWEL: return {"icon_S_jewel", amount + "k"};
    case Mission::REWARD_PARTNER_POINT: return {"icon_S_friend_point", amount + "p"};
    default: return {nullptr, ""};
    }
}

} // namespace

Mission* Mission::create() { return engine::makeAutoreleased<Mission>(); }

bool Mission::init() {
    if (!BaseContent::init()) return false;
    setFadeOutEnable(false);
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    addCCNotification(this, OWN_NOTIFICATION_ID, &Mission::onCCNotificationEvent);
    return true;
}

// Asks the server for nothing itself: the list request goes out from onEnter, after the page is
// built.
void Mission::postHttp() { finishPostHttp(true); }

void Mission::onEnter() {
    BaseContent::onEnter();
    // A node can enter the scene more than once; without this flag the page would be built and the
    // list requested again each time.
    if (entered_) return;
    entered_ = true;
    buildPage();
    // Sent also when the layout could not be loaded; loadMissionList then finds no list_ and
    // returns.
    post(LIST_CATEGORY, REQUEST_LIST, false);
}

void Mission::onExit() {
    removeCCNotification(this, OWN_NOTIFICATION_ID);
    BaseContent::onExit();
}

void Mission::buildPage() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    // Read before anything is resized, because the widgets below are adjusted by the difference
    // between this size and the display.
    const engine::Size layoutSize = root_->getContentSize();
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_mission");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_mission");
    if (list_) {
        list_->setItemsMargin(ITEM_MARGIN);
        sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
    }
    if (slider_) {
        // Hidden until loadMissionList has rows and can check whether a slider is needed.
        slider_->setVisible(false);
        positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
        if (list_) lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), false);
    }
    // The back button works from the start, also while the first list cannot be had.
    wireButton(root_.get(), "button_back", this, &Mission::onBack);
    // The lambda keeps only a weak pointer: a strong one, held by a widget the page itself owns,
    // would form a cycle that keeps both alive.
    wireButton(root_.get(), "button_received", [self = engine::WeakPtr<Mission>(this)] {
        if (Mission* alive = self.get()) alive->selectTab(TAB_RECEIVED);
    });
    if (engine::ui::Button* notReceived =
            wireButton(root_.get(), "button_not_received", [self = engine::WeakPtr<Mission>(this)] {
                if (Mission* alive = self.get()) alive->selectTab(TAB_NOT_RECEIVED);
            }))
        notReceived->setTouchEnabled(false);
    for (const char* name : {"image_title", "button_received", "button_not_received"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    addWidget(root_.get());
}

// Only the button leading to the other tab stays usable: choosing TAB_RECEIVED hides
// "button_received" and shows "button_not_received". Choosing the current tab returns early, so
// the list keeps its scroll position.
void Mission::selectTab(int32_t tab) {
    if (!root_ || tab == tab_) return;
    auto* shown =
        findWidget<engine::ui::Button>(root_.get(), tab == TAB_RECEIVED ? "button_not_received" : "button_received");
    auto* hidden =
        findWidget<engine::ui::Button>(root_.get(), tab == TAB_RECEIVED ? "button_received" : "button_not_received");
    if (hidden) {
        hidden->setVisible(false);
        hidden->setTouchEnabled(false);
    }
    if (shown) {
        shown->setVisible(true);
        shown->setTouchEnabled(true);
    }
    // Must be set before the reload, which filters the rows by tab_.
    tab_ = tab;
    loadMissionList();
}

// Runs after an answer and on each tab change, so it empties the list first; otherwise rows would
// appear twice. It sends no request and works on whatever the table holds now.
void Mission::loadMissionList() {
    if (!list_) return;
    list_->jumpToTop();
    list_->removeAllItems();
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_mission");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* mission = dynamic_cast<const lib::orm::VPlayerMission*>(rows[i]);
        // The tab values double as the received flag: 0 is not received, 1 is received. A mission
        // with received 1 therefore passes only while tab_ is TAB_RECEIVED. A row of another type
        // gives null from the cast and is skipped.
        if (!mission || static_cast<int32_t>(mission->getReceived()) != tab_) continue;
        // An expired timed mission that was never cleared is gone.
        if (!mission->getReceived() && !mission->getCleared() && mission->getLimitMinutes() != 0 &&
            mission->getRestSeconds() == 0)
            continue;
        // Only the first reward of the group is shown. A mission without one gets no item, which
        // lets createItem take the reward by reference.
        const auto group =
            reward::data::RewardSingleton::GetInstance()->GetRewardMainGroup(mission->getRewardGroupId());
        if (group.empty() || !group.front()) continue;
        // The tag is the index in the table, not the place in the list. If row 0 is filtered out,
        // the first visible item has tag 1, and missionRow(1) finds the right mission.
        if (engine::ui::Widget* item = createItem(*mission, *group.front(), static_cast<int>(i)))
            list_->pushBackCustomItem(item);
    }
    lib::extension::util::updateWidgetLabelFontForGame(list_.get(), false, false, false);
    lib::extension::util::insertOffsetContent(list_.get(), OFFSET_TOP, OFFSET_BOTTOM);
    list_->refreshView();
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
    setKeypadEnabled(true);
}

engine::ui::Widget* Mission::createItem(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward,
                                        int tag) {
    // Received is tested first, so a mission both cleared and received gets the received layout.
    const char* layout = mission.getReceived() ? RECEIVED_ITEM : mission.getCleared() ? CLEARED_ITEM : OPEN_ITEM;
    engine::ui::Widget* item = engine::ui::LayoutReader::createWidgetFromFile(layout);
    if (!item) return nullptr;
    // Compares pointers, not text, which works because layout was set from this same constant just
    // above.
    if (layout == OPEN_ITEM)
        if (engine::ui::Widget* multi = findWidget(item, "icon_right")) multi->setVisible(mission.getMultiStage() == 1);
    item->setTag(tag);
    item->setTouchEnabled(true);
    item->addTouchEventListener(
        [self = engine::WeakPtr<Mission>(this), tag](engine::Ref*, engine::ui::E_TouchEventType type) {
            // The listener is told of the other touch phases too; acting on the end alone opens
            // one dialog per tap.
            if (Mission* alive = self.get(); alive && type == TOUCH_ENDED) alive->onTouchMission(tag);
        });
    if (auto* name = findWidget<engine::ui::Text>(item, "label_mission")) name->setText(mission.getName());
    const RewardLook look = rewardLook(reward);
    // The icon to switch on depends on the reward's kind; a unit reward has none and shows only
    // its text.
    if (look.icon)
        if (engine::ui::Widget* icon = findWidget(item, look.icon)) icon->setVisible(true);
    if (auto* text = findWidget<engine::ui::TextBMFont>(item, "label_reword_text")) {
        text->setText(look.text);
        text->setVisible(true);
    }
    return item;
}

// The kind decides what follows the answer, the category what is asked. postClear, for example,
// sends "mission/clear" as REQUEST_LIST, so its answer only refreshes the list.
void Mission::post(const char* category, E_Request kind, bool withMission) {
    std::vector<RequestData> params;
    if (withMission) {
        params.push_back({"m_mission_main_id", std::to_string(openMissionId_)});
        // One touch serves one request: the id is used up here and set again by the next
        // onTouchMission.
        openMissionId_ = 0;
    }
    // Both are stored before sending, because responseCallback reads the kind and onErrorSelected
    // the category.
    pending_ = kind;
    pendingCategory_ = category;
    const auto handler = kind == REQUEST_LIST && std::string(category) == LIST_CATEGORY
                             ? &Mission::onHttpCallbackGetMissionList
                             : &Mission::onHttpCallbackGetMissionReward;
    sendRequest(category, params, handler);
}

void Mission::onHttpCallbackGetMissionList(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    responseHandling(response, Selector::weak(this, &Mission::onErrorSelected), true, false, true);
}

void Mission::onHttpCallbackGetMissionReward(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    responseHandling(response, Selector::weak(this, &Mission::onErrorSelected), true, false, true);
}

void Mission::onErrorSelected(engine::Node*, void*) {
    using lib::orm::GameDataManager;
    // The category alone identifies the request to repeat. If it was sent again, the waiting
    // dialog returns, since the answer handler had taken it down; any other result ends in the
    // error dialog.
    if (GameDataManager::GetInstance()->retryAsyncOrmData(pendingCategory_) == GameDataManager::E_Retry::Resent) {
        attachHttpConnectDialog(nullptr);
        return;
    }
    showErrorDialog("エラー", "データの読み込みに失敗しました。\nタイトルへ戻ります。");
}

void Mission::responseCallback(engine::Ref*) {
    // The follow-up runs before the kind is reset and only for a received reward. The list is then
    // rebuilt for the current tab in every case.
    if (pending_ == REQUEST_RECEIVE) afterReward();
    pending_ = REQUEST_NONE;
    loadMissionList();
}

void Mission::keyBackClicked() {
    // While something else is on top of the keypad stack, the key is left to it.
    if (isTopOfKeypadStack()) onBack();
}

void Mission::onBack() {
    auto* notification = util::CCNotificationManager::create();
    // The page does not close itself: it asks the frame's footer to select the quest item. The
    // number is wrapped in an object because the payload has to be a Ref.
    notification->setCCNotificationData(BaseFrame::ID_FOOTER, engine::Integer::create(QUEST_FOOTER_ITEM));
    postContentCCNotification(getPostTarget(), notification, true);
}

void Mission::onCCNotificationEvent(engine::Ref*) {
    // The page's own menu of entries lists nothing, so its reports ask for nothing.
}

} // namespace reversi::scene::frame::contents::mission
