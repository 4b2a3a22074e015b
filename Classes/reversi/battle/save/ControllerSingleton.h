#pragma once
// The one battle save set loaded at a time: the interrupted battle or the result awaiting the server.
#include <memory>
#include <string>

#include "lib/Noncopyable.h"
#include "reversi/battle/save/AbstractManage.h"
#include "reversi/player/data/deck/SaveCache.h"

namespace lib::orm {
class MServiceSetting;
}

namespace reversi::battle::save {

class Battle;
class Result;

// While it exists it is the save cache of the player data services, which sit below the battle.
class ControllerSingleton : public lib::Noncopyable, public ::reversi::player::data::deck::SaveCache {
public:
    enum class E_Type : unsigned { Battle = 1, Result = 2 };

    static ControllerSingleton* GetInstance();
    // Forgets the controller and its set (tests); the next GetInstance makes a new one.
    static void Destroy();
    virtual ~ControllerSingleton();

    // Replaces the loaded set with a new one of that kind and number, initialised under the server's
    // save-data version. False for another kind (nothing stays loaded) and without the service setting
    // (the set stays loaded with an empty list).
    bool Load(unsigned setNumber, const E_Type& kind);
    bool UnLoad();
    // The end of a battle: stores `resultSlot` (the result screen's input) as set `setNumber`'s result,
    // unless `storeResult` is false (the tutorial), and only then deletes its interrupted battle, so that
    // a crash in between never loses a finished battle. The result set stays loaded. False when the
    // result could not be stored whole or the battle's files stay on disk.
    bool StoreResultThenDropBattle(unsigned setNumber, const std::string& resultSlot, bool storeResult);
    bool ExistsSaveData() const { return current_ != nullptr; }

    // The loaded set, or null; users check its kind first.
    AbstractManage* GetCurrent() const { return current_.get(); }
    Battle* GetBattle() const;
    Result* GetResult() const;

    bool IsBattleLoaded() const override { return GetBattle() != nullptr; }
    bool IsComplete() const override { return current_ != nullptr && current_->HasInterruptionFileExist(); }
    bool SaveSlot(int slot, const std::string& bytes) override {
        return current_ != nullptr && current_->Save(slot, bytes);
    }
    bool LoadSlot(int slot, std::string& bytes) const override {
        return current_ != nullptr && current_->LoadBytes(slot, bytes);
    }

private:
    ControllerSingleton();
    static std::string basePath(unsigned setNumber, E_Type kind);
    static const lib::orm::MServiceSetting* serviceSetting();

    static std::unique_ptr<ControllerSingleton> instance_;
    std::unique_ptr<AbstractManage> current_;
};

} // namespace reversi::battle::save
