/*
 * Keeps a possessor's gimmick list and the registry in step: a possessor being destroyed signs
 * off, and a gimmick being destroyed is struck from the list.
 */
#include "reversi/battle/gimmick/AbstractPossessionOwner.h"

#include "reversi/battle/gimmick/data/ControllerSingleton.h"

#include <algorithm>

namespace reversi::battle::gimmick {

AbstractPossessionOwner::~AbstractPossessionOwner() { data::ControllerSingleton::GetInstance()->ForgetPossessor(this); }

void AbstractPossessionOwner::ForgetGimmick(const GimmickSource* gimmick) {
    possessionGimmicks.erase(std::remove(possessionGimmicks.begin(), possessionGimmicks.end(), gimmick),
                             possessionGimmicks.end());
}

} // namespace reversi::battle::gimmick
