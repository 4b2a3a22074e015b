#pragma once
// Anything that holds effects: a participant, a unit or a square of the board. The owner keeps its own effect
// manager for its whole life, and tells the manager what its conditions read.
#include <cstdint>
#include <memory>
#include <optional>

namespace reversi::battle::effect {

class Manage;
class OwnerPlayer;

class AbstractOwner {
public:
    enum class E_EffectOwnerType : int32_t { Player = 0, Unit = 1, Cell = 2 };

    // Where a granting unit stands, kept with the effects it grants so that a resumed battle finds it again.
    struct GrantIdentity {
        int32_t playerId = 0; // the unit's owner's player id (0 man, 1 com, 3 group player)
        int32_t hierarchy = 0;
        int32_t numberOfGroup = 0;
        int32_t slotNumber = 0;
    };

    explicit AbstractOwner(E_EffectOwnerType type);
    AbstractOwner(const AbstractOwner&) = delete;
    AbstractOwner& operator=(const AbstractOwner&) = delete;
    virtual ~AbstractOwner();

    Manage* GetEffectManage() const { return effectManage.get(); }
    E_EffectOwnerType GetEffectOwnerType() const { return effectOwnerType; }
    void SetEffectOwnerType(E_EffectOwnerType type) { effectOwnerType = type; }
    void DumpEffect() const {}

    // The participant whose values this owner's conditions read: a participant itself, a unit its owner;
    // none for a square.
    virtual OwnerPlayer* GetOwnerPlayer() const { return nullptr; }
    // The skill counter; only units have one.
    virtual std::optional<uint32_t> GetOwnerSkillCounter() const { return std::nullopt; }
    // Where this owner stands as a granting unit.
    virtual GrantIdentity GetGrantIdentity() const { return {}; }

private:
    E_EffectOwnerType effectOwnerType;
    std::unique_ptr<Manage> effectManage;
};

} // namespace reversi::battle::effect
