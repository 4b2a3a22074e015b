#pragma once
// What the player's data services see of the interrupted battle's save set. The set belongs to the battle,
// which sits above them, so it makes itself known here while it exists.
#include <string>

namespace reversi::player::data::deck {

class SaveCache {
public:
    virtual ~SaveCache() = default;

    // The save set that is there, or null.
    static SaveCache* Get() { return current_; }
    static void Set(SaveCache* cache) { current_ = cache; }

    // Whether the loaded set is an interrupted battle's.
    virtual bool IsBattleLoaded() const = 0;
    // Whether every slot of the loaded set matches its digest.
    virtual bool IsComplete() const = 0;
    virtual bool SaveSlot(int slot, const std::string& bytes) = 0;
    // The slot's bytes while the player resumes and the file matches its digest; false otherwise.
    virtual bool LoadSlot(int slot, std::string& bytes) const = 0;

private:
    static inline SaveCache* current_ = nullptr;
};

} // namespace reversi::player::data::deck
