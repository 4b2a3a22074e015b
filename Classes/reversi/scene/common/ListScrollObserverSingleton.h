#pragma once
// Where each list was last scrolled, so that a list reopens where the player left it. Keyed by the screen
// the list belongs to; kept until the program ends (or `Destroy`).
#include <map>
#include <memory>

#include "engine/core/Types.h"
#include "reversi/scene/Action.h"

namespace reversi::scene::common {

class ListScrollObserverSingleton {
public:
    static ListScrollObserverSingleton* GetInstance();
    // Forgets every position (tests).
    static void Destroy();

    void SetScrollPosition(Action::E_Action action, const engine::Vec2& offset);
    // The offset stored for `action`, or `fallback` when that list was never scrolled.
    engine::Vec2 GetScrollPosition(Action::E_Action action, const engine::Vec2& fallback) const;
    // Forgets the offset of `action`: its list starts at the top again.
    void EraseScrollPosition(Action::E_Action action) { positions_.erase(action); }

private:
    std::map<Action::E_Action, engine::Vec2> positions_;
};

} // namespace reversi::scene::common
