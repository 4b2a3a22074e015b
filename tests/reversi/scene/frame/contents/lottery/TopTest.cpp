// The lottery top's rules, on the tables of a reply: which lottery each button draws (open ones only), what
// the purse must hold, how many partner draws one go runs and what the partner badge counts.
#include "reversi/scene/frame/contents/lottery/Top.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/extension/chrono/Chrono.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/scene/SceneStage.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::lottery {
namespace {

constexpr uint32_t JEWEL = 4;
constexpr uint32_t GOLD = 3;
constexpr uint32_t PARTNER = 5;

struct Draw {
    uint32_t id;
    uint32_t currency;
    uint32_t quantity;
    uint32_t price;
    uint32_t nextPrice;
    bool open = true;
};

void hold(const std::vector<Draw>& draws) {
    const long long now = lib::extension::chrono::GetCurrentTime();
    lib::orm::GameDataManager::Rows rows;
    for (const Draw& draw : draws) {
        auto row = std::make_unique<lib::orm::VPlayerLottery>();
        row->setMLotteryMainId(draw.id);
        row->setCurrencyType(draw.currency);
        row->setQuantity(draw.quantity);
        row->setCurrencyNum(draw.price);
        row->setNextCurrencyNum(draw.nextPrice);
        row->setOpenedAt(draw.open ? now - 60 : now + 3600);
        row->setClosedAt(now + 7200);
        rows.push_back(std::move(row));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_lottery", std::move(rows));
}
void holdPlayer(uint32_t jewels, uint32_t gold, uint32_t points, uint32_t capacity, size_t owned) {
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setJewel(jewels);
    player->setGold(gold);
    player->setPartnerPoint(points);
    player->setUnitCapacity(capacity);
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    lib::orm::GameDataManager::Rows units;
    for (size_t i = 0; i < owned; ++i) units.push_back(std::make_unique<lib::orm::VPlayerUnit>());
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
}

class TopTest : public ::testing::Test {
protected:
    void TearDown() override { lib::orm::GameDataManager::resetInstance(); }
    Top* loaded() {
        top_ = Top::create();
        top_->loadLotteries();
        return top_.get();
    }
    engine::RefPtr<Top> top_;
};

TEST_F(TopTest, EachButtonTakesTheFirstOpenLotteryOfItsKind) {
    hold({{1, JEWEL, 1, 5, 5, false}, {2, JEWEL, 1, 5, 5}, {3, PARTNER, 1, 200, 200}, {4, JEWEL, 1, 5, 5}});
    Top* top = loaded();
    EXPECT_EQ(top->findLotteryId(Top::E_Kind::RareSingle), 2u) << "a closed draw is passed over";
    EXPECT_EQ(top->findLotteryId(Top::E_Kind::Partner), 3u);
    EXPECT_EQ(top->findLotteryId(Top::E_Kind::PartnerSingle), 3u);
    // With none of a kind, no id at all: not the last one walked, which would spend jewels on a partner tap.
    EXPECT_FALSE(top->findLotteryId(Top::E_Kind::RareEleven));
}

TEST_F(TopTest, ThePurseIsCheckedAgainstTheNextPriceAndTheBoxMustHaveRoom) {
    hold({{1, JEWEL, 1, 5, 6}, {2, GOLD, 1, 400, 400}, {3, PARTNER, 1, 200, 300}, {4, 9, 1, 0, 0}});
    const struct {
        uint32_t jewels, gold, points, id;
        bool payable;
    } cases[] = {
        {5, 0, 0, 1, false}, // enough for the price shown, not for the next one
        {6, 0, 0, 1, true},    {0, 399, 0, 2, false},      {0, 400, 0, 2, true},
        {0, 0, 200, 3, true}, // partner points are held against the price itself
        {0, 0, 199, 3, false}, {99, 9999, 9999, 4, false}, {99, 9999, 9999, 42, false},
    };
    for (const auto& step : cases) {
        holdPlayer(step.jewels, step.gold, step.points, 20, 0);
        EXPECT_EQ(loaded()->checkLottery(step.id), step.payable) << step.id << " " << step.jewels << " " << step.gold;
    }
    holdPlayer(0, 0, 0, 20, 19);
    EXPECT_TRUE(loaded()->checkUnit());
    holdPlayer(0, 0, 0, 20, 20);
    EXPECT_FALSE(loaded()->checkUnit()) << "a full box";
}

TEST_F(TopTest, APartnerGoIsBoundByTenTheBoxAndThePoints) {
    const struct {
        uint32_t price, points, capacity;
        size_t owned;
        uint32_t count;
    } cases[] = {
        {100, 500, 20, 17, 3}, {100, 5000, 50, 0, 10},
        {200, 450, 50, 0, 2},  {0, 0, 50, 45, 5}, // a free draw is bound by the box and ten, never divided by its price
        {0, 0, 50, 0, 10},     {100, 500, 20, 20, 0},
    };
    for (const auto& step : cases) {
        hold({{7, PARTNER, 1, step.price, step.price}});
        holdPlayer(0, 0, step.points, step.capacity, step.owned);
        Top* top = loaded();
        EXPECT_EQ(top->partnerDrawCount(*top->findLottery(7)), step.count) << step.price << " " << step.points;
    }
}

// The top panel as built from a list reply, on a stage: the maintenance bits close the rare draws and the
// partner draw each on their own, a kind with no open lottery has its button greyed, and the badge shows
// the partner draws the points pay for.
class TopPanelTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Top::TOP_PANEL_LAYOUT)) GTEST_SKIP() << "no assets built";
    }
    void TearDown() override {
        top = nullptr;
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // The page built from the tables held, as a list reply builds it (the page's own request has no session).
    engine::ui::Widget* build(int partsMaintenance) {
        lib::orm::GameDataManager::Rows settings;
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setMaintenancePartsStatus(partsMaintenance);
        settings.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));
        top = Top::create();
        scene->addChild(top.get());
        frames(1);
        top->responseCallback(nullptr);
        frames(2);
        return top->getTopPanel();
    }
    engine::ui::Widget* widget(const char* name) const {
        return dynamic_cast<engine::ui::Widget*>(testing_support::findByName(top->getTopPanel(), name));
    }
    engine::RefPtr<Top> top;
};

