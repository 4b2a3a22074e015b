#pragma once
// Steps the running actions of every node once per frame, targets in the order of their first action and
// each target's actions in start order. Each running action keeps its target alive. Actions may be added
// or removed, and targets may remove themselves, inside any action callback.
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
        bool paused = false;
    };

    Target* find(const Node* node);
    const Target* find(const Node* node) const;
    void stopAndRemove(Target& target, std::size_t index);
    void sweep();

    std::vector<std::unique_ptr<Target>> targets_;
    bool stepping_ = false;
    bool dirty_ = false;
};

} // namespace engine
