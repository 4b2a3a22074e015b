/*
 * Keeps one process-wide set of screen makers, built on first use, and calls a maker only when it
 * is set.
 */
#include "reversi/scene/ScreenLinks.h"

#include "engine/core/Log.h"

namespace reversi::scene {

ScreenLinks& ScreenLinks::Get() {
    static ScreenLinks links;
    return links;
}

void ScreenLinks::Destroy() { Get() = ScreenLinks{}; }

engine::Scene* ScreenLinks::make(const SceneMaker& maker, const char* name) {
    if (!maker) {
        engine::log::missing("scene", name);
        return nullptr;
    }
    return maker();
}

} // namespace reversi::scene
