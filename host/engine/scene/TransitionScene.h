#pragma once
// A scene that hands the stage from the running scene to a new one over a duration. While it runs, it is
// the director's running scene and touches are off. It enters the incoming scene at once, so that scene's
// timers, actions and texture callbacks run while it is still covered; `finish` hands the stage over, and
// the incoming scene's `onEnterTransitionDidFinish` follows in the same frame. The incoming scene thus
// sees `onEnter`, whatever the subclass does while covered, `finish`, then `onEnterTransitionDidFinish`.
// A transition replaced before it finishes takes its incoming scene off the stage again.
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    // Takes the director's running scene as the outgoing one (an empty scene when there is none).
    using Scene::init;
    bool init(float duration, Scene* scene);
    bool isTransition() const override { return true; }

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }

    // The steps subclasses run at their moments; each may be overridden, calling the base.
    // Shows the incoming scene in place of the outgoing one.
    virtual void hideOutShowIn();
    // Ends the transition: the incoming scene becomes the running scene at the end of this frame.
    virtual void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "TransitionScene"; }

protected:
    ~TransitionScene() override = default;
    // Which scene is drawn last while both show.
    virtual bool isInSceneOnTop() const { return true; }

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    bool finished_ = false;
};

} // namespace engine
