/*
 * Answers whether given parts of the service are under maintenance, from the bit field in the
 * stored service setting.
 */
#include "lib/extension/util/Maintenance.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"

namespace lib::extension::util {

bool isPartsMaintenance(int32_t mask) {
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    if (!setting) return true;
    // With a status of 6 (binary 110), mask 2 gives true, but mask 3 gives false because bit 0 is
    // not set.
    return (setting->getMaintenancePartsStatus() & mask) == mask;
}

} // namespace lib::extension::util
