/*
 * Delivers touches to listeners in two ways. One-by-one listeners are offered a new touch in
 * sorted order, and those whose onBegan returns true claim it and receive its later phases;
 * all-at-once listeners hear the phases unless a claimer swallowed the touch. touchBegan creates
 * the record that touchMoved and finish look up by id, so a move or end without a live record is
 * ignored. Callbacks may add or remove listeners, hence the delivery loops run over copies and ask
 * active before a call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

TouchListener* TouchListener::create(E_Mode mode) { return makeAutoreleased<TouchListener>(mode); }

bool TouchListener::init(E_Mode mode) {
    mode_ = mode;
    return true;
}

void TouchDispatcher::addListener(TouchListener* listener, int priority, Node* owner) {
    if (!listener || listener->registered_) return;
    listener->registered_ = true;
    listener->priority_ = priority;
    listener->order_ = ++nextOrder_;
    listener->owner_ = WeakPtr<Node>(owner);
    // Tells a listener without an owner, which stays until removed, from one whose owner has died
    // and which sortListeners drops.
    listener->hasOwner_ = owner != nullptr;
    listeners_.emplace_back(listener);
    dirty_ = true;
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    // Clearing the flag stops delivery at once, even where a running loop still holds the listener
    // in its copy.
    listener->registered_ = false;
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end()) listeners_.erase(found);
}

void TouchDispatcher::removeListenersOf(Node* owner) {
    // Collected first, because removeListener erases from the vector being searched.
    std::vector<RefPtr<TouchListener>> leaving;
    for (auto& listener : listeners_)
        if (listener->hasOwner_ && listener->owner_.get() == owner) leaving.push_back(listener);
    for (auto& listener : leaving) removeListener(listener);
}

void TouchDispatcher::setPriority(TouchListener* listener, int priority) {
    if (!listener || listener->priority_ == priority) return;
    listener->priority_ = priority;
    // The new order takes effect at the next touchBegan that gets as far as sorting.
    dirty_ = true;
}

void TouchDispatcher::removeAll() {
    for (auto& listener : listeners_) listener->registered_ = false;
    listeners_.clear();
    touches_.clear();
}

void TouchDispatcher::sortListeners() {
    // Listeners whose owner died are dropped here, outside any delivery.
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<TouchListener>& l) {
                                        if (l->hasOwner_ && !l->owner_.get()) {
                                            l->registered_ = false;
                                            return true;
                                        }
                                        return false;
                                    }),
                     listeners_.end());
    if (!dirty_) return;
    // Lower numbers come first, and the newest first among equals: listeners with priorities 0, 0
    // and -1, added in that order, are served third, second, first.
    std::stable_sort(listeners_.begin(), listeners_.end(), [](const auto& a, const auto& b) {
        return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->order_ > b->order_;
    });
    dirty_ = false;
}

bool TouchDispatcher::active(const TouchListener& listener) const {
    if (!listener.registered_ || !listener.enabled_) return false;
    if (!listener.hasOwner_) return true;
    const Node* owner = listener.owner_.get();
    return owner && owner->isRunning();
}

TouchDispatcher::Active* TouchDispatcher::findActive(int id) {
    for (Active& active : touches_)
        if (active.live && active.touch.id == id) return &active;
    return nullptr;
}

// The pointers hold no reference, and the list is empty once the touch has begun to finish.
std::vector<TouchListener*> TouchDispatcher::claimersOf(int id) const {
    std::vector<TouchListener*> result;
    for (const Active& active : touches_)
        if (active.live && active.touch.id == id)
            for (const auto& listener : active.claimers) result.push_back(listener.get());
    return result;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (!enabled_) return;
    const Scene* running = Director::instance().getRunningScene();
    // A finger put down during a transition gets no record, so its later moves and release are
    // ignored too.
    if (running && running->isTransition()) return;
    // The id is still down, so its claimers get a cancel before the touch starts over.
    if (findActive(id)) touchCancelled(id, location);
    sortListeners();
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Active& a) { return !a.live; }),
                   touches_.end());
    touches_.push_back(Active{Touch{id, location, location, location}, {}, true, false});
    const std::size_t slot = touches_.size() - 1;
    // A snapshot: listeners added during delivery first hear the next touch.
    std::vector<RefPtr<TouchListener>> snapshot(listeners_);
    for (auto& listener : snapshot) {
        if (listener->mode_ != TouchListener::E_Mode::OneByOne || !active(*listener)) continue;
        Touch& touch = touches_[slot].touch;
        if (listener->onBegan && listener->onBegan(touch)) {
            touches_[slot].claimers.push_back(listener);
            // A claim alone lets the walk go on, so several listeners may share a touch;
            // swallowing ends the walk and also shuts out the all-at-once listeners for the rest
            // of the touch.
            if (listener->swallow_) {
                touches_[slot].swallowed = true;
                break;
            }
        }
    }
    if (!touches_[slot].swallowed) deliverAllAtOnce(E_TouchPhase::Began, touches_[slot].touch);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    Active* found = findActive(id);
    if (!found) return;
    // Saved before the overwrite so that getDelta spans this move: from x 10 to x 14 it gives 4.
    found->touch.previousLocation = found->touch.location;
    found->touch.location = location;
    // Copies, since a callback may begin or end touches and leave `found` pointing at a moved or
    // erased record.
    std::vector<RefPtr<TouchListener>> claimers(found->claimers);
    Touch touch = found->touch;
    const bool swallowed = found->swallowed;
    for (auto& listener : claimers)
        if (active(*listener) && listener->onMoved) listener->onMoved(touch);
    if (!swallowed) deliverAllAtOnce(E_TouchPhase::Moved, touch);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) { finish(id, location, E_TouchPhase::Ended); }

void TouchDispatcher::touchCancelled(int id, Vec2 location) { finish(id, location, E_TouchPhase::Cancelled); }

void TouchDispatcher::finish(int id, Vec2 location, E_TouchPhase phase) {
    Active* found = findActive(id);
    if (!found) return;
    // Marked before any callback runs, so finishing the same id again from a callback finds
    // nothing. The record itself waits for a later touchBegan to erase it.
    found->live = false;
    found->touch.previousLocation = found->touch.location;
    found->touch.location = location;
    std::vector<RefPtr<TouchListener>> claimers;
    claimers.swap(found->claimers);
    Touch touch = found->touch;
    const bool swallowed = found->swallowed;
    for (auto& listener : claimers) {
        if (!active(*listener)) continue;
        auto& handler = phase == E_TouchPhase::Ended ? listener->onEnded : listener->onCancelled;
        if (handler) handler(touch);
    }
    if (!swallowed) deliverAllAtOnce(phase, touch);
}

// Claims play no part here, and what onBegan returns is ignored.
void TouchDispatcher::deliverAllAtOnce(E_TouchPhase phase, Touch& touch) {
    std::vector<RefPtr<TouchListener>> snapshot;
    for (auto& listener : listeners_)
        if (listener->mode_ == TouchListener::E_Mode::AllAtOnce) snapshot.push_back(listener);
    for (auto& listener : snapshot) {
        if (!active(*listener)) continue;
        switch (phase) {
        case E_TouchPhase::Began: listener->onBegan(touch); break;
        case E_TouchPhase::Moved: listener->onMoved(touch); break;
        case E_TouchPhase::Ended: listener->onEnded(touch); break;
        case E_TouchPhase::Cancelled: listener->onCancelled(touch); break;
        }
    }
}

} // namespace engine
