#pragma once
// The combos a participant gathers in one turn. Their number, raised by its combo-count effects, sets the combo
// magnification and how many whole attacks the turn makes.
#include "lib/Noncopyable.h"
#include "reversi/battle/player/combo/data/ComboSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::player::combo {

class Manage : public lib::Noncopyable {
public:
    using ComboSource = data::ComboSource;
    using E_Combo_Type = data::E_Combo_Type;

    explicit Manage(Object* participant) : owner(participant) {}

    Object* GetOwner() const { return owner; }

    void Add(std::unique_ptr<ComboSource> source);
    // Appends `count` new sources of that type.
    void SimpleAdd(E_Combo_Type type, uint32_t count);
    // Null when out of range.
    ComboSource* Get(uint32_t index) const;
    std::vector<ComboSource*> GetList() const;
    void Reset() { sources.clear(); }

    // The number of sources (of one type), raised by the owner's combo-count effects:
    // trunc((n + fixed) x relative) in single precision.
    uint32_t GetCount() const;
    uint32_t GetCount(E_Combo_Type type) const;

private:
    uint32_t Boost(uint32_t rawCount) const;

    Object* owner; // not owned: the participant owns this manager
    std::vector<std::unique_ptr<ComboSource>> sources;
};

} // namespace reversi::battle::player::combo
