/*
 * Reads and writes the start-up flags in the engine's preference store, where an absent flag reads
 * as false.
 */
#include "reversi/UserDefault.h"

#include "engine/files/UserDefault.h"

namespace reversi {

bool UserDefault::IsInitialized() {
    return engine::UserDefault::getInstance().getBoolForKey(KEY_PLAYER_INITIALIZE, false);
}

bool UserDefault::IsTutorialCompleted() {
    return engine::UserDefault::getInstance().getBoolForKey(KEY_TUTORIAL_COMPLETE, false);
}

// Both entries are set before the single flush, so one write covers identifier and flag.
void UserDefault::setTutorialCompleted(const std::string& uiid) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setStringForKey(KEY_UIID, uiid);
    store.setBoolForKey(KEY_TUTORIAL_COMPLETE, true);
    store.flush();
}

} // namespace reversi
