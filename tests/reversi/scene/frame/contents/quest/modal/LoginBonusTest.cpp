// The login bonus card: the day it wraps to, the stamps, the rewards of the campaign shown, the stamp and
// dialog in their time, and the close callback once the card has gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MUnitMain.h"
#include "reversi/DataFixture.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::quest::modal::LoginBonus;
using lib::orm::MLoginBonusReward;

// reward() takes this number by default and bonus() sets the same one, so a reward belongs to the
// card shown unless a test passes another campaign.
constexpr unsigned CAMPAIGN = 5;
constexpr unsigned VERSION = 1;
// The unit is written to the masters under this id, and the reward text test passes the same id,
// so the name in the brackets can be found.
constexpr unsigned UNIT_ID = 31;

std::unique_ptr<MLoginBonusReward> reward(unsigned day, unsigned kind, unsigned amount, unsigned campaign = CAMPAIGN,
                                          unsigned id = 0) {
    auto row = std::make_unique<MLoginBonusReward>();
    row->setCampaignId(campaign);
    row->setVersion(VERSION);
    row->setLoginNum(day);
    row->setObjectType1(kind);
    row->setObjectId1(id);
    row->setObjectNum1(amount);
    return row;
}

// loginNum may run past loginNumMax. A row of 10 logins on a card of 7 days stands for day 3 of
// the second round.
lib::orm::VLoginBonus bonus(unsigned loginNum, unsigned loginNumMax) {
    lib::orm::VLoginBonus row;
    row.setIsGetLoginBonus(true);
    row.setCampaignId(CAMPAIGN);
    row.setVersion(VERSION);
    row.setLoginNum(loginNum);
    row.setLoginNumMax(loginNumMax);
    return row;
}

