#pragma once
// Steps the running actions of every node once per frame, targets in the order of their first action and
// each target's actions in start order. Each running action keeps its target alive. Actions may be added
// or removed, and targets may remove themselves, inside any action callback; an action removed early is
// stopped at once. Queries see only actions that are not done, so a call at the end of a sequence may
// start another action with the same tag and find it. Pausing a node holds its actions, those started
// later included, until it is resumed.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Running {
        RefPtr<Action> action;
        bool removed = false;
    };
    struct Target {
        RefPtr<Node> node;
        std::vector<Running> actions;
    };

    Target* find(const Node* node);
    const Target* find(const Node* node) const;
    void stepTarget(Target& target, float dt);
    void finish(Running& running);
    // Runs `visit`, which may mark actions removed; the lists are compacted once no pass is running.
    template <class Visit>
    void removeWhere(Visit visit);
    void sweep();
    void forgetDeadPauses();

    std::vector<std::unique_ptr<Target>> targets_;
    // Weak, so that a paused node may die and a new one at its address starts unpaused.
    std::unordered_map<const Node*, WeakPtr<Node>> paused_;
    std::size_t pausedSweepAt_ = 0;
    int busy_ = 0;
    bool dirty_ = false;
};

} // namespace engine
