// What touching a mission opens: the receive dialog of a cleared mission, the share or review dialog of the
// missions cleared here, or a look at the reward; and what follows a received reward.
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/MRewardMain.h"
#include "lib/orm/VPlayerMission.h"
#include "platform/SNSManager.h"
#include "platform/ShowBrowser.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/reward/data/RewardSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/mission/Mission.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::mission {

namespace {

using common::dialog::DialogList;
using common::dialog::DialogOK;

// Looks up the row behind an item's tag. The table is read afresh at each touch, so an index
// beyond its present end, or a row of another type, gives null and the touch is ignored.
const lib::orm::VPlayerMission* missionRow(int index) {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_mission");
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    return dynamic_cast<const lib::orm::VPlayerMission*>(rows[static_cast<std::size_t>(index)]);
}

// A missing row gives an empty text instead of a null access.
std::string constText(int32_t row) {
    const lib::orm::MConstMain* constant =
        constant::ConstantSingleton::GetInstance()->GetMConstMainById(static_cast<unsigned>(row));
    return constant ? constant->getConstStrValue() : "";
}

// Spells out the reward for the dialog: 500 money gives "500マニー", 5 jewels give "ジュエルを5個". A unit
// that is not in the master data loses only its name, so 3 of them read "を3体".
std::string rewardText(const lib::orm::MRewardMain& reward) {
    const std::string amount = std::to_string(reward.getObjectNum());
    switch (reward.getObjectType()) {
    case Mission::REWARD_UNIT: {
        const auto* unit = unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(reward.getObjectId());
        return (unit ? unit->getName() : std::string()) + "を" + amount + "体";
    }
    case Mission::REWARD_MONEY: return amount + "マニー";
    case Mission::REWARD_JEWEL: return std::string("ジュエル") + "を" + amount + "個";
    case Mission::REWARD_PARTNER_POINT: return amount + "pt";
    default: return "";
    }
}

// A unit's picture is looked up by its id, the other kinds have a fixed file. An unlisted kind
// gives an empty path, which createRewardContent takes as a sign to load nothing.
std::string rewardIcon(const lib::orm::MRewardMain& reward) {
    switch (reward.getObjectType()) {
    case Mission::REWARD_UNIT:
        return unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            reward.getObjectId(), unit::MasterUnitSingleton::IMAGE_KIND_ELEMENT);
    case Mission::REWARD_MONEY: return "ui/SYS_UI/2015/icon_money_bag.png";
    case Mission::REWARD_JEWEL: return "ui/SYS_UI/2015/icon_jewel.png";
    case Mission::REWARD_PARTNER_POINT: return "ui/SYS_UI/2015/icon_friend_point.png";
    default: return "";
    }
}

} // namespace

// Returns null when the layout cannot be loaded; the dialogs are then shown without this content.
// The label joins the name, a line break and the reward, such as "500マニープレゼント！".
engine::ui::Widget* Mission::createRewardContent(const std::string& name, const lib::orm::MRewardMain& reward) {
    engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(REWARD_CONTENT);
    if (!content) return nullptr;
    if (auto* icon = findWidget<engine::ui::ImageView>(content, "image_icon")) {
        const std::string picture = rewardIcon(reward);
        // With no path the picture set in the layout stays.
        if (!picture.empty()) icon->loadTexture(picture);
        icon->setVisible(true);
    }
    if (auto* label = findWidget<engine::ui::Text>(content, "label_present"))
        label->setText(name + "\n" + rewardText(reward) + "プレゼント！");
    lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
    return content;
}

