/*
 * Turns a manager's completion report into a call of the caller's callback with the root that was
 * read. A helper is autoreleased, so attachTo has to follow create within the frame; from then on
 * the manager keeps it. The two Once helpers run the inherited callback first and then remove the
 * root.
 */
#include "lib/extension/util/ReadCCBIHelper.h"

#include "engine/core/AutoreleasePool.h"

namespace lib::extension::util {

using engine::makeAutoreleased;
using engine::Node;
using engine::TimelineManager;

bool readCCBIHelper::init(Node* root, CCBICallback callback) {
    root_ = engine::WeakPtr<Node>(root);
    callback_ = std::move(callback);
    return true;
}

readCCBIHelper* readCCBIHelper::create(Node* root, CCBICallback callback) {
    return makeAutoreleased<readCCBIHelper>(root, std::move(callback));
}

void readCCBIHelper::attachTo(TimelineManager* manager) {
    // A pointer to a virtual member dispatches on the object, so a Once helper attached through
    // this base method still runs its own override.
    manager->setCompletedCallback(TimelineManager::Completion(this, &readCCBIHelper::animationComplateCallback));
}

void readCCBIHelper::animationComplateCallback() {
    // The weak pointer gives null once the root is destroyed, and the report is then dropped.
    if (Node* root = root_.get(); root && callback_) callback_(root);
}

bool readCCBIHelperND::init(Node* root, CCBIDataCallback callback, void* data, TimelineManager* manager) {
    root_ = engine::WeakPtr<Node>(root);
    callback_ = std::move(callback);
    data_ = data;
    manager_ = engine::WeakPtr<TimelineManager>(manager);
    return true;
}

readCCBIHelperND* readCCBIHelperND::create(Node* root, CCBIDataCallback callback, void* data,
                                           TimelineManager* manager) {
    return makeAutoreleased<readCCBIHelperND>(root, std::move(callback), data, manager);
}

void readCCBIHelperND::attachTo(TimelineManager* manager) {
    manager->setCompletedCallback(TimelineManager::Completion(this, &readCCBIHelperND::animationComplateCallback));
}

void readCCBIHelperND::animationComplateCallback() {
    if (Node* root = root_.get(); root && callback_) callback_(root, data_);
}

readCCBIOnceHelper* readCCBIOnceHelper::create(Node* root, CCBICallback callback) {
    return makeAutoreleased<readCCBIOnceHelper>(root, std::move(callback));
}

void readCCBIOnceHelper::animationComplateCallback() {
    // The callback may release the last other hold on this helper (by replacing the completion target).
    engine::RefPtr<readCCBIOnceHelper> self(this);
    // The callback comes before the removal, so it is handed the root while root_ is still set.
    readCCBIHelper::animationComplateCallback();
    removeFinishedRoot(root_);
}

readCCBIOnceHelperND* readCCBIOnceHelperND::create(Node* root, CCBIDataCallback callback, void* data,
                                                   TimelineManager* manager) {
    return makeAutoreleased<readCCBIOnceHelperND>(root, std::move(callback), data, manager);
}

void readCCBIOnceHelperND::animationComplateCallback() {
    engine::RefPtr<readCCBIOnceHelperND> self(this);
    readCCBIHelperND::animationComplateCallback();
    removeFinishedRoot(root_);
}

void removeFinishedRoot(engine::WeakPtr<Node>& root) {
    Node* node = root.get();
    // The reference is the helper's own root_. Clearing it first means a later report finds no
    // root, so neither the callback nor the removal happens twice.
    root.reset();
    if (!node) return;
    // This extra hold must come before the removal, which may drop the parent's last reference and
    // would then destroy the node at once. The autorelease balances it when the pool drains.
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

} // namespace lib::extension::util
