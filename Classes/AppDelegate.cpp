/*
 * Brings the game up in one fixed sequence, then suspends and resumes it around a stay in the
 * background. Start-up readies the shared singletons, the search path and the page registries, and
 * only then runs the splash scene, so what that scene reaches is already in place. The background
 * and foreground handlers act on the same singletons as the start-up and mirror each other except
 * for the socket, so a service added to one usually needs its counterpart in the other.
 */
#include "AppDelegate.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "platform/MetapsManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/frame/contents/lottery/Pages.h"
#include "reversi/scene/frame/contents/mission/Pages.h"
#include "reversi/scene/frame/contents/preference/Pages.h"
#include "reversi/scene/frame/contents/quest/Pages.h"
#include "reversi/scene/frame/contents/shop/Pages.h"
#include "reversi/scene/frame/contents/partner/Pages.h"
#include "reversi/scene/frame/contents/mailbox/Pages.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "reversi/scene/system/ShellLinks.h"
#include "reversi/scene/system/Splash.h"

namespace {

// The game's ground colour, also behind the letterbox.
constexpr engine::Color4B DEEP_BLUE{10, 23, 64, 255};
constexpr float CHANNEL_MAX = 255;

void setGroundColour(engine::Director& director) {
    // The clear colour is given in floats from 0 to 1. The float divisor keeps the fraction: 64 /
    // 255 gives about 0.25, where a whole-number division would give 0.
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
    // The log mode is chosen before start(), so it is already settled when analytics begins.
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
    reversi::scene::system::ShellLinks::Install();
    reversi::option::ControllerSingleton::GetInstance()->sound.LoadSettings();
    // The unit caches read skill and ability effects through the battle's effect cache from the start.
    reversi::battle::effect::data::master::ControllerSingleton::GetInstance();
    appendWritableDirectory();
    // Registration comes before the first scene runs, so that no screen can ask for a page that is
    // not registered yet.
    reversi::scene::frame::contents::quest::RegisterPages();
    reversi::scene::frame::contents::unit::RegisterPages();
    reversi::scene::frame::contents::shop::RegisterPages();
    reversi::scene::frame::contents::lottery::RegisterPages();
    reversi::scene::frame::contents::mission::RegisterPages();
    reversi::scene::frame::contents::preference::RegisterPages();
    reversi::scene::frame::contents::partners::RegisterPages();
    reversi::scene::frame::contents::mailbox::RegisterPages();
    startAnalytics();
    director.runWithScene(reversi::scene::system::Splash::scene());
    engine::log::info("the game is starting");
    // The result is true on every path: no step above hands back a failure that this method looks
    // at.
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    lib::extension::socket::WebSocketManager::GetInstance()->close(true);
    platform::MetapsManager::GetInstance()->stop();
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::getInstance().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    // Only start() is repeated here; the log mode chosen in startAnalytics is not set again.
    platform::MetapsManager::GetInstance()->start();
    engine::Director::instance().startAnimation();
    engine::AudioEngine::getInstance().resumeMusic();
}

// The caller owns the delegate and sees it only as the engine's base type.
std::unique_ptr<engine::ApplicationDelegate> createApplicationDelegate() { return std::make_unique<AppDelegate>(); }
