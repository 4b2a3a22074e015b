#pragma once
// The numbers of the battle scene: damage and recovery over the enemies, and the player side's total near its
// hit-point gauge, whose end also has the status display re-read the player's hit points.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "reversi/scene/battle/parts/BaseDamage.h"

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {

class Damage : public BaseDamage {
public:
    // The payload posted when the player side's total has played: the second value is the damage type.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t value = 0;
        int32_t damageType = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    // What the numbers set off on the status display. An empty hook reaches the battle scene's own background
    // and status display, when the numbers play on the battle scene.
    struct StatusHooks {
        engine::Callback<void()> flashBackground;
        engine::Callback<void()> shakeManHitPoint;
        engine::Callback<void()> healManHitPoint;
        engine::Callback<void()> refreshManHitPoint;
    };

    static constexpr int Z_NUMBER = 641;
    static constexpr int Z_DAMAGE_ANCHOR = 642;
    static constexpr int Z_RECOVERY_ANCHOR = 643;
    // The scene's notification id for the end of the player side's total.
    static constexpr int32_t NOTIFICATION_TOTAL_FINISHED = 39;

    static Damage* create(AbstractBaseScene* scene, const engine::ValueMap& layout);
    Damage(AbstractBaseScene* scene, const engine::ValueMap& layout);
    // Places the two anchors of the player side's totals.
    bool init();

    // The battle scene the numbers play on; null on any other scene.
    Reversi* getReversi() const { return reversi_; }
    void setStatusHooks(StatusHooks hooks) { hooks_ = std::move(hooks); }

    void attachToCom(int value, const engine::Vec2& position, E_DamageType type, int element, int32_t relation);
    // A strong hit also flashes the background.
    void attachDamageToCom(int value, const engine::Vec2& position, int element, int32_t relation);
    void attachRecoveryToCom(int value, const engine::Vec2& position, int element);
    // The player side's total; its end posts NOTIFICATION_TOTAL_FINISHED with the type.
    void attachToMan(int value, E_DamageType type);
    void attachDamageToMan(int value);
    void attachRecoveryToMan(int value);
    // The text of the player side's total.
    static std::string manText(int value, E_DamageType type);
    engine::Action* createTotalDamageAnimationMan(E_DamageType type);

protected:
    ~Damage() override;

private:
    void onTotalFinished(E_DamageType type);
    void flashBackground();
    void shakeManHitPoint();
    void healManHitPoint();
    void refreshManHitPoint();

    engine::ValueMap layout_;
    engine::RefPtr<engine::Node> damageAnchor_;
    engine::RefPtr<engine::Node> recoveryAnchor_;
    StatusHooks hooks_;
    Reversi* reversi_ = nullptr;
};

} // namespace reversi::scene::battle::parts
