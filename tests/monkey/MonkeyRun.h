#pragma once
// One seed's run of the random player against a flaky local server: a returning player past both
// tutorials at the title, then random actions for the asked game time while the weather of the network
// changes. It fails, naming the seed and its log, on a screen that cannot be left; the game ending itself
// (its quit dialog) starts it again, as a player would.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace monkey {

class MonkeyRun : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays `seed` for `minutes` of game time; with `replay`, the actions of that log instead of drawn ones.
    void play(std::uint64_t seed, double minutes, const std::optional<std::string>& replay = std::nullopt);

private:
    void becomeAReturningPlayer();
    void setPlayerColumn(const std::string& column, std::int64_t value);
    void startAgain();

    testing_support::LogCapture log_;
    testing_support::TempFolder deviceFolder_;
    std::unique_ptr<testing_support::GameDriver> driver_;
};

// The folder the runs' logs go to, made when missing.
std::string artifactFolder();

} // namespace monkey
