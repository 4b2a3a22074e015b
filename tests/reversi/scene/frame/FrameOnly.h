#pragma once
// A start-up that runs one scene holding the main-menu frame, for tests of the frame and its pages.
#include "engine/core/Application.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/frame/BaseFrame.h"

namespace reversi::scene::frame::fixtures {

class FrameOnly : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        frame = BaseFrame::create();
        if (!frame) return false;
        scene->addChild(frame);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    engine::RefPtr<BaseFrame> frame;
};

} // namespace reversi::scene::frame::fixtures
