#pragma once
// Actions one after another. Each starts when the one before it ends; actions of no duration at the
// same moment run in order, within one update. An update that reaches the end runs everything still
// ahead synchronously, calls included. A call that stops the sequence (or removes its node) ends the
// update at once.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped, so lists may end in nullptr.
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    std::size_t size() const { return actions_.size(); }

protected:
    ~Sequence() override = default;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // Start time of each action within the sequence.
    std::vector<double> starts_;
    // The first action that has not ended, and whether it has started.
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
