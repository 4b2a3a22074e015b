/*
 * Turns one seed into a stream of touches, keys, typing and waits, and carries them out on the
 * running game. playOne() draws a kind of action by its share, lets a draw helper fill in points
 * or text, and hands the result to perform(), which logs it, dispatches it and steps frames. The
 * helpers share one generator, so adding, dropping or reordering a draw changes what a seed plays
 * from there on. Frames pass through step() alone, which keeps the count that game time and the
 * log's @ marks come from.
 */
#include "MonkeyPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>

#include "engine/core/Application.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/NodeTree.h"

namespace monkey {

namespace {

using E_Kind = MonkeyAction::E_Kind;

// The player's finger, the mouse's in the program.
constexpr int FINGER = 0;
constexpr int DRAG_MOVES = testing_support::GameDriver::DRAG_MOVES;

// How often each action comes, in thousandths; what is left over is a wait.
constexpr int TAP_TARGET = 480;
constexpr int TAP_ANYWHERE = 120;
constexpr int DRAG = 130;
constexpr int HOLD = 50;
constexpr int BACK = 60;
constexpr int TYPE = 30;
constexpr int AWAY = 5;

// Frames between a person's actions, and the spans of the longer ones.
constexpr int PAUSE_LOW = 2;
constexpr int PAUSE_HIGH = 40;
constexpr int HOLD_LOW = 40;
constexpr int HOLD_HIGH = 150;
constexpr int WAIT_LOW = 30;
constexpr int WAIT_HIGH = 300;
constexpr int AWAY_LOW = 60;
constexpr int AWAY_HIGH = 3600;
constexpr int LONGEST_TYPED = 24;
// The weight of a target never picked; one picked n times weighs 1/(n+1) of it.
constexpr std::uint64_t NOVELTY = 720720;

// What a player might type: plain letters, digits, marks, accented and Japanese letters and an emoji.
constexpr std::array<std::string_view, 16> TYPED{
    "a", "Z", "7", "_", "-", "!", "%", "'", "<", "\"", "é", "あ", "ン", "漢", "\xF0\x9F\x90\x89", "\\"};

engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }

// Doubles as the key of picked_: unnamed nodes of one type share a single count, and so do nodes
// with the same type and name.
std::string describe(const engine::Node& node) {
    return node.getName().empty() ? std::string(node.typeName())
                                  : fmt::format("{} \"{}\"", node.typeName(), node.getName());
}

} // namespace

MonkeyPlayer::MonkeyPlayer(testing_support::GameDriver& driver, std::uint64_t seed, const std::string& logPath)
    : driver_(driver), draws_(seed), logPath_(logPath), logFile_(logPath, std::ios::trunc) {
    // Has to be the first line written: the replay test reads the seed back from the log's header.
    log(fmt::format("{}{}", SEED_LINE, seed));
}

// Keeps the drawing order, which drawTarget() relies on to turn a roll into the same node again.
// The pointers belong to the scene, so ask again once frames have been stepped.
std::vector<engine::Node*> MonkeyPlayer::touchTargets(engine::Node* root) {
    const engine::Director& director = engine::Director::instance();
    const engine::Rect screen{director.getVisibleOrigin(), director.getVisibleSize()};
    std::vector<engine::Node*> found;
    for (engine::Node* node : testing_support::inDrawingOrder(root)) {
        if (!testing_support::GameDriver::takesTouches(*node) || !testing_support::isShown(*node)) continue;
        const engine::Rect box = testing_support::worldBox(*node);
        if (screen.contains({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2})) found.push_back(node);
    }
    return found;
}

MonkeyAction MonkeyPlayer::playOne() {
    MonkeyAction action;
    // The roll loses one share after another until it falls below zero. With 650: less 480 is 170,
    // less 120 is 50, less 130 is -80, so a drag. The shares add up to 875, which leaves 125 in a
    // thousand for the wait.
    int roll = static_cast<int>(draws_.below(SeededDraws::PER_MILLE));
    auto take = [&roll](int share) {
        roll -= share;
        return roll < 0;
    };
    if (take(TAP_TARGET))
        action = drawTap();
    else if (take(TAP_ANYWHERE))
        action = MonkeyAction{.kind = E_Kind::Tap, .from = randomPoint()};
    else if (take(DRAG))
        action = drawDrag();
    else if (take(HOLD))
        action =
            MonkeyAction{.kind = E_Kind::Hold, .from = randomPoint(), .frames = draws_.between(HOLD_LOW, HOLD_HIGH)};
    else if (take(BACK))
        action = MonkeyAction{.kind = E_Kind::Back};
    else if (take(TYPE))
        action = drawType();
    else if (take(AWAY))
        action = MonkeyAction{.kind = E_Kind::Away, .frames = draws_.between(AWAY_LOW, AWAY_HIGH)};
    else
        action = MonkeyAction{.kind = E_Kind::Wait, .frames = draws_.between(WAIT_LOW, WAIT_HIGH)};
    perform(action);
    // A person's pause before the next touch.
    perform(MonkeyAction{.kind = E_Kind::Wait, .frames = draws_.between(PAUSE_LOW, PAUSE_HIGH)});
    return action;
}

engine::Node* MonkeyPlayer::drawTarget() {
    const std::vector<engine::Node*> targets = touchTargets(driver_.scene());
    // Leaves before the draw below, which needs a total above zero.
    if (targets.empty()) return nullptr;
    std::vector<std::uint64_t> weights;
    std::uint64_t total = 0;
    for (const engine::Node* target : targets) {
        // A target not seen before gets a count of 0 from the map and weighs the full 720720;
        // after three picks it weighs 180180.
        weights.push_back(NOVELTY / static_cast<std::uint64_t>(1 + picked_[describe(*target)]));
        total += weights.back();
    }
    // With weights 720720 and 180180 the total is 900900. A roll of 800000 passes the first,
    // leaving 79280, and stops at the second. As the roll is below the total, the walk ends inside
    // the list.
    std::uint64_t roll = draws_.below(total);
    std::size_t index = 0;
    while (roll >= weights[index]) roll -= weights[index++];
    ++picked_[describe(*targets[index])];
    return targets[index];
}

