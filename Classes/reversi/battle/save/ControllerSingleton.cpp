/*
 * Owns the currently loaded save set and picks its class and directory from the kind and set
 * number. Load replaces the set and initialises it; the slot calls of the cache interface then go
 * to that set. At the end of a battle the result becomes the loaded set, while the battle's files
 * are deleted through a separate, temporary object.
 */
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

// Set 3 with kind Result gives "cache/data/3/2/". The closing slash is needed because file names
// are appended directly.
std::string ControllerSingleton::basePath(unsigned setNumber, E_Type kind) {
    return SAVE_ROOT + std::to_string(setNumber) + "/" + std::to_string(static_cast<unsigned>(kind)) + "/";
}

const lib::orm::MServiceSetting* ControllerSingleton::serviceSetting() {
    return lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
}

bool ControllerSingleton::Load(unsigned setNumber, const E_Type& kind) {
    // Destroying the old set waits for its deferred save, so the new set does not read a directory
    // that is still being written.
    current_.reset();
    switch (kind) {
    case E_Type::Battle: current_ = std::make_unique<Battle>(basePath(setNumber, kind)); break;
    case E_Type::Result: current_ = std::make_unique<Result>(basePath(setNumber, kind)); break;
    default: return false;
    }
    const lib::orm::MServiceSetting* setting = serviceSetting();
    if (setting == nullptr) return false;
    return current_->Init(std::to_string(setting->getBattleSavedataVersion()));
}

bool ControllerSingleton::StoreResultThenDropBattle(unsigned setNumber, const std::string& resultSlot,
                                                    bool storeResult) {
    bool stored = true;
    if (storeResult) {
        // Each step runs only if the one before succeeded, and the list goes last because it must
        // carry the digest of the slot just saved.
        stored = Load(setNumber, E_Type::Result) && current_->Save(Result::StageFinishData, resultSlot) &&
                 current_->SaveGeneralInformation();
    }
    const lib::orm::MServiceSetting* setting = serviceSetting();
    // A local set, so that current_ keeps the result. Init has to come before Delete, which walks
    // the registered slots and would find none in a fresh object.
    Battle battle(basePath(setNumber, E_Type::Battle));
    const bool dropped =
        setting != nullptr && battle.Init(std::to_string(setting->getBattleSavedataVersion())) && battle.Delete();
    return stored && dropped;
}

bool ControllerSingleton::UnLoad() {
    current_.reset();
    return true;
}

// Gives null both when nothing is loaded and when the loaded set is of the other kind;
// IsBattleLoaded relies on this.
Battle* ControllerSingleton::GetBattle() const { return dynamic_cast<Battle*>(current_.get()); }

Result* ControllerSingleton::GetResult() const { return dynamic_cast<Result*>(current_.get()); }

} // namespace reversi::battle::save
