#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Node.h"

namespace engine {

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
    Target* target = find(node);
    if (!target) {
        targets_.push_back(std::make_unique<Target>());
        target = targets_.back().get();
        target->node = node;
        target->paused = paused;
    }
    target->actions.push_back({action, false});
    action->startWithTarget(node);
}

void ActionManager::stopAndRemove(Target& target, std::size_t index) {
    Running& running = target.actions[index];
    if (running.removed) return;
    running.removed = true;
    dirty_ = true;
}

void ActionManager::removeAction(Action* action) {
    for (auto& target : targets_)
        for (std::size_t i = 0; i < target->actions.size(); ++i)
            if (target->actions[i].action.get() == action) stopAndRemove(*target, i);
    if (!stepping_) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* node) {
    if (Target* target = find(node))
        for (std::size_t i = 0; i < target->actions.size(); ++i) stopAndRemove(*target, i);
    if (!stepping_) sweep();
}

void ActionManager::removeActionByTag(int tag, Node* node) {
    if (Target* target = find(node)) {
        for (std::size_t i = 0; i < target->actions.size(); ++i) {
            if (!target->actions[i].removed && target->actions[i].action->getTag() == tag) {
                stopAndRemove(*target, i);
                break;
            }
        }
    }
    if (!stepping_) sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* node) {
    if (Target* target = find(node))
        for (std::size_t i = 0; i < target->actions.size(); ++i)
            if (target->actions[i].action->getTag() == tag) stopAndRemove(*target, i);
    if (!stepping_) sweep();
}

void ActionManager::removeAllActions() {
    for (auto& target : targets_)
        for (std::size_t i = 0; i < target->actions.size(); ++i) stopAndRemove(*target, i);
    if (!stepping_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* node) const {
    if (const Target* target = find(node))
        for (const Running& running : target->actions)
            if (!running.removed && running.action->getTag() == tag) return running.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* node) const {
    const Target* target = find(node);
    if (!target) return 0;
    return static_cast<std::size_t>(
        std::count_if(target->actions.begin(), target->actions.end(), [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* node) {
    if (Target* target = find(node)) target->paused = true;
}

void ActionManager::resumeTarget(Node* node) {
    if (Target* target = find(node)) target->paused = false;
}

bool ActionManager::isTargetPaused(const Node* node) const {
    const Target* target = find(node);
    return target && target->paused;
}

void ActionManager::update(float dt) {
    stepping_ = true;
    const std::size_t targetCount = targets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        Target& target = *targets_[t];
        if (target.paused) continue;
        // Actions started during this pass wait for the next frame.
        const std::size_t count = target.actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (target.actions[i].removed) continue;
            // The reference keeps the action alive if its own callback removes it.
            RefPtr<Action> action = target.actions[i].action;
            action->step(dt);
            if (!target.actions[i].removed && action->isDone()) {
                target.actions[i].removed = true;
                dirty_ = true;
                action->stop();
            }
        }
    }
    stepping_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    // Unlinked before release: releasing an action or target may run code that adds actions.
    std::vector<RefPtr<Action>> finished;
    std::vector<std::unique_ptr<Target>> emptied;
    for (auto& target : targets_) {
        auto& actions = target->actions;
        for (Running& running : actions)
            if (running.removed) finished.push_back(std::move(running.action));
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const Running& r) { return r.removed; }),
                      actions.end());
    }
    auto firstEmpty = std::stable_partition(targets_.begin(), targets_.end(),
                                            [](const auto& target) { return !target->actions.empty(); });
    std::move(firstEmpty, targets_.end(), std::back_inserter(emptied));
    targets_.erase(firstEmpty, targets_.end());
}

} // namespace engine