TEST_F(TopPanelTest, MaintenanceClosesTheRareAndThePartnerDrawsEachOnTheirOwn) {
    const struct {
        int bits;
        bool rare, partner;
    } cases[] = {{0, true, true},
                 {Top::MAINTENANCE_RARE, false, true},
                 {Top::MAINTENANCE_PARTNER, true, false},
                 {Top::MAINTENANCE_RARE | Top::MAINTENANCE_PARTNER, false, false}};
    for (const auto& step : cases) {
        hold({{1, JEWEL, 1, 5, 5}, {2, JEWEL, 11, 50, 50}, {3, PARTNER, 1, 200, 200}});
        holdPlayer(60, 0, 250, 50, 5);
        ASSERT_NE(build(step.bits), nullptr) << step.bits;
        EXPECT_EQ(widget("button_rare_lottery")->isTouchEnabled(), step.rare) << step.bits;
        EXPECT_EQ(widget("button_full_lottery")->isTouchEnabled(), step.rare) << step.bits;
        EXPECT_EQ(widget("image_rare_lottery_disable")->isVisible(), !step.rare) << step.bits;
        EXPECT_EQ(widget("button_friend_lottery")->isTouchEnabled(), step.partner) << step.bits;
        EXPECT_EQ(widget("badge")->isVisible(), step.partner) << step.bits;
        scene->removeAllChildren();
    }
}

TEST_F(TopPanelTest, AKindWithoutAnOpenLotteryIsGreyedAndTheBadgeCountsDraws) {
    const struct {
        uint32_t points, price;
        const char* shown;
        float width;
    } cases[] = {{250, 20, "12", 43}, {1000, 5, "99", 43}, {450, 100, "4", 34}};
    for (const auto& step : cases) {
        hold({{1, JEWEL, 1, 5, 5}, {2, JEWEL, 11, 50, 50, false}, {3, PARTNER, 1, step.price, step.price}});
        holdPlayer(60, 0, step.points, 50, 5);
        ASSERT_NE(build(0), nullptr);
        EXPECT_FALSE(widget("button_full_lottery")->isTouchEnabled()) << "the eleven draw is not open";
        EXPECT_FALSE(widget("button_full_lottery")->isBright());
        EXPECT_EQ(widget("button_rare_lottery")->getTag(), 1);
        EXPECT_NE(testing_support::findByText(widget("badge"), step.shown), nullptr) << step.shown;
        EXPECT_EQ(widget("badge")->getContentSize().width, step.width) << step.shown;
        scene->removeAllChildren();
    }
}

TEST(TopBadge, CountsThePointsOverThePrice) {
    EXPECT_EQ(Top::PartnerBadgeCount(250, 20), 12u);
    EXPECT_EQ(Top::PartnerBadgeCount(1000, 5), 200u);
    EXPECT_EQ(Top::PartnerBadgeCount(150, 200), 0u);
    EXPECT_EQ(Top::PartnerBadgeCount(500, 0), 0u);
}

} // namespace
} // namespace reversi::scene::frame::contents::lottery