// Picks the dialog from the mission's type and state, then remembers what the later request and
// reward need. An open mission of type 8 offers the share and one of type 9 the review. Otherwise
// types 1 to 9 offer receiving if cleared but not received, and only a look if not. A cleared type
// 8 mission is thus received like a plain one.
void Mission::onTouchMission(int tag) {
    const lib::orm::VPlayerMission* mission = missionRow(tag);
    if (!mission) return;
    const auto group = reward::data::RewardSingleton::GetInstance()->GetRewardMainGroup(mission->getRewardGroupId());
    // Guards the dereference of the first reward below.
    if (group.empty() || !group.front()) return;
    const lib::orm::MRewardMain& reward = *group.front();
    const int32_t type = mission->getMissionType();
    // Once cleared, a share or review mission must not offer its action again, so it falls through
    // to the general branch.
    const bool open = !mission->getCleared() && !mission->getReceived();
    if (type == TYPE_TWEET && open) {
        showReceiveDialog(*mission, reward, "ツイートする", &Mission::sendTweet);
    } else if (type == TYPE_REVIEW && open) {
        showReceiveDialog(*mission, reward, "レビューする", &Mission::openReview);
    } else if (type >= TYPE_FIRST_PLAIN && type <= TYPE_REVIEW) {
        if (mission->getCleared() && !mission->getReceived())
            showReceiveDialog(*mission, reward, "受け取る", &Mission::postReceive);
        else
            showLookOnlyDialog(*mission, reward);
    } else {
        // An unknown type leaves the remembered id and jewel flag untouched and plays no sound.
        return;
    }
    // Each touched mission decides how its reward flies: only a jewel reward flies as jewels.
    jewelReward_ = reward.getObjectType() == REWARD_JEWEL;
    // The icon's place is kept in world coordinates, because the animation belongs to the header
    // and not to the list. A position is relative to its parent, so the parent does the
    // conversion. The item is found by tag, since filtered rows make list places and table indexes
    // differ.
    if (jewelReward_ && list_)
        for (const auto& item : list_->getItems())
            if (item->getTag() == tag)
                if (engine::ui::Widget* jewel = findWidget(item.get(), "icon_S_jewel"))
                    jewelPosition_ = jewel->getParent()->convertToWorldSpace(jewel->getPosition());
    // post() puts this id into the request when the player presses the dialog's button.
    openMissionId_ = mission->getMMissionMainId();
    playDecisionSound();
}

// One dialog serves sharing, reviewing and receiving; onOk is the member function that the button
// runs. The callback holds the page weakly, since the dialog may outlive it.
void Mission::showReceiveDialog(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward,
                                const std::string& button, void (Mission::*onOk)()) {
    auto* dialog = DialogOK::create();
    dialog->show(mission.getName(), button, true);
    if (engine::ui::Widget* content = createRewardContent(mission.getName(), reward)) dialog->setContent(content);
    dialog->setCallback([self = engine::WeakPtr<Mission>(this), onOk](engine::Node*, void*) {
        if (Mission* alive = self.get()) (alive->*onOk)();
    });
    showDialog(dialog, getDialogParent());
}

// No callback is set, so closing this dialog sends no request.
void Mission::showLookOnlyDialog(const lib::orm::VPlayerMission& mission, const lib::orm::MRewardMain& reward) {
    auto* dialog = DialogList::create();
    dialog->show(mission.getName(), true);
    if (engine::ui::Widget* content = createRewardContent(mission.getName(), reward)) dialog->swapContent(content);
    showDialog(dialog, getDialogParent());
}

void Mission::sendTweet() {
    // postClear is handed over as a callback and not called here, so the clear request waits for
    // the SNS manager to run it.
    platform::SNSManager::sendTwitter(constText(TWEET_TEXT_ROW),
                                      engine::Callback<void()>::weak(this, &Mission::postClear));
}

void Mission::openReview() {
    platform::ShowBrowser::openUrl(constText(REVIEW_ADDRESS_ROW));
    // Unlike the share, this has no callback: the clear request goes out as soon as openUrl
    // returns.
    postClear();
}

void Mission::postReceive() { post(RECEIVE_CATEGORY, REQUEST_RECEIVE, true); }

// Sent as REQUEST_LIST, because clearing only makes the reward available. The player receives it
// with another touch, and only that answer leads to afterReward.
void Mission::postClear() { post(CLEAR_CATEGORY, REQUEST_LIST, true); }

// Shows the gain in the header, if there is one, then reloads the unit cache, since a reward may
// be a unit. A jewel reward starts the flying jewels from the touched icon; other kinds refresh
// the header's figures directly.
void Mission::afterReward() {
    UpperMenu* header = UpperMenu::getInstance();
    if (jewelReward_) {
        // Cleared at once so that the animation plays only once per touched mission.
        jewelReward_ = false;
        if (header) header->createJewelGetParticleAnimation(jewelPosition_);
    } else if (header) {
        header->changeParameter(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    }
    // A unit cache left half-built would show a box that is not the player's.
    if (!player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager())
        showErrorDialog("エラー", "データの読み込みに失敗しました。\nタイトルへ戻ります。");
}

} // namespace reversi::scene::frame::contents::mission
