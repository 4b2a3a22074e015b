/*
 * Fills a table of level records from local data and looks them up by level, in one instance made
 * on first use; pointers from Get or GetInstance dangle after Destroy.
 */
#include "reversi/player/data/level/ControllerSingleton.h"

namespace reversi::player::data::level {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance_;

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance_) instance_.reset(new ControllerSingleton());
    return instance_.get();
}

void ControllerSingleton::Destroy() { instance_.reset(); }

bool ControllerSingleton::Load(unsigned firstId, unsigned lastId) {
    // The counter is wider than the ids, so a lastId at the top of the unsigned range still ends
    // the loop instead of wrapping to 0.
    for (unsigned long long id = firstId; id <= lastId; ++id) {
        auto record = std::make_unique<lib::orm::MPlayerLevel>();
        if (!record->changeDataFromLocalData(id)) return false;
        // Read before the move, which leaves record null.
        const unsigned level = record->getLevel();
        levels_[level] = std::move(record);
    }
    return !levels_.empty();
}

const lib::orm::MPlayerLevel* ControllerSingleton::Get(unsigned level) const {
    const auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : found->second.get();
}

} // namespace reversi::player::data::level
