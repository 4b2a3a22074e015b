/*
 * Draws the random values, builds the flying spheres and plays the flashes for both sides'
 * attacks. An effect call places a sphere at its start and runs a flight on it that ends in the
 * caller's callback, with the caller's data pointer passed through unchanged. The caller usually
 * attaches the flash from that callback. No progress is kept here: counting landings and deciding
 * when an attack is over is left to the callers.
 */
#include "reversi/scene/battle/parts/BaseAttack.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr float ATTACKED_SPHERE_SCALE = 4;

// Kind normal_attack, element 2 and rest sphere/1.plist give
// battle/effect/normal_attack/2/sphere/1.plist.
std::string effectDirectory(const char* kind, int element, const char* rest) {
    return fmt::format("battle/effect/{}/{}/{}", kind, element, rest);
}

// Plays a layout once at the position under the parent; the callback runs when it has played, or at once when
// the layout cannot be read, so that nothing waits on a missing file.
void playOnce(const std::string& directory, const engine::Vec2& position, engine::Node* parent, int z,
              BaseAttack::Landed callback, void* data) {
    // The callback is handed on without being moved, because the branch below still needs it.
    engine::Node* layout = lib::extension::util::readCCBIOnceND(directory, "1.ccbi", callback, data);
    if (!layout || !parent) {
        callback(layout, data);
        return;
    }
    layout->setPosition(position);
    parent->addChild(layout, z);
}

} // namespace

BaseAttack::CCNotificationData* BaseAttack::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

// The scene is kept as a plain pointer and isn't retained; without one, notify does nothing.
BaseAttack::BaseAttack(AbstractBaseScene* scene, int32_t notificationId)
    : scene_(scene), notificationId_(notificationId) {}

BaseAttack::~BaseAttack() = default;

void BaseAttack::notify(int32_t value) {
    if (!scene_) return;
    auto* data = CCNotificationData::create();
    data->value = value;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(notificationId_, data);
    scene_->postCCNotification(scene_, notificationId_, payload);
}

// A draw of 237 gives 1.37. The rate never falls below 1, so a flight is even at 1.00 and
// otherwise starts slowly and speeds up.
float BaseAttack::lotAttackEffectEaseRate() {
    const int draw = lib::RandomSingleton::GetInstance()->Pop();
    return 1.0f + static_cast<float>(draw % 100) / 100.0f;
}

// With range 40 a draw of 12 gives 2 * 12 - 40 + 1 = -15, and as the offset is subtracted the
// point moves by +15. The offsets go in steps of 2 from -39 to 39 and are odd because the range is
// even. The range must not be 0, since the draw is divided by it. x and y are drawn in separate
// statements to fix their order.
engine::Vec2 BaseAttack::getRandomDamagePoint(const engine::Vec2& point, int range) {
    const int x = 2 * (lib::RandomSingleton::GetInstance()->Pop() % range) - range + 1;
    const int y = 2 * (lib::RandomSingleton::GetInstance()->Pop() % range) - range + 1;
    return {point.x - static_cast<float>(x), point.y - static_cast<float>(y)};
}

void BaseAttack::attachSingleAttackAnimation(int element, const engine::Vec2& position, engine::Node* parent, int z,
                                             Landed callback, void* data) {
    playOnce(effectDirectory("normal_attack", element, "top/Published-iOS/"), position, parent, z, std::move(callback),
             data);
}

void BaseAttack::attachAllAttackAnimation(int element, const engine::Vec2& position, int z, Landed callback,
                                          void* data) {
    playOnce(effectDirectory("all_attack", element, "Published-iOS/"), position, scene_, z, std::move(callback), data);
}

// Each axis has its own relative move that leaves the other axis at 0, so both can run on one node
// together. Different rates bend the path; equal rates make it straight. The moves are relative,
// so the node must already stand at the start point, which createSphere sees to.
engine::Action* BaseAttack::createAttackEffectOrbitAction(engine::Node* node, const engine::Vec2& from,
                                                          const engine::Vec2& to, float xEase, float yEase,
                                                          Landed callback, void* data) {
    (void)node;
    auto* x = engine::EaseIn::create(engine::MoveBy::create(ORBIT_SECONDS, to.x - from.x, 0), xEase);
    auto* y = engine::EaseIn::create(engine::MoveBy::create(ORBIT_SECONDS, 0, to.y - from.y), yEase);
    return engine::Sequence::create(engine::Spawn::create(x, y), engine::CallFuncND::create(std::move(callback), data));
}

