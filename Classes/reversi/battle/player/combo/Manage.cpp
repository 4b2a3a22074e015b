/*
 * Owns the combo sources in the order they were added and counts them, in total or by type. Both
 * counts pass through one boost that asks the owner's effects, so they are worked out anew at each
 * call.
 */
#include "reversi/battle/player/combo/Manage.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::player::combo {

// Null is dropped here, so the loops below can use each source unchecked.
void Manage::Add(std::unique_ptr<ComboSource> source) {
    if (source) sources.push_back(std::move(source));
}

void Manage::SimpleAdd(E_Combo_Type type, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) sources.push_back(std::make_unique<ComboSource>(type));
}

Manage::ComboSource* Manage::Get(uint32_t index) const {
    return index < sources.size() ? sources[index].get() : nullptr;
}

std::vector<Manage::ComboSource*> Manage::GetList() const {
    std::vector<ComboSource*> list;
    list.reserve(sources.size());
    for (const auto& source : sources) list.push_back(source.get());
    return list;
}

uint32_t Manage::GetCount() const { return Boost(static_cast<uint32_t>(sources.size())); }

// The boost applies to each type's count by itself, so these need not sum to the total: with a
// fixed bonus of 1, 2 plain and 3 flips give 3 and 4, but 6 in total.
uint32_t Manage::GetCount(E_Combo_Type type) const {
    const auto matching = std::count_if(sources.begin(), sources.end(),
                                        [type](const auto& source) { return source->GetComboType() == type; });
    return Boost(static_cast<uint32_t>(matching));
}

uint32_t Manage::Boost(uint32_t rawCount) const {
    if (!owner) return rawCount;
    effect::Manage* effects = owner->GetEffectManage();
    // A combo-count effect may itself hang on the combo count: while it is asked, it reads the raw number.
    const effect::Manage::RawComboCountScope raw(*effects, rawCount);
    const effect::Manage::SourceList ups =
        effects->GetListByEffectType(effect::Manage::EffectData::ComboCountUp, false);
    const int64_t fixed =
        effect::Manage::CalculationValueReference(ups, effect::Manage::EffectData::ValueFixed).GetFixedValue();
    const float relative =
        effect::Manage::CalculationValueReference(ups, effect::Manage::EffectData::ValueRelative).GetRelativelyValue();
    // With fixed 1 and relative 1.5, 4 sources give 7.5, cut to 7.
    const float boosted = static_cast<float>(static_cast<int64_t>(rawCount) + fixed) * relative;
    return static_cast<uint32_t>(static_cast<int64_t>(boosted));
}

} // namespace reversi::battle::player::combo
