/*
 * Writes an effect source as a flat array and reads it back, with E_Field giving the position of
 * each value for the reader. The granting unit is saved as its place in the battle, since a
 * pointer would mean nothing after a restart. A source that has been read still needs Reload
 * before it has a master record.
 */
#include "reversi/battle/effect/data/EffectRecord.h"

namespace reversi::battle::effect::data {

namespace {

// The element positions of an effect record: the effect's progress, then who granted it.
enum E_Field : uint32_t {
    // These positions are the saved layout and must follow the order of the pack calls; moving one
    // would make existing saves read wrongly.
    ElapsedTurns,
    OccurrenceState,
    TakeSkillType,
    EffectId,
    GrantPlayerId,
    GrantHierarchy,
    GrantNumberOfGroup,
    GrantSlotNumber,
    kFields
};

} // namespace

void PackEffectRecord(quest::data::saveform::Packer& packer, const EffectSource& source) {
    const AbstractOwner::GrantIdentity& grant = source.GetGrantIdentity();
    // The announced length must equal the number of pack calls that follow, now 8.
    packer.pack_array(kFields);
    packer.pack(static_cast<uint32_t>(source.GetElapsedTurns()));
    packer.pack(static_cast<int32_t>(source.GetOccurrenceState()));
    packer.pack(static_cast<int32_t>(source.GetTakeSkillType()));
    packer.pack(source.GetEffectId());
    packer.pack(grant.playerId);
    packer.pack(static_cast<uint32_t>(grant.hierarchy));
    packer.pack(static_cast<uint32_t>(grant.numberOfGroup));
    packer.pack(static_cast<uint32_t>(grant.slotNumber));
}

std::unique_ptr<EffectSource> ReadEffectRecord(const save::Record& record) {
    auto source = std::make_unique<EffectSource>();
    AbstractOwner::GrantIdentity grant;
    // A field the record lacks keeps its default, here and below, so a shorter record can still be
    // read.
    if (record.Has(GrantPlayerId)) grant.playerId = record.As<int32_t>(GrantPlayerId);
    // Undoes the unsigned cast made when packing, so -1 is stored as 4294967295 and comes back as
    // -1.
    if (record.Has(GrantHierarchy)) grant.hierarchy = static_cast<int32_t>(record.As<uint32_t>(GrantHierarchy));
    if (record.Has(GrantNumberOfGroup))
        grant.numberOfGroup = static_cast<int32_t>(record.As<uint32_t>(GrantNumberOfGroup));
    if (record.Has(GrantSlotNumber)) grant.slotNumber = static_cast<int32_t>(record.As<uint32_t>(GrantSlotNumber));
    const auto state = record.Has(OccurrenceState)
                           ? static_cast<EffectSource::E_State>(record.As<int32_t>(OccurrenceState))
                           : console::board::cell::Cell::Empty;
    const auto take = record.Has(TakeSkillType)
                          ? static_cast<EffectSource::E_Take_Type>(record.As<int32_t>(TakeSkillType))
                          : EffectSource::TakeNone;
    source->Restore(record.Has(ElapsedTurns) ? static_cast<int32_t>(record.As<uint32_t>(ElapsedTurns)) : 0, state, take,
                    record.Has(EffectId) ? record.As<uint32_t>(EffectId) : 0, grant);
    return source;
}

} // namespace reversi::battle::effect::data
