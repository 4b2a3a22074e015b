#pragma once
// What a timeline file may bind to the object it is read for: nodes that name a member, and keyed
// callbacks that name a selector of the owner.
#include <string>

#include "engine/core/Callback.h"

namespace engine {

class Node;

class TimelineOwner {
public:
    virtual ~TimelineOwner() = default;

    // Offered every node of the file that names `memberName`, once the whole file has been read. Gives
    // true when the owner took the node (holding it as it sees fit).
    virtual bool onAssignMember(const std::string& memberName, Node* node) {
        (void)memberName, (void)node;
        return false;
    }

    // The handler of the owner's selector `name` (such as "setColor"), called with the tree's root when
    // the key is reached; an empty callback when the owner has none. A handler that keeps a node-owner
    // alive makes a cycle with the tree; `Callback::weak` avoids it.
    virtual Callback<void(Node*)> onResolveSelector(const std::string& name) {
        (void)name;
        return nullptr;
    }
};

} // namespace engine
