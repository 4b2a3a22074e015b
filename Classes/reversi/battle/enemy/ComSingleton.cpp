/*
 * Creates the enemy thinking-settings cache on first request and hands out that same instance
 * afterwards.
 */
#include "reversi/battle/enemy/ComSingleton.h"

namespace reversi::battle::enemy {

std::unique_ptr<ComSingleton> ComSingleton::instance;

ComSingleton* ComSingleton::GetInstance() {
    if (!instance) instance.reset(new ComSingleton());
    return instance.get();
}

} // namespace reversi::battle::enemy
