#pragma once
// What the battle's attack productions share: the random ease rates and hit offsets, the attack layouts by
// element and the flying spheres. Every draw comes from the battle's shared random source and happens even
// when an asset is missing or nothing is drawn, so that peers stay in step.
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Action;
class Node;
} // namespace engine
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class BaseAttack : public engine::Ref {
public:
    // What a sphere or an attack layout calls when it has landed or played: the node and the caller's datum.
    using Landed = engine::Callback<void(engine::Node*, void*)>;

    // The payload of `notify`: one value.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t value = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    // The z-orders of the battle scene's attack productions.
    static constexpr int Z_ATTACK_FLASH = 523;
    static constexpr int Z_ATTACK_SPHERE = 524;
    static constexpr int Z_ATTACKED_SPHERE = 618;
    // How far a hit lands from the target's centre: an odd offset up to range - 1 on each axis.
    static constexpr int DAMAGE_POINT_RANGE = 40;
    // The spheres' flight time.
    static constexpr float ORBIT_SECONDS = 0.15f;
    static constexpr float ATTACKED_ORBIT_SECONDS = 1.0f / 6;

    BaseAttack(AbstractBaseScene* scene, int32_t notificationId);

    AbstractBaseScene* getScene() const { return scene_; }
    int32_t getNotificationId() const { return notificationId_; }
    // Posts the value to the scene under the notification id.
    void notify(int32_t value);

    // 1.00 to 1.99; one draw.
    static float lotAttackEffectEaseRate();
    // The point moved by an odd offset in -(range - 1) .. range - 1 on each axis, x drawn first; two draws.
    static engine::Vec2 getRandomDamagePoint(const engine::Vec2& point, int range = DAMAGE_POINT_RANGE);

    // The element's single-hit flash, played once at the position under the parent; then the callback.
    void attachSingleAttackAnimation(int element, const engine::Vec2& position, engine::Node* parent, int z,
                                     Landed callback, void* data);
    // The element's sweep flash, played once at the position in the scene; then the callback.
    void attachAllAttackAnimation(int element, const engine::Vec2& position, int z, Landed callback, void* data);
    // The flight of a sphere from `from` to `to`, each axis eased in at its own rate; then the callback.
    static engine::Action* createAttackEffectOrbitAction(engine::Node* node, const engine::Vec2& from,
                                                         const engine::Vec2& to, float xEase, float yEase,
                                                         Landed callback, void* data);
    // One sphere flying from → to (two draws).
    engine::Node* attachSingleAttackEffect(int element, const engine::Vec2& from, const engine::Vec2& to, int z,
                                           Landed callback, void* data);
    // One sphere per target point; only the first calls back (two draws, then two per target).
    void attachAllAttackEffect(int element, const engine::Vec2& from, const std::vector<engine::Vec2>& targets, int z,
                               Landed callback, void* data);
    // The flight of the computer's sphere: to the point while growing to 4; then it removes itself and calls back.
    static engine::Action* createAttackedEffectOrbitAction(const engine::Vec2& to, Landed callback, void* data);
    // The computer's sphere flying from → to.
    engine::Node* attachAttackedEffect(int element, const engine::Vec2& from, const engine::Vec2& to, int z,
                                       Landed callback, void* data);

protected:
    ~BaseAttack() override;

    // A sphere node holding the element's two particle systems (none when their files are missing).
    engine::Node* createSphere(int element, const engine::Vec2& from, int z, bool grouped);

private:
    AbstractBaseScene* scene_;
    int32_t notificationId_;
};

} // namespace reversi::scene::battle::parts
