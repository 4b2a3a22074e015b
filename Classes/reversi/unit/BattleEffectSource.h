#pragma once
// How the unit caches reach the battle-effect master records. The battle's effect cache sits above the
// data services, so it hands its two entry points down here instead of being included.
#include "lib/orm/MUnitBattleEffect.h"

namespace reversi::unit {

class BattleEffectSource {
public:
    // True when the effect of that id is cached by the source or could be read.
    using Loader = bool (*)(unsigned id);
    // The effect of that id after a load, or null.
    using Finder = const lib::orm::MUnitBattleEffect* (*)(unsigned id);

    // The battle-effect master cache installs its LoadDataById and GetEffectById here when it is created
    // (start-up creates it). Without it a load only checks that the record can be read, and nothing is found.
    static void Install(Loader loader, Finder finder);
    // Back to the record check (tests).
    static void Uninstall() { Install(nullptr, nullptr); }

    static bool Load(unsigned id);
    static const lib::orm::MUnitBattleEffect* Find(unsigned id);
};

} // namespace reversi::unit
