/*
 * Runs a login campaign's stamp card as a timed sequence that `show` starts. `show` copies the
 * campaign row, works out today's field, collects the matching reward rows and fills the card,
 * then queues the falling stamp and after it the reward dialog. These later steps take no
 * arguments: they read today's number, reward and stamp position from members, so those must be
 * set first. The end of the closing animation hands control back to the owner through the close
 * callback.
 */
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"

#include <cassert>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

// The day's number follows, counted from 1: `base_day_1`, `base_day_2` and so on.
constexpr const char* DAY_FIELD = "base_day_";
constexpr uint32_t SEVERAL_UNITS = 2;

// Without a picture the view stays as the layout has it. It is made visible only after its texture
// has been set.
void showImage(engine::ui::Widget* field, const char* name, const std::string& image) {
    auto* view = findWidget<engine::ui::ImageView>(field, name);
    if (!view || image.empty()) return;
    view->loadTexture(image);
    view->setVisible(true);
}

} // namespace

LoginBonus* LoginBonus::create() { return engine::makeAutoreleased<LoginBonus>(); }

bool LoginBonus::init() { return ModalBase::init(); }

// The remainder alone would give 0 on the last day, so 0 becomes the last field. On a card of 10
// days, login 10 gives 10, login 11 gives 1 and login 20 gives 10 again. The assertion may be
// compiled out, so callers must rule out a maximum of 0 themselves, as `show` does.
uint32_t LoginBonus::TodayOf(uint32_t loginNum, uint32_t loginNumMax) {
    assert(loginNumMax >= 1);
    const uint32_t rest = loginNum % loginNumMax;
    return rest == 0 ? loginNumMax : rest;
}

// An empty result means "no icon" to the callers. Units take this way too, since their picture
// comes from the unit master data.
std::string LoginBonus::KindIcon(uint32_t kind) {
    switch (kind) {
    case KIND_MONEY: return ICON_MONEY;
    case KIND_JEWEL: return ICON_JEWEL;
    case KIND_FRIEND_POINT: return ICON_FRIEND_POINT;
    default: return {};
    }
}

// The brackets are written in every case: 500 of the money kind read 【500マニー】を獲得！, while a null
// reward or an unknown kind leaves them empty. A unit missing from the master data adds no name.
std::string LoginBonus::RewardText(const lib::orm::MLoginBonusReward* reward) {
    std::string text;
    if (reward) {
        const std::string amount = std::to_string(reward->getObjectNum1());
        switch (reward->getObjectType1()) {
        case KIND_UNIT: {
            const auto* unit = unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(reward->getObjectId1());
            if (unit) text = unit->getName();
            if (reward->getObjectNum1() >= SEVERAL_UNITS) text += "¥t" + amount + "体";
            break;
        }
        case KIND_MONEY: text = amount + "マニー"; break;
        case KIND_JEWEL: text = amount + "個"; break;
        case KIND_FRIEND_POINT: text = amount + "ポイント"; break;
        default: break;
        }
    }
    return "【" + text + "】を獲得！";
}

bool LoginBonus::show(const lib::orm::VLoginBonus* bonus) {
    // A campaign without days has no field for today.
    if (!bonus || bonus->getLoginNumMax() == 0) return false;
    // A copy, because the delayed steps still need the campaign after this call has returned.
    bonus_ = *bonus;
    ModalBase::show(true);
    card_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // A layout that fails to load does not stop the sequence; the reward dialog still opens.
    if (card_) {
        lib::extension::util::updateWidgetLabelFontForGame(card_.get(), false, false, false);
        const engine::Size screen = designScreenSize();
        card_->setAnchorPoint({0.5f, 0.5f});
        card_->setPosition({screen.width / 2, screen.height / 2});
        addWidget(card_.get());
    }
    setVisibleBackground(true);
    // The order counts: `selectMasterData` compares each row with `today_`, and `fillCard` reads
    // the rewards it collected.
    today_ = TodayOf(bonus_.getLoginNum(), bonus_.getLoginNumMax());
    selectMasterData();
    fillCard();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(STAMP_DELAY), engine::CallFunc::create(this, &LoginBonus::dropStamp),
        engine::DelayTime::create(DIALOG_DELAY), engine::CallFunc::create(this, &LoginBonus::dispRewardDialog)));
    return true;
}

