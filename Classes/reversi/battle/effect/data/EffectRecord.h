#pragma once
// One effect in the interrupted battle (array 8): elapsed turns, occurrence side, take type, effect master id,
// then who granted it (player id, hierarchy, index in the group, slot number). Participants, units and
// squares save their effects alike.
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/save/PackedRecord.h"

#include <memory>

namespace reversi::battle::effect::data {

void PackEffectRecord(quest::data::saveform::Packer& packer, const EffectSource& source);
// A new source holding what the record kept, before `Reload` finds its master and granting unit.
std::unique_ptr<EffectSource> ReadEffectRecord(const save::Record& record);

} // namespace reversi::battle::effect::data
