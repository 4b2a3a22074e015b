// The lottery top's rules, on the tables of a reply: which lottery each button draws (open ones only), what
// the purse must hold, how many partner draws one go runs and what the partner badge counts.
#include "reversi/scene/frame/contents/lottery/Top.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/extension/chrono/Chrono.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"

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

class TopTest : public ::testing::Test {
protected:
    void TearDown() override { lib::orm::GameDataManager::resetInstance(); }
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

TEST(TopBadge, CountsThePointsOverThePrice) {
    EXPECT_EQ(Top::PartnerBadgeCount(250, 20), 12u);
    EXPECT_EQ(Top::PartnerBadgeCount(1000, 5), 200u);
    EXPECT_EQ(Top::PartnerBadgeCount(150, 200), 0u);
    EXPECT_EQ(Top::PartnerBadgeCount(500, 0), 0u);
}

} // namespace
} // namespace reversi::scene::frame::contents::lottery