// The fixture stores reward rows in the data manager and a unit in the local masters, then reads
// the card back by widget names. Tests that show a card go through the same order: fill the table,
// call show() with a login row, add the modal to the scene and step the time.
class LoginBonusTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // GTEST_SKIP returns from SetUp at once, so neither the writable path nor the unit is set
        // up. The test body is then not run, but TearDown still is.
        if (!hasAsset(LoginBonus::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
        // The writable path and the master row below use the same folder, so the unit written here
        // is the one looked up when a reward names it.
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        lib::orm::MUnitMain unit;
        unit.setMUnitMainId(UNIT_ID);
        unit.setName("Ashmane");
        reversi_test::writeMaster(folder_.path(), unit, UNIT_ID);
    }
    void TearDown() override {
        // Both are singletons and outlive the fixture, so the rewards and units of one test would
        // otherwise still be there in the next.
        lib::orm::GameDataManager::resetInstance();
        unit::MasterUnitSingleton::Destroy();
        SceneStage::TearDown();
    }
    // The rows are owned by unique_ptr, so they are moved twice: into this call and then one by
    // one into the table. The caller has none left afterwards.
    static void holdRewards(std::vector<std::unique_ptr<MLoginBonusReward>> rows) {
        lib::orm::GameDataManager::Rows table;
        for (auto& row : rows) table.push_back(std::move(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData(LoginBonus::REWARD_TABLE, std::move(table));
    }
    // A missing day field, a missing widget and a hidden widget all give false, so an expected
    // false does not tell these cases apart.
    static bool shows(engine::ui::Widget* card, int day, const char* name) {
        engine::ui::Widget* field = findWidget(card, "base_day_" + std::to_string(day));
        engine::ui::Widget* widget = field ? findWidget(field, name) : nullptr;
        return widget && widget->isVisible();
    }
    // Looks at the modal's direct children only and gives null while no dialog has been added,
    // which is how the test tells waiting from shown.
    static common::dialog::DialogList* dialogOf(LoginBonus* modal) {
        for (engine::Node* child : modal->getChildren())
            if (auto* dialog = dynamic_cast<common::dialog::DialogList*>(child)) return dialog;
        return nullptr;
    }
    static std::string textOf(engine::ui::Widget* root, const char* name) {
        auto* label = root ? findWidget<engine::ui::Text>(root, name) : nullptr;
        return label ? label->getStringValue() : "<none>";
    }

    testing_support::TempFolder folder_;
};

TEST_F(LoginBonusTest, TheCardWrapsAfterItsLastDay) {
    // The last day must stay 7. A plain remainder would make it 0, as 7 % 7 is 0, while login 8
    // has to start again at 1.
    EXPECT_EQ(LoginBonus::TodayOf(7, 7), 7u);
    EXPECT_EQ(LoginBonus::TodayOf(8, 7), 1u);
    EXPECT_EQ(LoginBonus::TodayOf(3, 7), 3u);
    EXPECT_EQ(LoginBonus::TodayOf(1, 1), 1u);
}

TEST_F(LoginBonusTest, EachKindOfRewardReadsInBrackets) {
    struct Case {
        unsigned kind;
        unsigned amount;
        const char* text;
    };
    // A single unit is named without a count and three of them with one. Kind 2 has no text of its
    // own and leaves the brackets empty, whatever its amount.
    const Case cases[] = {
        {LoginBonus::KIND_UNIT, 1, "【Ashmane】を獲得！"},
        {LoginBonus::KIND_UNIT, 3, "【Ashmane¥t3体】を獲得！"},
        {LoginBonus::KIND_MONEY, 5000, "【5000マニー】を獲得！"},
        {LoginBonus::KIND_JEWEL, 100, "【100個】を獲得！"},
        {LoginBonus::KIND_FRIEND_POINT, 20, "【20ポイント】を獲得！"},
        {2, 9, "【】を獲得！"},
    };
    // The temporary row lives until the end of the full expression, so the raw pointer from get()
    // is still valid while RewardText() reads it.
    for (const Case& c : cases)
        EXPECT_EQ(LoginBonus::RewardText(reward(1, c.kind, c.amount, CAMPAIGN, UNIT_ID).get()), c.text) << c.kind;
    EXPECT_EQ(LoginBonus::RewardText(nullptr), "【】を獲得！");
}

TEST_F(LoginBonusTest, StampsPastDaysThenNamesTodaysRewardAndCallsBackOnceClosed) {
    std::vector<std::unique_ptr<MLoginBonusReward>> rows;
    rows.push_back(reward(2, LoginBonus::KIND_MONEY, 5000));
    rows.push_back(reward(3, LoginBonus::KIND_JEWEL, 100));
    rows.push_back(reward(3, LoginBonus::KIND_MONEY, 1, CAMPAIGN + 1)); // another campaign's day 3
    rows.push_back(reward(9, LoginBonus::KIND_JEWEL, 7));               // past the card's last day
    holdRewards(std::move(rows));
    int closed = 0;
    LoginBonus* modal = LoginBonus::create();
    modal->setCloseCallback([&closed] { ++closed; });
    // 10 logins on a card of 7 days give 10 - 7 = 3, so days 1 and 2 are past and day 3 is today.
    const lib::orm::VLoginBonus row = bonus(10, 7);
    ASSERT_TRUE(modal->show(&row));
    // Keeps the modal alive after it leaves the scene, so its parent can still be read at the end.
    engine::RefPtr<LoginBonus> held(modal);
    scene->addChild(modal, common::ModalBase::Z_ORDER_MAX);
    frames(2);

    EXPECT_EQ(modal->getToday(), 3u);
    ASSERT_TRUE(modal->getTodayReward().has_value());
    // Two rows are for day 3. Finding the jewel here shows that the campaign was compared as well
    // as the day.
    EXPECT_EQ(modal->getTodayReward()->getObjectType1(), LoginBonus::KIND_JEWEL);
    engine::ui::Widget* card = modal->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shows(card, 1, "image_stamp"));
    EXPECT_TRUE(shows(card, 2, "image_stamp"));
    EXPECT_FALSE(shows(card, 3, "image_stamp"));
    EXPECT_TRUE(shows(card, 2, "icon_reward"));
    EXPECT_EQ(textOf(findWidget(card, "base_day_2"), "label_reward_value"), "5000");
    EXPECT_FALSE(shows(card, 4, "icon_reward")) << "a day without a reward shows none";
    EXPECT_FALSE(shows(card, 4, "label_reward_value"));

    // The steps add up from the moment the card is added: about 0.8 s here, then about 1.1 s,
    // which lies just past the stamp's one second.
    seconds(0.8f);
    EXPECT_EQ(testing_support::findByName(modal, "stamp"), nullptr) << "the stamp waits a second";
    seconds(0.3f);
    engine::Node* stamp = testing_support::findByName(modal, "stamp");
    ASSERT_NE(stamp, nullptr);
    const engine::Vec2 field = findWidget(card, "base_day_3")->convertToWorldSpaceAR({0, 0});
    // Both points are taken in world space, so they can be compared wherever each node sits in the
    // tree. One unit of difference is allowed for rounding.
    const engine::Vec2 fell = stamp->getParent()->convertToWorldSpace(stamp->getParent()->getAnchorPointInPoints());
    EXPECT_NEAR(fell.x, field.x, 1);
    EXPECT_NEAR(fell.y, field.y, 1);
    EXPECT_EQ(dialogOf(modal), nullptr) << "the dialog waits another second";

    // Brings the total to about 2.1 s, past the second wait.
    seconds(1.0f);
    common::dialog::DialogList* dialog = dialogOf(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->getPanel(), "label_dialog_title"), "ログイン3日目ボーナス");
    EXPECT_EQ(textOf(dialog->getContent(), "label_text"), "【100個】を獲得！");

    pressBack();
    frames(2);
    EXPECT_EQ(closed, 0) << "the card is still closing";
    seconds(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(held->getParent(), nullptr);
}

// With loginNumMax at 0 there is no day to wrap to. show() has to say so by its result and build
// no card, and the test then adds nothing to the scene.
TEST_F(LoginBonusTest, ACampaignWithoutDaysIsNotShown) {
    LoginBonus* modal = LoginBonus::create();
    engine::RefPtr<LoginBonus> held(modal);
    const lib::orm::VLoginBonus row = bonus(3, 0);
    EXPECT_FALSE(modal->show(&row));
    EXPECT_EQ(modal->getCard(), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
