// Draws the box-full dialog and the draw confirmation on an off-screen surface at both design heights, to be looked at:
// in MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/OffscreenLook.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/frame/contents/lottery/dialog/FriendLottery.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryBelow.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::lottery::dialog {
namespace {

// Draws one dialog per test, alone in a scene with no frame around it. A test picks its dialog by
// enum value, fills the GameDataManager tables if the dialog shows a draw, and calls shoot, which
// passes a DialogOnly delegate to the screenshot base class. The delegate builds the dialog only
// once the application has launched, so the tables have to be filled before shoot is called.
enum class E_Dialog { UnitArrange, Confirm, Shortage, Partner, PartnerOnce };

class DialogOnly : public engine::ApplicationDelegate {
public:
    explicit DialogOnly(E_Dialog which) : which_(which) {}
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        if (which_ == E_Dialog::UnitArrange) {
            UnitArrange* dialog = UnitArrange::create();
            dialog->show();
            scene->addChild(dialog);
        } else if (which_ == E_Dialog::Confirm) {
            LotteryConfirm* dialog = LotteryConfirm::create();
            // Id 1 is the row that holdDraw stores; the two have to change together.
            dialog->show(1, 0);
            scene->addChild(dialog);
        } else if (which_ == E_Dialog::Shortage) {
            LotteryBelow* dialog = LotteryBelow::create();
            dialog->show(1);
            scene->addChild(dialog);
        } else {
            FriendLottery* dialog = FriendLottery::create();
            // The count is given, not worked out from the purse, so it has to agree with the
            // prices in the tests: 450 points at 150 pay for 3 draws, and at 400 for 1 with 50
            // left over.
            const uint32_t count = which_ == E_Dialog::Partner ? 3 : 1;
            dialog->setView("ガチャ確認", "まわす", std::to_string(count) + "回まわす", count);
            dialog->setContent(1);
            scene->addChild(dialog);
        }
        engine::Director::instance().runWithScene(scene);
        return true;
    }

private:
    E_Dialog which_;
};

class LotteryDialogsLookTest : public look::ScreenLook {
protected:
    // The box-full dialog's layout is the one passed to prepare for every test here, whichever
    // dialog the test draws.
    void SetUp() override { prepare(UnitArrange::CONTENT_LAYOUT); }
    void shoot(E_Dialog which, const std::string& what) {
        // Each shot gets a delegate of its own, and its ownership passes to shootGame.
        shootGame(std::make_unique<DialogOnly>(which), "lottery", what);
    }
};

// This dialog is shown without a lottery id, so no rows are set up for it.
TEST_P(LotteryDialogsLookTest, TheBoxFullDialog) { shoot(E_Dialog::UnitArrange, "unit-arrange"); }

// A lottery of `currency` at `price` and a player holding 23 jewels and 450 partner points.
void holdDraw(uint32_t currency, uint32_t price, const char* description) {
    lib::orm::VPlayerLottery lottery;
    lottery.setMLotteryMainId(1);
    lottery.setDescription(description);
    lottery.setCurrencyType(currency);
    lottery.setCurrencyNum(price);
    lib::orm::GameDataManager::Rows lotteries;
    lotteries.push_back(std::make_unique<lib::orm::VPlayerLottery>(lottery));
    // Each table is given a single row, and the vector is moved in, so it must not be used
    // afterwards.
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_lottery", std::move(lotteries));
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setJewel(23);
    player->setPartnerPoint(450);
    player->setUnitCapacity(20);
    lib::orm::GameDataManager::Rows players;
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
}

TEST_P(LotteryDialogsLookTest, TheDrawConfirmation) {
    // At 5 jewels a draw, the 23 held are enough for 4.
    holdDraw(4, 5, "Guild recruits, rare and above more often!");
    shoot(E_Dialog::Confirm, "confirm");
}

TEST_P(LotteryDialogsLookTest, TheJewelShortage) {
    // The price of 50 is above the 23 jewels held, which leaves the player 27 short.
    holdDraw(4, 50, "Eleven guild recruits at once.");
    shoot(E_Dialog::Shortage, "shortage");
}

TEST_P(LotteryDialogsLookTest, ThePartnerDraw) {
    holdDraw(5, 150, "Recruits met through your partners.");
    shoot(E_Dialog::Partner, "partner");
}

TEST_P(LotteryDialogsLookTest, ThePartnerDrawOfOne) {
    holdDraw(5, 400, "Recruits met through your partners.");
    shoot(E_Dialog::PartnerOnce, "partner-once");
}

// Each of the five tests runs once per height, so the suite makes ten runs. The values are floats,
// as the fixture's parameter is a screen height.
INSTANTIATE_TEST_SUITE_P(Heights, LotteryDialogsLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::lottery::dialog
