// The draw confirmation: its text for each currency, a draw without a price, and the answer given by a tap.
#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::lottery::dialog::LotteryConfirm;

// Checks the confirmation on two levels: the static text functions are called with rows built by
// hand, then the live dialog is run on a stage. The two builders here serve both levels. The text
// cases pass their rows straight in, while the fixture stores the same kind of rows in
// GameDataManager, where the dialog looks its lottery up by the id given to show. That manager is
// a singleton, so SetUp fills its tables before a dialog exists and TearDown resets it.
lib::orm::VPlayerLottery lottery(uint32_t id, uint32_t currency, uint32_t price) {
    lib::orm::VPlayerLottery row;
    row.setMLotteryMainId(id);
    row.setDescription("Rare Draw");
    row.setCurrencyType(currency);
    row.setCurrencyNum(price);
    row.setNextCurrencyNum(price);
    return row;
}

lib::orm::VPlayerMain purse() {
    lib::orm::VPlayerMain player;
    player.setJewel(23);
    player.setGold(1500);
    player.setPartnerPoint(450);
    player.setUnitCapacity(20);
    return player;
}

TEST(LotteryConfirmText, ShowsThePriceTheHoldingAndHowManyTimesItPays) {
    // In the first three cases the purse sets the count and the remainder is dropped: 23 / 5 gives
    // 4, 1500 / 400 gives 3 and 450 / 200 gives 2, all below the 20 free slots.
    const struct {
        uint32_t currency;
        uint32_t price;
        uint32_t freeSlots;
        const char* text;
    } cases[] = {
        {4, 5, 20, "Rare Draw\r\n１回：ジュエル5個\r\n所持ジュエル：23個\r\n\r\nあと4回まわせます"},
        {3, 400, 20, "Rare Draw\r\n１回：マニー400マニー\r\n所持マニー：1500マニー\r\n\r\nあと3回まわせます"},
        {5, 200, 20, "Rare Draw\r\n１回：フレンドpt200\r\n所持フレンドpt：450\r\n\r\nあと2回まわせます"},
        // No price: the count is bound by ten and by the box, never divided by the price.
        {5, 0, 20, "Rare Draw\r\n１回：フレンドpt0\r\n所持フレンドpt：450\r\n\r\nあと10回まわせます"},
        {5, 0, 3, "Rare Draw\r\n１回：フレンドpt0\r\n所持フレンドpt：450\r\n\r\nあと3回まわせます"},
    };
    for (const auto& step : cases)
        EXPECT_EQ(LotteryConfirm::ContentText(lottery(1, step.currency, step.price), purse(), step.freeSlots),
                  step.text)
            << step.currency << " " << step.price;
    // A currency type with no case of its own gives an empty name and a holding of zero.
    EXPECT_EQ(LotteryConfirm::CurrencyName(7), "");
    EXPECT_EQ(LotteryConfirm::Holding(purse(), 7), 0u);
}

class LotteryConfirmTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // A skip here leaves the test body out, but TearDown still runs, so it must cope with
        // tables that were not filled.
        if (!hasAsset(LotteryConfirm::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
        lib::orm::GameDataManager::Rows lotteries;
        lotteries.push_back(std::make_unique<lib::orm::VPlayerLottery>(lottery(7, 4, 5)));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_lottery", std::move(lotteries));
        lib::orm::GameDataManager::Rows players;
        players.push_back(std::make_unique<lib::orm::VPlayerMain>(purse()));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    }
    void TearDown() override {
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // Half the content size is a point in the widget's own space, so it has to be converted before
    // tap can use it as a stage position.
    static engine::Vec2 centreOf(engine::ui::Widget* widget) {
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(LotteryConfirmTest, ShowsItsDrawAndTheDrawButtonAnswersOnce) {
    int draws = 0;
    // This reference keeps the dialog alive after it leaves the scene, so the second tap and the
    // final getParent check still have an object to ask.
    engine::RefPtr<LotteryConfirm> dialog(LotteryConfirm::create());
    dialog->show(7, 0);
    dialog->setOkCallback([&] { ++draws; });
    scene->addChild(dialog.get());
    seconds(0.5f);
    std::string shown;
    // The label is recognised by a fragment of the count line. With no match the string stays
    // empty and the comparison fails.
    for (engine::Node* node : testing_support::inDrawingOrder(dialog.get()))
        if (auto* label = dynamic_cast<engine::Label*>(node);
            label && label->getString().find("あと") != std::string::npos)
            shown = label->getString();
    EXPECT_EQ(shown, "Rare Draw\r\n１回：ジュエル5個\r\n所持ジュエル：23個\r\n\r\nあと4回まわせます");
    engine::ui::Widget* ok = findWidget(dialog->getPanel(), "ok");
    ASSERT_NE(ok, nullptr);
    tap(centreOf(ok));
    // The second tap follows with no time allowed between them, and the count must still be 1.
    tap(centreOf(ok));
    seconds(0.5f);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(LotteryConfirmTest, FindsTheLotteryByIdInTheRepliedTable) {
    // The fixture's table holds only id 7, so id 8 must give an empty optional.
    EXPECT_FALSE(LotteryConfirm::FindLottery(8).has_value());
    ASSERT_TRUE(LotteryConfirm::FindLottery(7).has_value());
    EXPECT_EQ(LotteryConfirm::FindLottery(7)->getCurrencyNum(), 5u);
}

} // namespace
} // namespace reversi::scene::testing
