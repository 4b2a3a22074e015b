/*
 * Notices when the game has shown the same screen for too long and tries to get off it. A screen
 * is reduced to a text by screenOf(), and the rest works by comparing such texts. standsStill() is
 * meant to be called after each action, as it keeps the last text and the game time it appeared;
 * once it returns true, tryToLeave() presses and taps through the screen and then resets that
 * memory.
 */
#include "ScreenWatch.h"

#include <fmt/format.h>

#include <chrono>
#include <set>
#include <string_view>

#include "MonkeyPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace monkey {

namespace {

using E_Kind = MonkeyAction::E_Kind;

// The grid of points tried anywhere on the screen, for screens that take a tap with no widget.
constexpr int GRID = 3;
// Sparks that every touch leaves, which change no screen.
constexpr std::string_view SPARKS = "Particle";

} // namespace

std::string ScreenWatch::screenOf(engine::Scene* scene) {
    if (!scene) return "(no scene)";
    // Kinds of node, not nodes: a banner that turns by itself, a list that scrolls or the sparks of a touch
    // leave the same screen; a page, a dialog or a scene of another kind does not.
    std::set<std::string_view> kinds;
    // The set sorts the kinds and merges repeats, so neither the number of nodes nor their drawing
    // order shows in the text: two buttons read the same as one.
    for (const engine::Node* node : testing_support::inDrawingOrder(scene))
        if (testing_support::isShown(*node) &&
            std::string_view(node->typeName()).find(SPARKS) == std::string_view::npos)
            kinds.insert(node->typeName());
    std::string screen = fmt::format("{} \"{}\"", scene->typeName(), scene->getName());
    for (const std::string_view kind : kinds) screen += fmt::format(" {}", kind);
    return screen;
}

bool ScreenWatch::standsStill(MonkeyPlayer& player, engine::Scene* scene) {
    std::string screen = screenOf(scene);
    // The remembered text starts out empty and screenOf() never returns an empty one, so a first
    // call notes the screen and starts its time.
    if (screen != screen_) {
        player.note("screen: " + screen);
        screen_ = std::move(screen);
        since_ = player.gameSeconds();
        return false;
    }
    return player.gameSeconds() - since_ >= STILL_SECONDS;
}

bool ScreenWatch::changed(testing_support::GameDriver& driver, const std::string& before) const {
    return screenOf(driver.scene()) != before;
}

bool ScreenWatch::oneRound(MonkeyPlayer& player, testing_support::GameDriver& driver, const std::string& before) {
    player.perform(MonkeyAction{.kind = E_Kind::Back, .aim = "trying to leave"});
    player.step(TRY_FRAMES);
    if (changed(driver, before)) return true;
    for (int index = 0; index < MOST_TARGETS; ++index) {
        // Fetched again on each turn, because the frames stepped after a tap may have removed
        // nodes from the last list.
        const auto targets = MonkeyPlayer::touchTargets(driver.scene());
        if (index >= static_cast<int>(targets.size())) break;
        const engine::Rect box = testing_support::worldBox(*targets[static_cast<std::size_t>(index)]);
        const engine::Vec2 middle{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        player.perform(MonkeyAction{.kind = E_Kind::Tap, .from = middle, .aim = "trying to leave"});
        player.step(TRY_FRAMES);
        if (changed(driver, before)) return true;
    }
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    for (int row = 0; row < GRID; ++row)
        for (int column = 0; column < GRID; ++column) {
            // Aims at the middle of each cell: on a screen 640 wide from 0, the columns are at
            // about 107, 320 and 533.
            const engine::Vec2 at{origin.x + size.width * (column + 0.5f) / GRID,
                                  origin.y + size.height * (row + 0.5f) / GRID};
            player.perform(MonkeyAction{.kind = E_Kind::Tap, .from = at, .aim = "trying to leave"});
            player.step(TRY_FRAMES);
            if (changed(driver, before)) return true;
        }
    return false;
}

bool ScreenWatch::tryToLeave(MonkeyPlayer& player, testing_support::GameDriver& driver) {
    const std::string before = screenOf(driver.scene());
    player.note("the screen stood still; trying to leave it: " + before);
    bool left = oneRound(player, driver, before);
    if (!left) {
        player.note("nothing left it; waiting for late answers");
        const auto start = std::chrono::steady_clock::now();
        // The result is not needed, as the screen is compared again below. A change that came by
        // itself counts as leaving; otherwise a second round is tried.
        driver.settle([&] { return changed(driver, before); }, lateAnswers_);
        const auto waited = std::chrono::steady_clock::now() - start;
        player.note(fmt::format("waited {} ms of real time",
                                std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
        left = changed(driver, before) || oneRound(player, driver, before);
    }
    // Makes the next standsStill() start a full new span, even if the same screen is showing
    // again.
    screen_.clear();
    return left;
}

} // namespace monkey
