#pragma once
// The flying numbers of the battle: a damage or recovery value in the element's font, sized and coloured by
// the element relation of attacker and target, rising and fading away.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Action;
class Label;
class Node;
} // namespace engine
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class BaseDamage : public engine::Ref {
public:
    enum class E_DamageType : int32_t { Damage = 0, Recovery = 1 };
    // The element relation of attacker and target, as the battle model gives it.
    enum E_ElementDeadLock : int32_t { Weak = 0, Neutral = 1, Strong = 2 };

    explicit BaseDamage(AbstractBaseScene* scene) : scene_(scene) {}
    AbstractBaseScene* getScene() const { return scene_; }

    // The font of a number: the element's damage font, or the green one for recovery; "" for other types.
    static std::string fontFor(E_DamageType type, int element);
    // The number's label, scaled and coloured by the relation.
    engine::Label* createDamage(int value, E_DamageType type, int element, int32_t relation);
    // Rise and fade (with a pop for a strong hit); then the callback, when given, and the label's removal.
    // `number` is the placed label that runs it: its rise ends with its top on the screen.
    engine::Action* createDamageAction(const engine::Node& number, engine::Callback<void()> callback, int32_t relation);
    // How far a placed number rises: the full height, less what would carry its top over the screen's top
    // edge (on the shortest screen the enemies stand just under it).
    static float riseOnTheScreen(const engine::Node& number);

protected:
    ~BaseDamage() override = default;

private:
    AbstractBaseScene* scene_;
};

} // namespace reversi::scene::battle::parts
