#pragma once
// Actions side by side, all started together; it lasts as long as the longest. Each ends at its own
// duration, in list order when several end in one update.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped, so lists may end in nullptr.
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ~Spawn() override = default;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Part> parts_;
};

} // namespace engine
