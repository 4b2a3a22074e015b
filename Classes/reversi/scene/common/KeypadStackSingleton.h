#pragma once
// Which of the nodes that want the back key gets it: the one that most recently enabled its keypad and is
// still on the stack. Nodes are not kept alive here; a node leaves the stack when it disables its keypad
// or leaves the stage. Main thread only.
#include <vector>

namespace engine {
class Node;
}

namespace reversi::scene::common {

class KeypadStackSingleton {
public:
    static KeypadStackSingleton* GetInstance();
    // Empties the stack (tests, and a restart of the game).
    static void Destroy();

    // Appends the node unless it is on the stack already: re-enabling does not move a node to the top.
    void pushToStack(engine::Node* node);
    // Removes the first occurrence of the node, keeping the order of the others.
    void clearFromStack(engine::Node* node);
    // The last node of the stack, or null when it is empty.
    engine::Node* getTop() const;
    bool isTop(const engine::Node* node) const { return node && getTop() == node; }
    bool contains(const engine::Node* node) const;
    const std::vector<engine::Node*>& getStack() const { return stack_; }

private:
    std::vector<engine::Node*> stack_;
};

} // namespace reversi::scene::common
