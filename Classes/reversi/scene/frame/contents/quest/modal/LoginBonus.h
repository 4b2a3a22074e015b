#pragma once
// The stamp card of a login campaign: one field per day with its reward, stamps on the days collected, a
// stamp falling on today's field, then a dialog naming today's reward. Closing that dialog closes the card,
// and the close callback runs once the card has gone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/MLoginBonusReward.h"
#include "lib/orm/VLoginBonus.h"
#include "reversi/scene/common/ModalBase.h"

namespace reversi::scene::frame::contents::quest::modal {

class LoginBonus : public common::ModalBase {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_login_bonus.json";
    static constexpr const char* REWARD_LAYOUT = "ui/SYS_UI/SYS_UI_login_bonus_reward.json";
    static constexpr const char* STAMP_DIRECTORY = "ui/login_bonus/Published-iOS/";
    static constexpr const char* STAMP_FILE = "1.ccbi";
    static constexpr const char* REWARD_TABLE = "m_login_bonus_reward";
    static constexpr const char* ICON_MONEY = "ui/SYS_UI/2015/icon_money_bag.png";
    static constexpr const char* ICON_JEWEL = "ui/SYS_UI/2015/icon_jewel.png";
    static constexpr const char* ICON_FRIEND_POINT = "ui/SYS_UI/2015/icon_friend_point.png";
    // The stamp falls a second after the card shows, the dialog opens a second after that.
    static constexpr float STAMP_DELAY = 1.0f;
    static constexpr float DIALOG_DELAY = 1.0f;

    // The kind of a day's reward (object_type_1).
    enum E_Reward_Kind : uint32_t { KIND_UNIT = 1, KIND_MONEY = 3, KIND_JEWEL = 4, KIND_FRIEND_POINT = 5 };

    static LoginBonus* create();
    bool init() override;

    // Builds and shows the card of `bonus`; false (nothing shown) for a campaign without days.
    bool show(const lib::orm::VLoginBonus* bonus);
    void setCloseCallback(engine::Callback<void()> callback) { closeCallback_ = std::move(callback); }
    void onEndCloseAnimation() override;

    // Today's field: the card wraps after `loginNumMax` days. `loginNumMax` is at least 1.
    static uint32_t TodayOf(uint32_t loginNum, uint32_t loginNumMax);
    // What today's reward reads inside the dialog, with its brackets.
    static std::string RewardText(const lib::orm::MLoginBonusReward* reward);
    // The icon of a money, jewel or friend-point reward; empty for other kinds.
    static std::string KindIcon(uint32_t kind);

    const std::optional<lib::orm::MLoginBonusReward>& getTodayReward() const { return todayReward_; }
    uint32_t getToday() const { return today_; }
    engine::ui::Widget* getCard() const { return card_.get(); }
    const char* typeName() const override { return "LoginBonus"; }

    using common::ModalBase::show;
    LoginBonus() = default;

protected:
    ~LoginBonus() override = default;

private:
    void selectMasterData();
    void fillCard();
    void setIcon(engine::ui::Widget* field, const lib::orm::MLoginBonusReward& reward);
    // The picture of today's reward in the dialog: the unit, or the kind's icon.
    std::string rewardImage() const;
    void dropStamp();
    void dispRewardDialog();

    engine::RefPtr<engine::ui::Widget> card_;
    lib::orm::VLoginBonus bonus_;
    std::optional<lib::orm::MLoginBonusReward> todayReward_;
    // Index d - 1 holds day d's reward, when the campaign has one.
    std::vector<std::optional<lib::orm::MLoginBonusReward>> dayRewards_;
    uint32_t today_ = 0;
    engine::Callback<void()> closeCallback_;
    engine::Vec2 stampPosition_{0, 0};
};

} // namespace reversi::scene::frame::contents::quest::modal
