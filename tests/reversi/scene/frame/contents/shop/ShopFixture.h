#pragma once
// What the shop's tests share: the limits of the server's constants, a player record, and pressing and
// finding by the text shown.
#include <memory>
#include <string>

#include "lib/extension/chrono/Chrono.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerPurchase.h"
#include "reversi/DataFixture.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::shop::fixtures {

struct Constants : reversi_test::DataFixture {
    void TestBody() override {}
    void open() { DataFixture::SetUp(); }
    void close() { DataFixture::TearDown(); }
    void storeLimit(int id, int yen) const {
        lib::orm::MConstMain row;
        row.setMConstMainId(id);
        row.setConstIntValue(yen);
        storeMaster(row, id);
    }
};

inline void holdPlayer(uint32_t life, uint32_t lifeMax, uint32_t jewels) {
    lib::orm::GameDataManager::Rows players;
    auto row = std::make_unique<lib::orm::VPlayerMain>();
    row->setLifePoint(life);
    row->setLifePointMax(lifeMax);
    row->setJewel(jewels);
    // Counted from no contact at all, the next point is three minutes away: nothing is regained meanwhile.
    row->setLifePointRemainRecoverSecond(
        static_cast<unsigned>(lib::extension::chrono::GetCurrentTime() + LifeRecovery::RECOVERY_SECONDS));
    players.push_back(std::move(row));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    // The header shows what the last answer said, as the frame has it do.
    UpperMenu::getInstance()->changeLifePoint(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
}

inline void holdPaid(uint32_t yen) {
    lib::orm::GameDataManager::Rows rows;
    auto row = std::make_unique<lib::orm::VPlayerPurchase>();
    row->setMonthlyPaidCoin(yen);
    rows.push_back(std::move(row));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_purchase", std::move(rows));
}

class ShopStage : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_ok_cancel.json")) GTEST_SKIP() << "no assets built";
        constants.open();
    }
    void TearDown() override {
        UpperMenu::Destroy();
        constant::ConstantSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        constants.close();
        SceneStage::TearDown();
    }
    // Taps the widget that shows `label`.
    void press(const char* label) {
        engine::Node* text = testing_support::findByText(scene, label);
        ASSERT_NE(text, nullptr) << label << testing_support::describeTree(scene.get());
        tap(text->getParent()->convertToWorldSpace(text->getPosition()));
        seconds(1);
    }
    bool shows(const std::string& text) const { return testing_support::findByText(scene, text) != nullptr; }

    Constants constants;
};

} // namespace reversi::scene::frame::contents::shop::fixtures
