#pragma once
// What the first-start journeys share: the layer of the running scene, the screenshots they look at, and
// the log lines that count as asset misses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "support/GameDriver.h"
#include "support/LogCapture.h"

namespace shell_journey {

// The layer of the running scene as `T`, or null.
template <class T>
T* layerAs(testing_support::GameDriver& driver) {
    engine::Scene* scene = driver.scene();
    return scene ? dynamic_cast<T*>(reversi::scene::CustomTransitionFade::layerOf(scene)) : nullptr;
}

// Saves the frame as <artifacts>/<name>.png for a person to look at; nothing on the stepped clock.
inline void screenshot(testing_support::GameDriver& driver, const std::string& name) {
    const char* chosen = std::getenv("MQ_TEST_ARTIFACTS");
    const std::string folder = chosen && *chosen ? chosen : "test-artifacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(driver.application().saveScreenshot(folder + "/" + name + ".png")) << name;
}

// The lines that say a file, widget, frame or timeline was missing.
inline std::vector<std::string> misses(const testing_support::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
        if (line.rfind("missing ", 0) == 0 || line.find("] missing ") != std::string::npos) found.push_back(line);
    return found;
}

} // namespace shell_journey