void LoginBonus::selectMasterData() {
    // One empty entry per day, which also drops the rewards of an earlier call.
    dayRewards_.assign(bonus_.getLoginNumMax(), std::nullopt);
    todayReward_.reset();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(REWARD_TABLE)) {
        const auto* reward = dynamic_cast<const lib::orm::MLoginBonusReward*>(row);
        // The campaign and its version must both match, so rows of another version of the same
        // campaign are left out.
        if (!reward || reward->getCampaignId() != bonus_.getCampaignId() || reward->getVersion() != bonus_.getVersion())
            continue;
        const uint32_t day = reward->getLoginNum();
        // Days outside the card would index past the list; day 0 would even wrap around in `day -
        // 1`.
        if (day < 1 || day > bonus_.getLoginNumMax()) continue;
        // Rows are copied, so nothing here depends on the table later. If two rows name the same
        // day, the later one wins, for the card and for today's reward alike.
        dayRewards_[day - 1] = *reward;
        if (day == today_) todayReward_ = *reward;
    }
}

void LoginBonus::fillCard() {
    if (!card_) return;
    for (uint32_t day = 1; day <= bonus_.getLoginNumMax(); ++day) {
        engine::ui::Widget* field = findWidget(card_.get(), DAY_FIELD + std::to_string(day));
        // The layout may have fewer fields than the campaign has days; the surplus days are just
        // not drawn.
        if (!field) continue;
        if (const std::optional<lib::orm::MLoginBonusReward>& reward = dayRewards_[day - 1]) {
            if (reward->getObjectType1() == KIND_UNIT)
                showImage(field, "icon_unit",
                          unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
                              reward->getObjectId1(), unit::MasterUnitSingleton::IMAGE_KIND_ELEMENT));
            else
                setIcon(field, *reward);
        }
        // Only earlier days are stamped at once. Today's field keeps its stamp back for the
        // falling one, also when the day has no reward row.
        if (day < today_) {
            if (engine::ui::Widget* stamp = findWidget(field, "image_stamp")) stamp->setVisible(true);
        } else if (day == today_) {
            // Kept in world coordinates because the stamp will be a child of this modal and not of
            // the field; `dropStamp` converts it back.
            stampPosition_ = field->convertToWorldSpaceAR({0, 0});
        }
    }
}

void LoginBonus::setIcon(engine::ui::Widget* field, const lib::orm::MLoginBonusReward& reward) {
    const std::string icon = KindIcon(reward.getObjectType1());
    // An unknown kind leaves both the icon and the amount as the layout has them.
    if (icon.empty()) return;
    showImage(field, "icon_reward", icon);
    if (auto* value = findWidget<engine::ui::Text>(field, "label_reward_value")) {
        value->setText(std::to_string(reward.getObjectNum1()));
        value->setVisible(true);
    }
}

void LoginBonus::dropStamp() {
    engine::Node* stamp = lib::extension::util::readCCBI(STAMP_DIRECTORY, STAMP_FILE);
    // Without the animation the card simply goes on to the dialog.
    if (!stamp) return;
    stamp->setPosition(convertToNodeSpace(stampPosition_));
    addChild(stamp);
}

// Empty without a reward row or for an unknown kind; the dialog then hides its picture instead of
// loading one.
std::string LoginBonus::rewardImage() const {
    if (!todayReward_) return {};
    if (todayReward_->getObjectType1() == KIND_UNIT)
        return unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            todayReward_->getObjectId1(), unit::MasterUnitSingleton::IMAGE_KIND_ELEMENT);
    return KindIcon(todayReward_->getObjectType1());
}

void LoginBonus::dispRewardDialog() {
    engine::RefPtr<engine::ui::Widget> content = engine::ui::LayoutReader::createWidgetFromFile(REWARD_LAYOUT);
    if (content) {
        if (auto* icon = findWidget<engine::ui::ImageView>(content.get(), "icon_reward")) {
            const std::string image = rewardImage();
            icon->setVisible(!image.empty());
            if (!image.empty()) icon->loadTexture(image);
        }
        if (auto* text = findWidget<engine::ui::Text>(content.get(), "label_text"))
            text->setText(RewardText(todayReward_ ? &*todayReward_ : nullptr));
    }
    auto* dialog = common::dialog::DialogList::create();
    if (!dialog) return;
    dialog->show("ログイン" + std::to_string(today_) + "日目ボーナス", true);
    if (content) dialog->swapContent(content.get());
    lib::extension::util::updateWidgetLabelFontForGame(dialog, false, false, false);
    // Closing the dialog starts the closing of the card, which ends in `onEndCloseAnimation`.
    dialog->setCallback(engine::Callback<void()>::weak(this, &LoginBonus::close));
    addChild(dialog);
}

void LoginBonus::onEndCloseAnimation() {
    // The callback may drop the last outside reference to this card, and the base call still needs
    // the object.
    engine::RefPtr<LoginBonus> alive(this);
    // The callback is moved into a local before it runs, so it may set a new close callback
    // without destroying itself in the middle of its own call.
    if (engine::Callback<void()> callback = std::move(closeCallback_)) callback();
    ModalBase::onEndCloseAnimation();
}

} // namespace reversi::scene::frame::contents::quest::modal
