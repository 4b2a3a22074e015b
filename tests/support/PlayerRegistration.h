#pragma once
// A new player of the local server, signed in as the start-up signs one in: the first launch's registration
// (which leaves the device's uiid) and the game start (which leaves the player's session), both through the
// game's own network preparation on the driver's running scene.
#include <gtest/gtest.h>

#include <chrono>

namespace testing_support {

class GameDriver;

// Registers and signs in this device's player, waiting at most `maxWait` for each answer; the failure
// names the step that never came.
::testing::AssertionResult registerPlayer(GameDriver& driver,
                                          std::chrono::milliseconds maxWait = std::chrono::seconds(20));

} // namespace testing_support
