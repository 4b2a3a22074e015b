/*
 * Creates the stage enemy deck cache on first request and returns the same instance from then on.
 */
#include "reversi/battle/enemy/stage/DeckSingleton.h"

namespace reversi::battle::enemy::stage {

std::unique_ptr<DeckSingleton> DeckSingleton::instance;

DeckSingleton* DeckSingleton::GetInstance() {
    if (!instance) instance.reset(new DeckSingleton());
    return instance.get();
}

} // namespace reversi::battle::enemy::stage
