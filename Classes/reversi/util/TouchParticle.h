#pragma once
// The sparkle that follows every finger on the main menu. It hears each touch before every other handler
// and never claims it, so the touch goes on to whatever lies below as if the layer were not there.
#include "reversi/util/ListeningLayer.h"

namespace reversi::util {

class TouchParticle : public ListeningLayer {
public:
    static constexpr const char* PARTICLE_FILE = "ui/particle/touch/1.plist";
    // Ahead of every other touch handler.
    static constexpr int TOUCH_PRIORITY = -2147483647;

    static TouchParticle* create();
    bool init() override;
    bool onTouchBegan(engine::Touch& touch) override;
    const char* typeName() const override { return "TouchParticle"; }

    TouchParticle() = default;

protected:
    ~TouchParticle() override = default;
};

} // namespace reversi::util
