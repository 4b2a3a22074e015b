#pragma once
// The vocabulary of the gimmicks placed on squares: layers, the occasions that set a gimmick off, how it was
// placed and the gimmick types of the master records.
#include <cstdint>

namespace reversi::battle::gimmick {

// The two layers of a square; a square holds at most one gimmick per layer.
enum class E_Gimmick_Layer : int32_t { Lower = 0, Upper = 1 };
inline constexpr int32_t kGimmickLayerCount = 2;

// The occasion that sets a gimmick off.
enum class E_Execute_Identifier : int32_t {
    BeforePut = 0,  // before a disc is placed on its square
    AfterPut = 1,   // after the disc is placed
    BeforeFlip = 2, // before the discs flip
    WhileFlip = 3,  // carried by damage floors: they go off while the discs flip
};

// How a gimmick came onto its square.
enum class E_Gimmick_Attach_Type : int32_t { Placed = 0, BySkill = 1 };

// `gimmick_type` of the gimmick master records.
enum E_Gimmick_Type : uint32_t {
    GimmickNone = 0,
    GimmickDamage = 1,
    GimmickFall = 2,
    GimmickHitPointRecovery = 3,
    GimmickSkillPointRecovery = 4,
    GimmickObstacle = 5,
    GimmickTreasure = 6,
    GimmickBomb = 7,
    GimmickPoison = 8,
    GimmickBind = 9,
    GimmickWarp = 10,
    GimmickOil = 13,
    GimmickDamageFloor = 14,
    GimmickTechnicPointRecovery = 15,
};

// Chooses the gimmicks the new-gimmick notice lists: never an obstacle, and of the treasures only the first met.
class UniqueGimmickFilter {
public:
    bool Keep(uint32_t type) {
        if (type == GimmickObstacle) return false;
        if (type != GimmickTreasure) return true;
        const bool first = !treasureMet;
        treasureMet = true;
        return first;
    }

private:
    bool treasureMet = false;
};

// The tile map's obstacle kinds.
enum E_ObstacleType : uint32_t { ObstacleFixed = 1, ObstacleVariable = 2 };

} // namespace reversi::battle::gimmick
