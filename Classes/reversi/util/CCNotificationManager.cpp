/*
 * Stores an event id with a counted object reference and builds listening keys from an address and
 * an id.
 */
#include "reversi/util/CCNotificationManager.h"

#include <sstream>

namespace reversi::util {

CCNotificationManager* CCNotificationManager::create() { return engine::makeAutoreleased<CCNotificationManager>(); }

bool CCNotificationManager::init() {
    id_ = 0;
    object_ = nullptr;
    return true;
}

void CCNotificationManager::setCCNotificationData(int32_t id, engine::Ref* object) {
    id_ = id;
    object_ = object;
}

void CCNotificationManager::createCCNotificationKey(const void* target, int32_t id, std::string& key) {
    std::ostringstream text;
    // Poster and listener must pass the same address, or their keys differ.
    text << target << '_' << id;
    key = text.str();
}

std::string CCNotificationManager::createCCNotificationKey(const void* target, int32_t id) {
    std::string key;
    // Shares the other overload's format, so both give equal keys.
    createCCNotificationKey(target, id, key);
    return key;
}

} // namespace reversi::util
