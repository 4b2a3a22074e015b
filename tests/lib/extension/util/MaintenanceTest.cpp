/*
 * Checks the mask test for parts under maintenance against a service state placed in the shared
 * GameDataManager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lib/extension/util/Maintenance.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"

namespace {

using lib::extension::util::isPartsMaintenance;
using lib::orm::GameDataManager;

void holdServiceState(int32_t partsStatus) {
    auto setting = std::make_unique<lib::orm::MServiceSetting>();
    setting->setMaintenancePartsStatus(partsStatus);
    GameDataManager::Rows rows;
    rows.push_back(std::move(setting));
    GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(rows));
}

TEST(Maintenance, APartIsDownWhenEveryBitOfItsMaskIsSetOrNoStateIsHeld) {
    GameDataManager::GetInstance()->ClearTempOrmData("m_service_setting");
    EXPECT_TRUE(isPartsMaintenance(0b100)) << "without a service state everything counts as down";
    holdServiceState(0b0110);
    // An empty mask has no bit that could be missing, so it counts as down.
    EXPECT_TRUE(isPartsMaintenance(0));
    EXPECT_TRUE(isPartsMaintenance(0b0100));
    EXPECT_TRUE(isPartsMaintenance(0b0110));
    // 0b0110 & 0b0101 leaves 0b0100, which differs from the mask.
    EXPECT_FALSE(isPartsMaintenance(0b0101)) << "one bit of the mask is up";
    // The manager outlives the test, so the row is taken out again.
    GameDataManager::GetInstance()->ClearTempOrmData("m_service_setting");
}

} // namespace
