/*
 * Builds gimmicks from their master records, counts their lifetimes and reads their saved state
 * back. Create picks the class, TurnProgress adds up the turns of the gimmick's own side, and
 * HasDied compares that sum with the lifetime. The object only points at its record, possessor and
 * square, and none of the three is part of the saved form.
 */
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

// Types without a case, such as GimmickBomb or GimmickOil, and a null record all end in the
// default; with a null record the gimmick has master id 0 and type GimmickNone.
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
    // Turns of the other side add nothing, yet still get the current answer. With a lifetime of 3,
    // the first two own turns answer false and the third answers true.
    if (turnSide == side) ++elapsedTurns;
    return HasDied();
}

// A lifetime of 0 counts as died before any turn has passed.
bool GimmickSource::HasDied() const {
    if (continuousTurn == kPermanent) return false;
    // Compared as unsigned, like the two counters' own widths: a lifetime below -1 never runs out.
    return elapsedTurns >= static_cast<uint32_t>(continuousTurn);
}

uint32_t GimmickSource::GetGimmickType() const { return master ? master->getGimmickType() : GimmickNone; }

// Notes the square and layer on the gimmick's side only; the square is not told. The registry
// later uses this pair to release a died gimmick.
void GimmickSource::AttachOwner(AbstractAttachOwner* owner, const E_Gimmick_Layer& layer) {
    attachOwner = owner;
    attachLayer = layer;
}

// Several occasions may match: a damage floor adds WhileFlip to the default BeforePut, while a
// warp replaces the default with BeforeFlip.
bool GimmickSource::HasMatchExecuteIdentifier(const E_Execute_Identifier& id) const {
    return std::find(executeIdentifiers.begin(), executeIdentifiers.end(), id) != executeIdentifiers.end();
}

namespace {

// The element positions of the form, in the order the writer packs them.
enum E_Field : uint32_t {
    // These positions, 0 to 7, must stay in step with msgpack_pack and kPackedFields. Moving one
    // would make stored arrays read into the wrong fields, and elements appended by derived forms
    // start at 8.
    MasterId,
    ElapsedTurns,
    AttachLayer,
    ContinuousTurn,
    AttachPoint,
    AttachType,
    PutDestroy,
    Side
};

} // namespace

// An array of three elements sets the id, elapsed turns and layer and leaves the other fields as
// they were; elements past the eighth are ignored. An element of the wrong type throws midway,
// with the earlier fields already overwritten. The master pointer does not follow a loaded id, so
// GetGimmickType still answers from the record given at construction.
void GimmickSource::msgpack_unpack(const msgpack::object& object) {
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    const msgpack::object_array& fields = object.via.array;
    const auto has = [&fields](uint32_t index) { return fields.size > index; };
    if (has(MasterId)) masterId = fields.ptr[MasterId].as<uint32_t>();
    if (has(ElapsedTurns)) elapsedTurns = fields.ptr[ElapsedTurns].as<uint32_t>();
    if (has(AttachLayer)) attachLayer = static_cast<E_Gimmick_Layer>(fields.ptr[AttachLayer].as<int32_t>());
    if (has(ContinuousTurn)) continuousTurn = fields.ptr[ContinuousTurn].as<int32_t>();
    if (has(AttachPoint)) fields.ptr[AttachPoint].convert(attachPoint);
    if (has(AttachType)) attachType = static_cast<E_Gimmick_Attach_Type>(fields.ptr[AttachType].as<int32_t>());
    if (has(PutDestroy)) putDestroy = fields.ptr[PutDestroy].as<bool>();
    if (has(Side)) side = static_cast<E_State>(fields.ptr[Side].as<int32_t>());
}

} // namespace reversi::battle::gimmick::data
