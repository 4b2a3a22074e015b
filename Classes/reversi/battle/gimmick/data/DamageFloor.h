#pragma once
// A floor of one element that hurts the units whose discs flip across it; a disc placed on it leaves it there.
#include "reversi/battle/gimmick/data/GimmickSource.h"

namespace reversi::battle::gimmick::data {

class DamageFloor : public GimmickSource {
public:
    static constexpr uint32_t kDefaultElement = 1;

    DamageFloor(master::Gimmick* record, AbstractPossessionOwner* possessor, E_State turnSide)
        : GimmickSource(record, possessor, turnSide) {
        AddExecuteIdentifier(E_Execute_Identifier::WhileFlip);
        SetAttributePutDestory(false);
    }

    void SetElement(uint32_t floorElement) { element = floorElement; }
    uint32_t GetElement() const { return element; }

private:
    uint32_t element = kDefaultElement;
};

} // namespace reversi::battle::gimmick::data
