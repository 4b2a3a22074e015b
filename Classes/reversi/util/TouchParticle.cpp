/*
 * Places a new particle child at the point where a touch begins and lets the touch travel on.
 */
#include "reversi/util/TouchParticle.h"

#include "lib/extension/particle/CustomParticleSystem.h"

namespace reversi::util {

TouchParticle* TouchParticle::create() { return engine::makeAutoreleased<TouchParticle>(); }

bool TouchParticle::init() { return ListeningLayer::init(E_Mode::OneByOne, TOUCH_PRIORITY); }

bool TouchParticle::onTouchBegan(engine::Touch& touch) {
    // With no particle system the touch leaves no sparkle; the answer is false either way.
    if (lib::extension::CustomParticleSystem* sparkle = lib::extension::CustomParticleSystem::create(PARTICLE_FILE)) {
        sparkle->setPosition(convertToNodeSpace(touch.getLocation()));
        addChild(sparkle);
    }
    return false;
}

} // namespace reversi::util
