#include "reversi/battle/save/ControllerSingleton.h"

#include <string>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/Result.h"

namespace reversi::battle::save {

namespace {
constexpr const char* SAVE_ROOT = "cache/data/";
}

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance_;

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance_) instance_.reset(new ControllerSingleton());
    return instance_.get();
}

void ControllerSingleton::Destroy() { instance_.reset(); }

ControllerSingleton::~ControllerSingleton() = default;

bool ControllerSingleton::Load(unsigned setNumber, const E_Type& kind) {
    current_.reset();
    const std::string basePath =
        SAVE_ROOT + std::to_string(setNumber) + "/" + std::to_string(static_cast<unsigned>(kind)) + "/";
    switch (kind) {
    case E_Type::Battle: current_ = std::make_unique<Battle>(basePath); break;
    case E_Type::Result: current_ = std::make_unique<Result>(basePath); break;
    default: return false;
    }
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    if (setting == nullptr) return false;
    return current_->Init(std::to_string(setting->getBattleSavedataVersion()));
}

bool ControllerSingleton::UnLoad() {
    current_.reset();
    return true;
}

Battle* ControllerSingleton::GetBattle() const { return dynamic_cast<Battle*>(current_.get()); }

Result* ControllerSingleton::GetResult() const { return dynamic_cast<Result*>(current_.get()); }

} // namespace reversi::battle::save
