#include "reversi/battle/gimmick/data/GimmickSource.h"

#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/HitPointRecovery.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/SkillPointRecovery.h"
#include "reversi/battle/gimmick/data/TechnicPointRecovery.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"

#include <msgpack.hpp>

#include <algorithm>

namespace reversi::battle::gimmick::data {

GimmickSource::GimmickSource(master::Gimmick* record, AbstractPossessionOwner* possessor, E_State turnSide)
    : master(record), possessionOwner(possessor), side(turnSide), masterId(record ? record->getMGimmickMainId() : 0) {}

std::unique_ptr<GimmickSource> GimmickSource::Create(master::Gimmick* record, AbstractPossessionOwner* possessor,
                                                     E_State turnSide) {
    switch (record ? record->getGimmickType() : GimmickNone) {
    case GimmickHitPointRecovery: return std::make_unique<HitPointRecovery>(record, possessor, turnSide);
    case GimmickSkillPointRecovery: return std::make_unique<SkillPointRecovery>(record, possessor, turnSide);
    case GimmickObstacle: return std::make_unique<Obstacle>(record, possessor, turnSide);
    case GimmickTreasure: return std::make_unique<Treasure>(record, possessor, turnSide);
    case GimmickWarp: return std::make_unique<Warp>(record, possessor, turnSide);
    case GimmickDamageFloor: return std::make_unique<DamageFloor>(record, possessor, turnSide);
    case GimmickTechnicPointRecovery: return std::make_unique<TechnicPointRecovery>(record, possessor, turnSide);
    default: return std::make_unique<GimmickSource>(record, possessor, turnSide);
    }
}

bool GimmickSource::TurnProgress(const E_State& turnSide) {
    if (continuousTurn == kPermanent) return true;
    if (turnSide == side) ++elapsedTurns;
    return HasDied();
}

bool GimmickSource::HasDied() const {
    if (continuousTurn == kPermanent) return false;
    // Compared as unsigned, like the two counters' own widths: a lifetime below -1 never runs out.
    return elapsedTurns >= static_cast<uint32_t>(continuousTurn);
}

uint32_t GimmickSource::GetGimmickType() const { return master ? master->getGimmickType() : GimmickNone; }

void GimmickSource::AttachOwner(AbstractAttachOwner* owner, const E_Gimmick_Layer& layer) {
    attachOwner = owner;
    attachLayer = layer;
}

bool GimmickSource::HasMatchExecuteIdentifier(const E_Execute_Identifier& id) const {
    return std::find(executeIdentifiers.begin(), executeIdentifiers.end(), id) != executeIdentifiers.end();
}

void GimmickSource::msgpack_unpack(const msgpack::object& object) {
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    const msgpack::object_array& fields = object.via.array;
    const auto has = [&fields](uint32_t index) { return fields.size > index; };
    if (has(0)) masterId = fields.ptr[0].as<uint32_t>();
    if (has(1)) elapsedTurns = fields.ptr[1].as<uint32_t>();
    if (has(2)) attachLayer = static_cast<E_Gimmick_Layer>(fields.ptr[2].as<int32_t>());
    if (has(3)) continuousTurn = fields.ptr[3].as<int32_t>();
    if (has(4)) fields.ptr[4].convert(attachPoint);
    if (has(5)) attachType = static_cast<E_Gimmick_Attach_Type>(fields.ptr[5].as<int32_t>());
    if (has(6)) putDestroy = fields.ptr[6].as<bool>();
    if (has(7)) side = static_cast<E_State>(fields.ptr[7].as<int32_t>());
}

} // namespace reversi::battle::gimmick::data
