/*
 * Remembers one scroll offset per screen in a map held by a lazily created single instance. A list
 * stores its offset and later asks for it with a fallback of its own, so a stored zero offset
 * stays distinct from none at all.
 */
#include "reversi/scene/common/ListScrollObserverSingleton.h"

namespace reversi::scene::common {

namespace {
std::unique_ptr<ListScrollObserverSingleton>& instance() {
    static std::unique_ptr<ListScrollObserverSingleton> one;
    return one;
}
} // namespace

ListScrollObserverSingleton* ListScrollObserverSingleton::GetInstance() {
    if (!instance()) instance() = std::make_unique<ListScrollObserverSingleton>();
    return instance().get();
}

void ListScrollObserverSingleton::Destroy() { instance().reset(); }

void ListScrollObserverSingleton::SetScrollPosition(Action::E_Action action, const engine::Vec2& offset) {
    // A later offset for the same action overwrites the earlier one.
    positions_[action] = offset;
}

engine::Vec2 ListScrollObserverSingleton::GetScrollPosition(Action::E_Action action,
                                                            const engine::Vec2& fallback) const {
    const auto found = positions_.find(action);
    return found == positions_.end() ? fallback : found->second;
}

} // namespace reversi::scene::common
