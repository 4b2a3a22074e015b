/*
 * Plays one sequence at a time, stepped by a per-frame scheduler update. Starting a run resets the
 * elapsed time and the key cursors, applies the tracks at time 0 and registers the update; each
 * step then writes the track values, fires the due sounds, then the due callbacks, and finishes
 * the run at its duration. The running sequence is a pointer into the stored list, so sequences
 * are added while nothing runs. The generation count changes when a run starts, is stopped or
 * finishes, and code that calls out compares it afterwards.
 */
#include "engine/layout/timeline/TimelineManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/layout/timeline/TimelineNodes.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

using namespace timeline;

namespace {
// Steps of 1/60 s add up to a little less than the duration they should reach.
constexpr float TIME_EPSILON = 1e-4f;
constexpr int UPDATE_PRIORITY = 0;

Scheduler& scheduler() { return Director::instance().getScheduler(); }
} // namespace

TimelineManager* TimelineManager::create(Node* root) { return makeAutoreleased<TimelineManager>(root); }

bool TimelineManager::init(Node* root) {
    assert(root);
    root_ = root;
    // Takes over the root's user object slot, because that is where forNode looks for the manager.
    root->setUserObject(this);
    return true;
}

TimelineManager* TimelineManager::forNode(const Node* root) {
    // The cast also gives null for a root whose user object is something other than a manager.
    return root ? dynamic_cast<TimelineManager*>(root->getUserObject()) : nullptr;
}

TimelineManager::~TimelineManager() = default;

void TimelineManager::addSequence(Sequence sequence) {
    // Growing the vector may move its elements, which would leave running_ pointing at freed
    // memory.
    assert(!running_ && "running timelines point into the list");
    sequences_.push_back(std::move(sequence));
}

std::vector<std::string> TimelineManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const Sequence& sequence : sequences_) names.push_back(sequence.name);
    return names;
}

std::string TimelineManager::getAutoPlaySequenceName() const {
    // When several sequences are marked, the first in list order wins.
    for (const Sequence& sequence : sequences_)
        if (sequence.autoplay) return sequence.name;
    return {};
}

float TimelineManager::getSequenceDuration(const std::string& name) const {
    const Sequence* sequence = find(name);
    return sequence ? sequence->duration : -1.0f;
}

const Sequence* TimelineManager::find(const std::string& name) const {
    for (const Sequence& sequence : sequences_)
        if (sequence.name == name) return &sequence;
    return nullptr;
}

void TimelineManager::runAnimationsForSequenceNamed(const std::string& name) {
    const Sequence* sequence = find(name);
    if (!sequence) {
        log::missing("timeline", name);
        return;
    }
    start(*sequence);
}

void TimelineManager::stopAnimations() {
    if (!running_) return;
    running_ = nullptr;
    // A key callback may stop the run while fireKeysUpTo is still looping; the new count makes
    // that loop end, and update returns before it reads running_ again.
    ++generation_;
    stopTicking();
}

std::string TimelineManager::getRunningSequenceName() const { return running_ ? running_->name : std::string(); }

void TimelineManager::setRootSelector(const std::string& selector, Selector handler) {
    for (auto& [name, bound] : rootSelectors_)
        if (name == selector) {
            bound = std::move(handler);
            return;
        }
    rootSelectors_.emplace_back(selector, std::move(handler));
}

void TimelineManager::start(const Sequence& sequence) {
    ++generation_;
    running_ = &sequence;
    elapsed_ = 0;
    nextCallback_ = 0;
    nextSound_ = 0;
    // Track values for time 0 show at once, while sounds and callbacks keyed at 0 wait for the
    // first update, so none of them runs inside the caller.
    applyTracks(0);
    startTicking();
}

void TimelineManager::applyTracks(float time) {
    // Tracks hold their nodes weakly; one whose node is gone is skipped and the others play on.
    for (const Track& track : running_->tracks)
        if (Node* node = track.node.get()) applyValue(*node, track.property, evaluate(track, time));
}

