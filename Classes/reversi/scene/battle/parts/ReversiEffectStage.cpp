#include "reversi/scene/battle/parts/EffectStage.h"

namespace reversi::scene::battle::parts {

// TODO(seam): answers through the battle scene's board, dock, enemy and damage views once their classes stand.
std::shared_ptr<EffectStage> createReversiEffectStage(Reversi*) { return nullptr; }

} // namespace reversi::scene::battle::parts
