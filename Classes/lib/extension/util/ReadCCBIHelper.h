#pragma once
// The completion targets that the layout loaders hand to a tree's TimelineManager: each forwards the
// "timelines finished" report to the caller's callback, with the root that was read. The manager keeps
// its target alive and drops it with itself; the root is held weakly, since the root owns the manager.
// A caller whose callback target holds the root should make the callback with `Callback::weak`.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/scene/Node.h"

namespace lib::extension::util {

using CCBICallback = engine::Callback<void(engine::Node*)>;
using CCBIDataCallback = engine::Callback<void(engine::Node*, void*)>;

class readCCBIHelper : public engine::Ref {
public:
    static readCCBIHelper* create(engine::Node* root, CCBICallback callback);
    // Called after every finished run of the tree's timelines.
    virtual void animationComplateCallback();
    // Makes this the completion target of `manager`, which keeps it from then on.
    void attachTo(engine::TimelineManager* manager);

    bool init(engine::Node* root, CCBICallback callback);
    readCCBIHelper() = default;

protected:
    ~readCCBIHelper() override = default;

    engine::WeakPtr<engine::Node> root_;
    CCBICallback callback_;
};

class readCCBIHelperND : public engine::Ref {
public:
    static readCCBIHelperND* create(engine::Node* root, CCBIDataCallback callback, void* data,
                                    engine::TimelineManager* manager);
    virtual void animationComplateCallback();
    void attachTo(engine::TimelineManager* manager);

    bool init(engine::Node* root, CCBIDataCallback callback, void* data, engine::TimelineManager* manager);
    readCCBIHelperND() = default;

protected:
    ~readCCBIHelperND() override = default;

    engine::WeakPtr<engine::Node> root_;
    CCBIDataCallback callback_;
    void* data_ = nullptr;
    engine::WeakPtr<engine::TimelineManager> manager_;
};

// Calls back once the first run has finished, then takes the root off its parent and forgets it.
class readCCBIOnceHelper : public readCCBIHelper {
public:
    static readCCBIOnceHelper* create(engine::Node* root, CCBICallback callback);
    void animationComplateCallback() override;

    readCCBIOnceHelper() = default;

protected:
    ~readCCBIOnceHelper() override = default;
};

class readCCBIOnceHelperND : public readCCBIHelperND {
public:
    static readCCBIOnceHelperND* create(engine::Node* root, CCBIDataCallback callback, void* data,
                                        engine::TimelineManager* manager);
    void animationComplateCallback() override;

    readCCBIOnceHelperND() = default;

protected:
    ~readCCBIOnceHelperND() override = default;
};

// Takes `root` off its parent, keeping it alive to the end of the frame: the manager that reports the
// finished run lives in the root and still reads it after the report.
void removeFinishedRoot(engine::WeakPtr<engine::Node>& root);

} // namespace lib::extension::util