bool TimelineManager::fireKeysUpTo(float time) {
    const unsigned generation = generation_;
    const std::vector<SoundKey>& sounds = running_->sounds;
    // The tolerance lets a key at 0.5 fire on a step that reached only 0.49995. All due sounds go
    // out before the first due callback, even one keyed earlier.
    for (; nextSound_ < sounds.size() && sounds[nextSound_].time <= time + TIME_EPSILON; ++nextSound_)
        playSound(sounds[nextSound_].file);
    const std::vector<CallbackKey>& callbacks = running_->callbacks;
    while (nextCallback_ < callbacks.size() && callbacks[nextCallback_].time <= time + TIME_EPSILON) {
        // The cursor moves before the call. A callback that starts a sequence resets it to 0, and
        // an increment afterwards would skip that sequence's first key.
        fireCallback(callbacks[nextCallback_++]);
        if (generation_ != generation) return false;
    }
    return true;
}

void TimelineManager::fireCallback(const CallbackKey& key) {
    if (key.target == E_CallbackTarget::Owner) {
        // Copied: the callback may drop the last reference to what holds it.
        const Selector bound = key.bound;
        bound(root_.get());
        return;
    }
    for (const auto& [name, handler] : rootSelectors_)
        if (name == key.selector) {
            // The copy stays valid if the handler calls setRootSelector, which may overwrite this
            // entry or move the vector's storage.
            const Selector copy = handler;
            copy(root_.get());
            return;
        }
    log::missing("timeline selector", key.selector);
}

void TimelineManager::update(float dt) {
    if (!running_ || !root_.get()) {
        stopTicking();
        return;
    }
    // The update stays registered but no time is added, so the run resumes where it stood.
    if (!rootIsLive()) return;
    // Callbacks below may remove the root and so release this manager.
    RefPtr<TimelineManager> keepSelf(this);
    RefPtr<Node> keepRoot(root_.get());
    elapsed_ += dt;
    // Tracks are never evaluated past the end: at 0.95 of a duration of 1, a step of 0.1 still
    // applies time 1.
    const float time = std::min(elapsed_, running_->duration);
    applyTracks(time);
    if (!fireKeysUpTo(time)) return;
    if (elapsed_ + TIME_EPSILON >= running_->duration) finishRun();
}

void TimelineManager::finishRun() {
    const Sequence& finished = *running_;
    // Cleared before the callback, which therefore sees no running sequence and may start one of
    // its own.
    running_ = nullptr;
    const unsigned generation = ++generation_;
    lastCompleted_ = finished.name;
    // The reference that update holds keeps this pointer valid even when the callback removes the
    // root.
    Node* root = root_.get();
    const bool hadParent = root->getParent() != nullptr;
    // A copy, so that the callback may replace itself while it runs.
    const Completion completed = completed_;
    completed();
    // A root that had no parent beforehand does not count as removed, so its chained sequence
    // still starts.
    const bool removedInside = hadParent && root->getParent() == nullptr;
    if (generation_ == generation && !removedInside && !finished.chainedTo.empty())
        runAnimationsForSequenceNamed(finished.chainedTo);
    // A sequence started by the callback or the chain needs the update, so it is withdrawn only
    // when nothing runs.
    if (!running_) stopTicking();
}

bool TimelineManager::rootIsLive() const {
    Node* root = root_.get();
    return root && root->isRunning() && !scheduler().isTargetPaused(root);
}

void TimelineManager::startTicking() {
    // A start during another run, or from inside a step, reuses the registration already there.
    if (scheduler().isUpdateScheduled(this)) return;
    scheduler().scheduleUpdate(this, UPDATE_PRIORITY, Scheduler::Tick(this, &TimelineManager::update));
}

void TimelineManager::stopTicking() { scheduler().unscheduleUpdate(this); }

} // namespace engine
