#pragma once
// Every live effect manager of the process, in order of creation: the mode counts turns and tells the current
// board through it.
#include "reversi/battle/effect/Manage.h"

#include <vector>

namespace reversi::battle::effect {

class ManageProcessor {
public:
    using E_State = Manage::E_State;

    static void Regist(Manage* manage);
    static void UnRegist(Manage* manage);
    static void NotifyEnvironment(const Manage::Environment& environment);
    // Counts a turn of `side` everywhere, then every participant works its hit points out again.
    static void CheckDigestion(const E_State& side);
    static void CheckContinue(uint32_t continuousType, const E_State& side);
    static const std::vector<Manage*>& GetList() { return Managers(); }

private:
    static std::vector<Manage*>& Managers();
};

} // namespace reversi::battle::effect