MonkeyAction MonkeyPlayer::drawTap() {
    const engine::Node* target = drawTarget();
    if (!target) return MonkeyAction{.kind = E_Kind::Tap, .from = randomPoint(), .aim = "no target"};
    return MonkeyAction{.kind = E_Kind::Tap, .from = pointIn(*target), .aim = describe(*target)};
}

MonkeyAction MonkeyPlayer::drawDrag() {
    // Half the drags start on a touch target (a list, a slider, a unit to move), the rest anywhere.
    if (draws_.chance(SeededDraws::PER_MILLE / 2)) {
        // With no target on the screen this falls through to a drag from anywhere.
        if (const engine::Node* target = drawTarget()) {
            const engine::Vec2 from = pointIn(*target);
            return MonkeyAction{.kind = E_Kind::Drag, .from = from, .to = randomPoint(), .aim = describe(*target)};
        }
    }
    const engine::Vec2 from = randomPoint();
    return MonkeyAction{.kind = E_Kind::Drag, .from = from, .to = randomPoint()};
}

MonkeyAction MonkeyPlayer::drawType() {
    // Counts entries of TYPED, not bytes: 24 four-byte letters make 96 bytes. At least one entry,
    // none of them a space, keeps the rule for MonkeyAction's text.
    const int length = draws_.between(1, LONGEST_TYPED);
    std::string text;
    for (int letter = 0; letter < length; ++letter) text += TYPED[draws_.below(TYPED.size())];
    return MonkeyAction{.kind = E_Kind::Type, .text = text};
}

engine::Vec2 MonkeyPlayer::randomPoint() {
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    const float x = draws_.within(origin.x, origin.x + size.width);
    const float y = draws_.within(origin.y, origin.y + size.height);
    return {x, y};
}

engine::Vec2 MonkeyPlayer::pointIn(const engine::Node& node) {
    const engine::Rect box = testing_support::worldBox(node);
    // Mostly the middle, as people aim; sometimes anywhere inside, edges included.
    if (draws_.chance(SeededDraws::PER_MILLE * 3 / 4))
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    const float x = draws_.within(box.minX(), box.maxX());
    const float y = draws_.within(box.minY(), box.maxY());
    return {x, y};
}

void MonkeyPlayer::perform(const MonkeyAction& action) {
    // Logged before anything is dispatched, so the mark is the frame at which the action starts.
    log(fmt::format("@{} {}", frames_, action.toLine()));
    switch (action.kind) {
    case E_Kind::Tap:
        touches().touchBegan(FINGER, action.from);
        // The finger stays down for a frame, so the game gets to run between press and release.
        step(1);
        touches().touchEnded(FINGER, action.from);
        break;
    case E_Kind::Drag:
        touches().touchBegan(FINGER, action.from);
        for (int move = 1; move <= DRAG_MOVES; ++move) {
            step(1);
            // The cast keeps the fraction from being cut to 0 by integer division. The last move
            // has fraction 1 and lands on the end point, where the finger rests one more frame
            // before it lifts.
            touches().touchMoved(FINGER, action.from + (action.to - action.from) * (float(move) / DRAG_MOVES));
        }
        step(1);
        touches().touchEnded(FINGER, action.to);
        break;
    case E_Kind::Hold:
        touches().touchBegan(FINGER, action.from);
        step(action.frames);
        touches().touchEnded(FINGER, action.from);
        break;
    case E_Kind::Back: engine::Director::instance().getKeypadDispatcher().backPressed(); break;
    case E_Kind::Type:
        // With no field attached the text is dropped, though its line stays in the log.
        if (engine::TextInput::instance().attached()) engine::TextInput::instance().insertText(action.text);
        break;
    case E_Kind::Away:
        driver_.application().enterBackground();
        step(action.frames);
        driver_.application().enterForeground();
        break;
    case E_Kind::Wait: break;
    }
    // A wait spends its frames here. The other kinds get one frame more for the game to act on
    // what was sent, so a hold of 90 takes 91.
    step(action.kind == E_Kind::Wait ? action.frames : 1);
}

void MonkeyPlayer::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        std::this_thread::sleep_until(nextFrame_);
        driver_.step();
        ++frames_;
        // A frame that overran REAL_FRAME moves the schedule up to now; otherwise the frames after
        // a slow one would rush by without a sleep until they had caught up.
        nextFrame_ = std::max(nextFrame_ + REAL_FRAME, std::chrono::steady_clock::now());
    }
}

// Comes from the frame count and not the clock, so a slow machine does not change when game time
// runs out.
double MonkeyPlayer::gameSeconds() const { return static_cast<double>(frames_) * engine::Application::STEPPED_FRAME; }

// The # after the frame mark makes MonkeyAction::parse() pass the line over in a replay.
void MonkeyPlayer::note(const std::string& line) { log(fmt::format("@{} # {}", frames_, line)); }

void MonkeyPlayer::log(const std::string& line) {
    logFile_ << line << '\n';
    // Lines left in the stream's buffer would be lost if the process died.
    logFile_.flush();
    recent_.push_back(line);
    if (recent_.size() > RECENT_LINES) recent_.pop_front();
}

std::string MonkeyPlayer::recentLog() const {
    std::string out;
    for (const std::string& line : recent_) out += line + "\n";
    return out;
}

} // namespace monkey