// A particle file that doesn't load is skipped and the node is returned all the same, so the
// caller can still run the flight and get its callback.
engine::Node* BaseAttack::createSphere(int element, const engine::Vec2& from, int z, bool grouped) {
    engine::Node* sphere = engine::Node::create();
    sphere->setPosition(from);
    for (const char* file : {"sphere/1.plist", "sphere/2.plist"}) {
        auto* particles = lib::extension::CustomParticleSystem::create(effectDirectory("normal_attack", element, file));
        if (!particles) continue;
        if (grouped) particles->setPositionType(engine::E_PositionType::Grouped);
        sphere->addChild(particles);
    }
    if (scene_) scene_->addChild(sphere, z);
    return sphere;
}

engine::Node* BaseAttack::attachSingleAttackEffect(int element, const engine::Vec2& from, const engine::Vec2& to, int z,
                                                   Landed callback, void* data) {
    // Drawn into locals first, because C++ leaves the order in which call arguments are evaluated
    // open and the x rate must be drawn before the y rate.
    const float xEase = lotAttackEffectEaseRate();
    const float yEase = lotAttackEffectEaseRate();
    engine::Node* sphere = createSphere(element, from, z, false);
    sphere->runAction(createAttackEffectOrbitAction(sphere, from, to, xEase, yEase, std::move(callback), data));
    return sphere;
}

// All spheres of a sweep share the two ease rates, but each gets its own landing offset. Three
// targets take 2 + 3 * 2 = 8 draws.
void BaseAttack::attachAllAttackEffect(int element, const engine::Vec2& from, const std::vector<engine::Vec2>& targets,
                                       int z, Landed callback, void* data) {
    const float xEase = lotAttackEffectEaseRate();
    const float yEase = lotAttackEffectEaseRate();
    bool first = true;
    for (const engine::Vec2& target : targets) {
        const engine::Vec2 to = getRandomDamagePoint(target);
        engine::Node* sphere = createSphere(element, from, z, false);
        // One callback per sweep, not per sphere, so that a caller counting landings counts
        // sweeps.
        Landed call = first ? callback : Landed();
        // The other spheres leave once they have landed.
        auto* orbit = createAttackEffectOrbitAction(sphere, from, to, xEase, yEase, std::move(call), data);
        sphere->runAction(engine::Sequence::create(orbit, engine::RemoveSelf::create()));
        first = false;
    }
    // Without targets the callback still comes, at once and with a null node, so a caller waiting
    // for the landing goes on. The two ease rates have been drawn by then.
    if (targets.empty()) callback(nullptr, data);
}

// Moves to an absolute point, so unlike the other flight it needs no start point.
engine::Action* BaseAttack::createAttackedEffectOrbitAction(const engine::Vec2& to, Landed callback, void* data) {
    auto* flight = engine::Spawn::create(engine::MoveTo::create(ATTACKED_ORBIT_SECONDS, to),
                                         engine::ScaleTo::create(ATTACKED_ORBIT_SECONDS, ATTACKED_SPHERE_SCALE));
    // The call comes before the removal: a removed node's sequence goes no further.
    return engine::Sequence::create(flight, engine::CallFuncND::create(std::move(callback), data),
                                    engine::RemoveSelf::create());
}

// Takes no random draw: the path is straight and ends exactly at the given point.
engine::Node* BaseAttack::attachAttackedEffect(int element, const engine::Vec2& from, const engine::Vec2& to, int z,
                                               Landed callback, void* data) {
    engine::Node* sphere = createSphere(element, from, z, true);
    sphere->runAction(createAttackedEffectOrbitAction(to, std::move(callback), data));
    return sphere;
}

} // namespace reversi::scene::battle::parts
