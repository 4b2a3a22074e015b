#pragma once
// Runs the named timelines of one tree read from a timeline file. The tree's root keeps its manager
// (`forNode` finds it) and the manager points back at it weakly. While a timeline runs, the manager has
// a per-frame update of its own, so timelines follow the scheduler's time scale; they stand still while
// the root is off the stage or paused, and end with the root.
//
// One timeline runs at a time. Starting one cancels the running one without completing it; what a
// timeline leaves alone keeps the value it had, so a chained timeline goes on from where the last one ended. When a run
// ends, the completion callback runs (after every finished run, never inside the call that read the
// file or started the run), then the chained timeline starts unless the callback started or stopped
// one itself. The callback may replace itself and may remove the root.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineSequence.h"
#include "engine/scene/Node.h"

namespace engine {

class Node;

class TimelineManager : public Ref {
public:
    using Completion = Callback<void()>;
    using Selector = Callback<void(Node*)>;

    // A manager for the tree under `root`, which keeps it from then on.
    static TimelineManager* create(Node* root);
    bool init(Node* root);
    // The manager that a read tree's root carries, or null.
    static TimelineManager* forNode(const Node* root);

    // Adds a timeline; the reader calls it before any run.
    void addSequence(timeline::Sequence sequence);
    std::vector<std::string> getSequenceNames() const;
    // The timeline marked to play on loading, or "".
    std::string getAutoPlaySequenceName() const;
    // The duration of a timeline, or -1 when there is none of that name.
    float getSequenceDuration(const std::string& name) const;

    // Starts the timeline `name` from its beginning. An unknown name is logged as missing and leaves
    // the running timeline alone.
    void runAnimationsForSequenceNamed(const std::string& name);
    // Stops the running timeline where it stands, without completion.
    void stopAnimations();
    // The running timeline's name, or "".
    std::string getRunningSequenceName() const;
    std::string getLastCompletedSequenceName() const { return lastCompleted_; }
    float getElapsedTime() const { return elapsed_; }

    // Called after every finished run. The manager keeps the callback (and through it a member
    // callback's target) until it is replaced or the manager goes; a target that holds the root should
    // hold it weakly.
    void setCompletedCallback(Completion callback) { completed_ = std::move(callback); }
    // The handler of keyed callbacks that name the root as their target.
    void setRootSelector(const std::string& selector, Selector handler);

    Node* getRootNode() const { return root_.get(); }
    // Advances the running timeline; the root's timer calls it every frame.
    void update(float dt);

    TimelineManager() = default;

protected:
    ~TimelineManager() override;

private:
    const timeline::Sequence* find(const std::string& name) const;
    void start(const timeline::Sequence& sequence);
    void applyTracks(float time);
    // False when a callback changed the running timeline.
    bool fireKeysUpTo(float time);
    void fireCallback(const timeline::CallbackKey& key);
    void finishRun();
    void startTicking();
    void stopTicking();
    bool rootIsLive() const;

    WeakPtr<Node> root_;
    std::vector<timeline::Sequence> sequences_;
    std::vector<std::pair<std::string, Selector>> rootSelectors_;
    const timeline::Sequence* running_ = nullptr;
    float elapsed_ = 0;
    std::size_t nextCallback_ = 0;
    std::size_t nextSound_ = 0;
    // Counts starts and stops, so a step can tell that a callback changed the run under it.
    unsigned generation_ = 0;
    std::string lastCompleted_;
    Completion completed_;
};

} // namespace engine
