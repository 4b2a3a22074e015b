#include "AppDelegate.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "platform/MetapsManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/frame/contents/unit/Pages.h"

namespace {

// The game's ground colour, also behind the letterbox.
constexpr engine::Color4B DEEP_BLUE{10, 23, 64, 255};
constexpr float CHANNEL_MAX = 255;
constexpr const char* STARTING_TEXT = "ゲームを準備しています\nThe game is starting";
constexpr float CAPTION_SIZE = 32;

// TODO(seam): the splash screen replaces this scene as the first one; until then a deep-blue scene says
// that the game is on its way.
engine::Scene* createStartingScene(float width, float height) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(AppDelegate::STARTING_SCENE_NAME);
    scene->addChild(engine::LayerColor::create(DEEP_BLUE, width, height));
    // Without a font the blue screen alone has to say it.
    if (engine::Label* words =
            engine::Label::createWithTTF(STARTING_TEXT, "", CAPTION_SIZE, {}, engine::E_TextHAlignment::Center)) {
        words->setName(AppDelegate::STARTING_CAPTION_NAME);
        words->setAnchorPoint({0.5f, 0.5f});
        words->setPosition(width / 2, height / 2);
        scene->addChild(words);
    }
    return scene;
}

void setGroundColour(engine::Director& director) {
    director.setClearColor(
        {DEEP_BLUE.r / CHANNEL_MAX, DEEP_BLUE.g / CHANNEL_MAX, DEEP_BLUE.b / CHANNEL_MAX, DEEP_BLUE.a / CHANNEL_MAX});
}

// Files downloaded into the writable directory are found by their relative names, after the packaged ones.
void appendWritableDirectory() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.addSearchPath(files.getWritablePath(), false);
}

void startAnalytics() {
    platform::MetapsManager* analytics = platform::MetapsManager::GetInstance();
    analytics->setLogMode(false);
    analytics->start();
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    native::PreferenceSingleton* preference = native::PreferenceSingleton::GetInstance();
    preference->Init();
    setGroundColour(director);
    director.setAnimationInterval(FRAME_INTERVAL);
    engine::Scene* first = createStartingScene(preference->window.designWidth, preference->window.designHeight);
    reversi::option::ControllerSingleton::GetInstance()->sound.LoadSettings();
    // The unit caches read skill and ability effects through the battle's effect cache from the start.
    reversi::battle::effect::data::master::ControllerSingleton::GetInstance();
    appendWritableDirectory();
    reversi::scene::frame::contents::unit::RegisterPages();
    startAnalytics();
    director.runWithScene(first);
    engine::log::info("the game is starting");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    lib::extension::socket::WebSocketManager::GetInstance()->close(true);
    platform::MetapsManager::GetInstance()->stop();
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::getInstance().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    platform::MetapsManager::GetInstance()->start();
    engine::Director::instance().startAnimation();
    engine::AudioEngine::getInstance().resumeMusic();
}

std::unique_ptr<engine::ApplicationDelegate> createApplicationDelegate() { return std::make_unique<AppDelegate>(); }
