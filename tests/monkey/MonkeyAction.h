#pragma once
// One thing the random player does, in design coordinates, and its line in the player's log. The lines
// name points, not nodes, so that a log plays back the same touches whatever the screen holds.
#include <optional>
#include <string>

#include "engine/core/Types.h"

namespace monkey {

struct MonkeyAction {
    enum class E_Kind { Tap, Drag, Hold, Back, Wait, Type, Away };

    E_Kind kind = E_Kind::Wait;
    engine::Vec2 from{};
    engine::Vec2 to{};
    // How long a hold lasts, a wait waits or the game stays in the background.
    int frames = 0;
    // What a type action types: never empty, never with spaces.
    std::string text{};
    // What the action was aimed at, for a person reading the log; playing it back ignores it.
    std::string aim{};

    // "tap 320 480", "drag 100 200 300 400", "hold 320 480 90", "back", "wait 30", "type abc", "away 600",
    // then " # aim" when there is one.
    std::string toLine() const;
    // The action of a line toLine() wrote (an "@frame " in front and the aim are skipped); none for a line
    // that is not one.
    static std::optional<MonkeyAction> parse(const std::string& line);
};

} // namespace monkey
