/*
 * Holds what the gimmick actions share: setup, the amount, the immunity check and the loss of hit
 * points. Init must succeed before the other steps, which use the gimmick and the result without
 * checking them. An action works out its amount, may cap it or cancel it through an immunity, and
 * passes the rest to Hurt.
 */
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::gimmick::action {

namespace {

constexpr float kPerMille = 1000.0F;

} // namespace

bool AbstractAction::ResultAction::HasAntiInvokation(const Point& square) const {
    return antiInvocations.contains(static_cast<std::string>(square));
}

bool AbstractAction::Init(GimmickSource* source, Object* practice, Object* target, Unit* immuneUnit) {
    gimmick = source;
    practicePlayer = practice;
    targetPlayer = target;
    unit = immuneUnit;
    if (!gimmick || !practicePlayer || !targetPlayer) return false;
    // Made after the checks, so a fresh action that fails them has no result.
    result = CreateResult();
    result->gimmick = gimmick;
    result->point = gimmick->GetAttachPoint();
    return true;
}

uint32_t AbstractAction::AmountOf(int64_t relativeBase) const {
    const auto* master = gimmick->GetMaster();
    return AmountOf(relativeBase, master ? master->getValueReferenceType() : 0);
}

uint32_t AbstractAction::AmountOf(int64_t relativeBase, uint32_t referenceType) const {
    const auto* master = gimmick->GetMaster();
    // A gimmick without a master has value 0. For a relative value of 150 and a base of 2000 the
    // amount is 2000 / 1000 x 150 = 300, with any fraction dropped.
    const uint32_t value = master ? master->getGimmickValue() : 0;
    switch (referenceType) {
    case ValueFixed: return value;
    case ValueRelative:
        // Single precision, as every peer computes it.
        return static_cast<uint32_t>(static_cast<float>(relativeBase) / kPerMille * static_cast<float>(value));
    default: return 0;
    }
}

void AbstractAction::WriteAntiInvocation(uint32_t effectType) {
    // The key is the same square text that HasAntiInvokation looks up; repeated calls add to the
    // list.
    result->antiInvocations[static_cast<std::string>(result->point)].push_back(effectType);
}

bool AbstractAction::Blocks(uint32_t immunity) {
    // Without a unit nothing is blocked.
    if (!unit || !unit->GetEffectManage()->HasEffectConfirm(immunity)) return false;
    WriteAntiInvocation(immunity);
    return true;
}

uint32_t AbstractAction::SparingAmount(const Object& player, uint32_t amount, bool atLeastEqual) {
    const int64_t hp = player.GetHp(false);
    // With 100 hit points an amount of 120 becomes 99; an amount of exactly 100 becomes 99 only
    // with atLeastEqual.
    const bool capped = atLeastEqual ? hp <= amount : hp < amount;
    // A player already at 0 takes nothing rather than a wrapped-around amount.
    return capped ? static_cast<uint32_t>(std::max<int64_t>(hp - 1, 0)) : amount;
}

void AbstractAction::Hurt(Object& player, uint32_t amount) {
    // The clamp keeps the cast from turning a large amount negative.
    if (player.SubHp(static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)), false)) player.DefeatPlayer(&player);
}

} // namespace reversi::battle::compute::gimmick::action
