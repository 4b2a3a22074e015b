#include "reversi/battle/effect/data/EffectRecord.h"

namespace reversi::battle::effect::data {

void PackEffectRecord(quest::data::saveform::Packer& packer, const EffectSource& source) {
    const AbstractOwner::GrantIdentity& grant = source.GetGrantIdentity();
    packer.pack_array(8);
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
    if (record.Has(4)) grant.playerId = record.As<int32_t>(4);
    if (record.Has(5)) grant.hierarchy = static_cast<int32_t>(record.As<uint32_t>(5));
    if (record.Has(6)) grant.numberOfGroup = static_cast<int32_t>(record.As<uint32_t>(6));
    if (record.Has(7)) grant.slotNumber = static_cast<int32_t>(record.As<uint32_t>(7));
    source->Restore(
        record.Has(0) ? static_cast<int32_t>(record.As<uint32_t>(0)) : 0,
        record.Has(1) ? static_cast<EffectSource::E_State>(record.As<int32_t>(1)) : console::board::cell::Cell::Empty,
        record.Has(2) ? static_cast<EffectSource::E_Take_Type>(record.As<int32_t>(2)) : EffectSource::TakeNone,
        record.Has(3) ? record.As<uint32_t>(3) : 0, grant);
    return source;
}

} // namespace reversi::battle::effect::data
