/*
 * Creates an effect manager with each owner and destroys it with that owner.
 */
#include "reversi/battle/effect/AbstractOwner.h"

#include "reversi/battle/effect/Manage.h"

namespace reversi::battle::effect {

AbstractOwner::AbstractOwner(E_EffectOwnerType type)
    : effectOwnerType(type), effectManage(std::make_unique<Manage>(this)) {}

// Defined here because deleting the manager needs the complete Manage type.
AbstractOwner::~AbstractOwner() = default;

} // namespace reversi::battle::effect
