/*
 * Keeps the actions running on each node and steps them once per update. An action that ends or is
 * removed is only marked by finish; its entry stays in the list until sweep, which runs when the
 * outermost removeWhere ends. busy_ counts those nested calls, so code run by a step or a stop can
 * remove actions without erasing entries that a loop further up is walking. Pauses are kept apart
 * from the actions, by node, so a node can be paused before it has any.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Paused marks of nodes that died are dropped once the table has grown past this, then past twice its size.
constexpr std::size_t PAUSED_SWEEP_MIN = 64;

bool isLive(const RefPtr<Action>& action, bool removed) { return !removed && !action->isDone(); }
} // namespace

// The pointer stays good while targets_ grows, since each Target is allocated on its own; sweep
// frees it once the node has no actions left.
ActionManager::Target* ActionManager::find(const Node* node) {
    for (auto& target : targets_)
        if (target->node.get() == node) return target.get();
    return nullptr;
}

const ActionManager::Target* ActionManager::find(const Node* node) const {
    return const_cast<ActionManager*>(this)->find(node);
}

void ActionManager::addAction(Action* action, Node* node, bool paused) {
    assert(action && node);
    if (!action || !node) return;
    Target* target = find(node);
    if (!target) {
        targets_.push_back(std::make_unique<Target>());
        target = targets_.back().get();
        target->node = node;
    }
    // A false value does not lift an earlier pause of the node.
    if (paused) pauseTarget(node);
    // Entries marked removed do not count, so an action taken off earlier in a pass can be started
    // again during it.
    const bool running = std::any_of(target->actions.begin(), target->actions.end(),
                                     [action](const Running& r) { return !r.removed && r.action.get() == action; });
    assert(!running && "an action runs on one node at a time");
    if (running) return;
    target->actions.push_back({action, false});
    action->startWithTarget(node);
}

void ActionManager::finish(Running& running) {
    if (running.removed) return;
    // Marked before stop, so a removal made from inside it returns at once and stop is not called
    // twice. The entry is not touched after the call, which may add actions and so move the list.
    running.removed = true;
    dirty_ = true;
    // Held, since stopping may run code that drops the last other reference.
    RefPtr<Action> keep = running.action;
    keep->stop();
}

template <class Visit>
void ActionManager::removeWhere(Visit visit) {
    ++busy_;
    visit();
    if (--busy_ == 0) sweep();
}

void ActionManager::removeAction(Action* action) {
    removeWhere([&] {
        // Uses indices and reads the sizes anew at each turn, because a stop may add targets or
        // actions and so move both lists.
        for (std::size_t t = 0; t < targets_.size(); ++t)
            for (std::size_t i = 0; i < targets_[t]->actions.size(); ++i)
                if (targets_[t]->actions[i].action.get() == action) finish(targets_[t]->actions[i]);
    });
}

// A pause set on the node stays in force.
void ActionManager::removeAllActionsFromTarget(Node* node) {
    removeWhere([&] {
        if (Target* target = find(node))
            for (std::size_t i = 0; i < target->actions.size(); ++i) finish(target->actions[i]);
    });
}

void ActionManager::removeActionByTag(int tag, Node* node) {
    removeWhere([&] {
        Target* target = find(node);
        for (std::size_t i = 0; target && i < target->actions.size(); ++i) {
            Running& running = target->actions[i];
            // Takes the first live match in the order of adding; one that is already done is
            // passed over.
            if (isLive(running.action, running.removed) && running.action->getTag() == tag) {
                finish(running);
                return;
            }
        }
    });
}

void ActionManager::removeAllActionsByTag(int tag, Node* node) {
    removeWhere([&] {
        if (Target* target = find(node))
            for (std::size_t i = 0; i < target->actions.size(); ++i)
                if (target->actions[i].action->getTag() == tag) finish(target->actions[i]);
    });
}

void ActionManager::removeAllActions() {
    removeWhere([&] {
        for (std::size_t t = 0; t < targets_.size(); ++t)
            for (std::size_t i = 0; i < targets_[t]->actions.size(); ++i) finish(targets_[t]->actions[i]);
    });
}

Action* ActionManager::getActionByTag(int tag, const Node* node) const {
    if (const Target* target = find(node))
        for (const Running& running : target->actions)
            if (isLive(running.action, running.removed) && running.action->getTag() == tag) return running.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* node) const {
    const Target* target = find(node);
    if (!target) return 0;
    return static_cast<std::size_t>(std::count_if(target->actions.begin(), target->actions.end(),
                                                  [](const Running& r) { return isLive(r.action, r.removed); }));
}

void ActionManager::pauseTarget(Node* node) {
    if (!node) return;
    paused_[node] = WeakPtr<Node>(node);
    if (paused_.size() >= std::max(pausedSweepAt_, PAUSED_SWEEP_MIN)) forgetDeadPauses();
}

void ActionManager::resumeTarget(Node* node) { paused_.erase(node); }

bool ActionManager::isTargetPaused(const Node* node) const {
    if (paused_.empty()) return false;
    auto found = paused_.find(node);
    // The address alone is not enough: a new node may lie where a dead, paused one lay, and must
    // not inherit its pause.
    return found != paused_.end() && found->second.get() == node;
}

void ActionManager::forgetDeadPauses() {
    std::erase_if(paused_, [](const auto& entry) { return entry.second.get() != entry.first; });
    // Doubling keeps these sweeps rare: with 50 marks left the next comes at 100; with 20 left,
    // the minimum of 64 holds.
    pausedSweepAt_ = paused_.size() * 2;
}

void ActionManager::update(float dt) {
    removeWhere([&] {
        // Targets and actions added during this pass wait for the next frame.
        const std::size_t targetCount = targets_.size();
        for (std::size_t t = 0; t < targetCount; ++t)
            if (!isTargetPaused(targets_[t]->node.get())) stepTarget(*targets_[t], dt);
    });
}

// The pause is tested once for the node, before this call: a step that pauses its own node does
// not hold back the actions after it in this frame.
void ActionManager::stepTarget(Target& target, float dt) {
    const std::size_t count = target.actions.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (target.actions[i].removed) continue;
        // The reference keeps the action alive if its own callback removes it.
        RefPtr<Action> action = target.actions[i].action;
        // One finished by hand since the last frame is not stepped again.
        if (!action->isDone()) action->step(dt);
        // Re-read: the step may have added actions and so moved the list.
        if (action->isDone()) finish(target.actions[i]);
    }
}

void ActionManager::sweep() {
    if (!dirty_) return;
    // Cleared first, so that a removal made while the finished actions are released can ask for a
    // sweep of its own.
    dirty_ = false;
    // Unlinked before release: releasing an action or target may run code that adds actions.
    std::vector<RefPtr<Action>> finished;
    std::vector<std::unique_ptr<Target>> emptied;
    for (auto& target : targets_) {
        auto& actions = target->actions;
        for (Running& running : actions)
            if (running.removed) finished.push_back(std::move(running.action));
        std::erase_if(actions, [](const Running& r) { return r.removed; });
    }
    // Stable, so the nodes that remain are stepped in the same order as before.
    auto firstEmpty = std::stable_partition(targets_.begin(), targets_.end(),
                                            [](const auto& target) { return !target->actions.empty(); });
    std::move(firstEmpty, targets_.end(), std::back_inserter(emptied));
    targets_.erase(firstEmpty, targets_.end());
}

} // namespace engine
