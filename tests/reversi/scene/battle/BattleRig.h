#pragma once
// What the rigs of the battle's views share: forgetting everything a battle leaves behind in the engine and in
// the battle's singletons, and an off-screen application to draw a battle in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/RandomSingleton.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/common/KeypadStackSingleton.h"

namespace reversi::scene::battle::testing {

// The screens, the design, the cached pictures, the gimmicks, the stage's rules and the random source: gone,
// as when the game is killed.
inline void forgetBattle() {
    engine::Director::reset();
    engine::NotificationCenter::reset();
    engine::AutoreleasePool::current().clear();
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
    common::KeypadStackSingleton::Destroy();
    native::PreferenceSingleton::Reset();
    reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->Destroy();
    reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
    quest::rule::ControllerSingleton::Destroy();
    lib::RandomSingleton::Destroy();
}

// The test decks' units (12 and 11, the enemy's 1234) borrow the pictures of sample units, below `writable`.
inline void lendSamplePictures(const std::string& writable) {
    namespace fs = std::filesystem;
    const std::string from = std::string(MQ_ASSETS_DIR) + "/unit/";
    for (const auto& [unit, sample] : {std::pair{"12", "1"}, std::pair{"11", "2"}, std::pair{"1234", "103"}}) {
        fs::create_directories(writable + "unit/" + unit);
        fs::copy(from + sample, writable + "unit/" + unit,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// The first node of that type anywhere below `node`, depth first; null when there is none.
template <class T>
T* findBelow(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
        if (T* deeper = findBelow<T>(child.get())) return deeper;
    }
    return nullptr;
}

// An off-screen application of the design width and `height` (see look::prepareDesign), launched and stepped
// once, running an empty scene to draw in. Both are null when no GL surface is to be had.
struct LookApplication {
    std::unique_ptr<engine::Application> application;
    engine::RefPtr<engine::Scene> scene;
};

inline LookApplication openLookApplication(float height) {
    class EmptyScene : public engine::ApplicationDelegate {
    public:
        bool applicationDidFinishLaunching() override {
            scene = engine::Scene::create();
            engine::Director::instance().runWithScene(scene.get());
            return true;
        }
        engine::RefPtr<engine::Scene> scene;
    };
    std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
    if (!display) return {};
    auto delegate = std::make_unique<EmptyScene>();
    EmptyScene* game = delegate.get();
    LookApplication opened;
    opened.application =
        std::make_unique<engine::Application>(std::move(delegate), engine::E_RunMode::Offscreen, std::move(display));
    if (!opened.application->launch()) {
        ADD_FAILURE() << "the off-screen application did not launch";
        return {};
    }
    opened.application->step();
    opened.scene = game->scene;
    return opened;
}

} // namespace reversi::scene::battle::testing
