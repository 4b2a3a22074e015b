#pragma once
// One square of the battle board: a rules square that also knows the unit standing on its disc, holds the
// effects laid on it (barriers) and the gimmicks attached to it on two layers.
#include "reversi/console/board/cell/Cell.h"

#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/gimmick/AbstractAttachOwner.h"

#include <cstdint>
#include <memory>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::board {

class Cell : public console::board::cell::Cell, public effect::AbstractOwner, public gimmick::AbstractAttachOwner {
public:
    using E_Gimmick_Layer = gimmick::E_Gimmick_Layer;
    static constexpr int32_t kNoOwner = -1;

    Cell(unsigned px, unsigned py, E_State cellState)
        : console::board::cell::Cell(px, py, cellState), effect::AbstractOwner(E_EffectOwnerType::Cell) {}
    ~Cell() override = default;

    // Puts a unit on the square together with where it comes from; null clears all three.
    void SetUnit(player::Unit* standing, uint32_t slot, int32_t owner);
    player::Unit* GetUnit() const { return unit; }
    uint32_t GetSlotNumber() const { return slotNumber; }
    int32_t GetOwnerIndex() const { return ownerIndex; }

    // Attaches the gimmick through the attach owner and records this square as its attach point.
    GimmickSource* SetGimmickByLayer(std::unique_ptr<GimmickSource> gimmick, const E_Gimmick_Layer& layer) override;

    // MessagePack form of the saved battle: [state, movable, slot number, x, y, owner index], the owner index
    // written unsigned (none becomes 4294967295).
    enum E_PackedField : uint32_t {
        PackedState,
        PackedMovable,
        PackedSlot,
        PackedX,
        PackedY,
        PackedOwner,
        kPackedFields
    };
    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        packer.pack_array(kPackedFields);
        packer.pack_int32(state);
        packer.pack(movable);
        packer.pack_uint32(slotNumber);
        packer.pack_int32(x);
        packer.pack_int32(y);
        packer.pack_uint32(static_cast<uint32_t>(ownerIndex));
    }

private:
    player::Unit* unit = nullptr; // not owned: the unit belongs to its deck
    uint32_t slotNumber = 0;
    int32_t ownerIndex = kNoOwner;
};

} // namespace reversi::battle::board
