#pragma once
// One square of the battle board: a rules square that also knows the unit standing on its disc and the
// gimmicks attached to it on two layers.
#include "reversi/console/board/cell/Cell.h"

#include "lib/orm/VTreasure.h"

#include <array>
#include <cstdint>
#include <optional>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::gimmick {

// The two layers of a square; a square holds at most one gimmick per layer.
enum class E_Gimmick_Layer : unsigned { Lower = 0, Upper = 1 };
inline constexpr unsigned kGimmickLayerCount = 2;

// Gimmick kinds the board itself places and asks about.
enum E_GimmickType : unsigned { GimmickNone = 0, GimmickObstacle = 5, GimmickTreasure = 6 };
// The tile map's obstacle kinds.
enum E_ObstacleType : unsigned { ObstacleFixed = 1, ObstacleVariable = 2 };

// What one layer of a square carries.
// TODO(seam): stands in for the registered gimmick source until the gimmick registry lands; the board's
// questions below keep their names so that the registry can answer them instead.
struct PlacedGimmick {
    unsigned gimmickType = GimmickNone;
    unsigned obstacleType = 0;
    std::optional<lib::orm::VTreasure> treasure;
};

} // namespace reversi::battle::gimmick

namespace reversi::battle::board {

class Cell : public console::board::cell::Cell {
public:
    using E_Gimmick_Layer = gimmick::E_Gimmick_Layer;
    using PlacedGimmick = gimmick::PlacedGimmick;
    static constexpr int32_t kNoOwner = -1;

    Cell(unsigned px, unsigned py, E_State cellState) : console::board::cell::Cell(px, py, cellState) {}
    ~Cell() override = default;

    // Puts a unit on the square together with where it comes from; null clears all three.
    void SetUnit(player::Unit* standing, uint32_t slot, int32_t owner);
    player::Unit* GetUnit() const { return unit; }
    uint32_t GetSlotNumber() const { return slotNumber; }
    int32_t GetOwnerIndex() const { return ownerIndex; }

    // Attaches a gimmick on a layer, replacing what the layer held.
    virtual void SetGimmickByLayer(const PlacedGimmick& placed, const E_Gimmick_Layer& layer);
    void ReleaseGimmickByLayer(const E_Gimmick_Layer& layer) { layers[Slot(layer)].reset(); }
    const std::optional<PlacedGimmick>& GetGimmickByLayer(const E_Gimmick_Layer& layer) const {
        return layers[Slot(layer)];
    }
    bool HasEmptyGimmick(const E_Gimmick_Layer& layer) const { return !layers[Slot(layer)]; }
    bool HasEmptyGimmick() const { return !layers[0] && !layers[1]; }
    bool HasPutGimmickByGimmickType(unsigned type, const E_Gimmick_Layer& layer) const {
        return layers[Slot(layer)] && layers[Slot(layer)]->gimmickType == type;
    }
    bool HasPutGimmickByGimmickType(unsigned type) const {
        return HasPutGimmickByGimmickType(type, E_Gimmick_Layer::Lower) ||
               HasPutGimmickByGimmickType(type, E_Gimmick_Layer::Upper);
    }
    bool HasGimmickObstacle() const { return HasPutGimmickByGimmickType(gimmick::GimmickObstacle); }

    // MessagePack form of the saved battle: [state, movable, slot number, x, y, owner index], the owner index
    // written unsigned (none becomes 4294967295).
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
    static constexpr uint32_t kPackedFields = 6;
    static unsigned Slot(const E_Gimmick_Layer& layer) { return static_cast<unsigned>(layer); }

    player::Unit* unit = nullptr; // not owned: the unit belongs to its deck
    uint32_t slotNumber = 0;
    int32_t ownerIndex = kNoOwner;
    std::array<std::optional<PlacedGimmick>, gimmick::kGimmickLayerCount> layers;
};

} // namespace reversi::battle::board
