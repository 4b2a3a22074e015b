/*
 * Drives the timer display through three phases. attachTimer() adds the window, the end of its
 * appearance animation creates the labels and sets the timer running, and from then on update()
 * writes the time and starts the countdown effects. finish() and dettachTimer() both tear
 * everything down and stop it, the first with a sound.
 */
#include "reversi/scene/battle/parts/crazybeat/Timer.h"

#include "engine/actions/Actions.h"
#include "fmt/format.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
constexpr const char* kCountDownSound = "sound/se/tb_good";
constexpr const char* kFinishSound = "sound/se/combo_30";
constexpr const char* kZeroTime = "00:00";
constexpr uint8_t kGlowOpacity = 85;
constexpr float kGlowScale = 1.1f;
constexpr float kCountDownScale = 3.0f;
constexpr float kCountDownSeconds = 1.0f / 3.0f;
constexpr float kTintDelay = 0.1f;
constexpr int64_t kMicro = 1000000;

// Accepts null, so labels that were never created need no check by the caller.
void removeNode(engine::Label* label) {
    if (label) label->removeFromParent();
}
} // namespace

Timer* Timer::create(mode::CrazyBeat* scene) { return engine::makeAutoreleasedFrom<Timer>(scene); }

Timer::~Timer() { removeLabels(); }

// Zero-padding to eight digits puts whole seconds in the first two and hundredths in the next two:
// 2540000 becomes "02540000" and gives "02:54". This holds from 0 to 99999999, just under 100
// seconds.
std::string Timer::createTimeStringFromInteger(int64_t microseconds) {
    const std::string digits = fmt::format("{:08d}", microseconds);
    return digits.substr(0, 2) + ":" + digits.substr(2, 2);
}

void Timer::attachTimer(int z) {
    engine::Node* read = lib::extension::util::readCCBI(
        DIRECTORY, "window.ccbi", engine::Callback<void(engine::Node*)>::weak(this, &Timer::appearanceCallback));
    if (!read) return;
    window = read;
    scene->addChild(read, z);
}

void Timer::appearanceCallback(engine::Node* /*node*/) {
    // A second call must not add a second set of labels, and after a detach there is no window
    // left to put them in.
    if (running || !window) return;
    const std::string full = createTimeStringFromInteger(
        static_cast<int64_t>(reversi::battle::mode::CrazyBeat::BEAT_END_TIME * static_cast<double>(kMicro)));
    seconds = engine::Label::createWithBMFont(WHITE_FONT, full);
    secondsGlow = engine::Label::createWithBMFont(WHITE_FONT, full);
    for (engine::Label* label : {seconds.get(), secondsGlow.get()}) {
        if (!label) continue;
        label->setPosition({LABEL_X, LABEL_Y});
        window->addChild(label);
    }
    // The glow is the same text, slightly larger and mostly transparent, at the same position as
    // the main label.
    if (secondsGlow) {
        secondsGlow->setOpacity(kGlowOpacity);
        secondsGlow->setScale(kGlowScale);
    }
    running = true;
    countdownStage = STAGE_FULL;
}

void Timer::update(double remaining) {
    if (!running) return;
    const auto t = static_cast<int64_t>(remaining * static_cast<double>(kMicro));
    // A negative time leaves the last text standing; the formatter is not made for a minus sign.
    if (t < 0) return;
    // Each stage needs the one before it, so a stage plays once and none is skipped. If the first
    // update already has 1.5 s left, it plays 3, the next one plays 2, and 1 waits until 1 s is
    // left.
    if (t <= 3 * kMicro && countdownStage == STAGE_FULL) {
        attachCountDownAnimation(3 * kMicro);
        countdownStage = 3;
    } else if (t <= 2 * kMicro && countdownStage == 3) {
        attachCountDownAnimation(2 * kMicro);
        countdownStage = 2;
    } else if (t <= kMicro && countdownStage == 2) {
        attachCountDownAnimation(kMicro);
        countdownStage = 1;
    }
    setTimeLabel(createTimeStringFromInteger(t));
}

void Timer::attachCountDownAnimation(int64_t microseconds) {
    lib::extension::sound::SoundSingleton::PlaySE(kCountDownSound);
    removeNode(countDown.get());
    countDown = engine::Label::createWithBMFont(YELLOW_FONT, createTimeStringFromInteger(microseconds));
    if (!countDown || !window) return;
    countDown->setPosition({LABEL_X, LABEL_Y});
    countDown->setColor({255, 255, 255});
    // With additive blending, tinting to black makes the number vanish: black adds nothing to the
    // picture. The tint ends after about 0.43 s, the scaling after 0.33 s.
    countDown->setBlendFunc(engine::BlendFunc::ALPHA_ADDITIVE);
    window->addChild(countDown.get());
    countDown->runAction(engine::Spawn::create(
        engine::EaseOut::create(engine::ScaleTo::create(kCountDownSeconds, kCountDownScale), 2.0f),
        engine::Sequence::create(engine::DelayTime::create(kTintDelay),
                                 engine::TintTo::create(kCountDownSeconds, 0, 0, 0))));
}

void Timer::setTimeLabel(const std::string& text) {
    if (seconds) seconds->setString(text);
    if (secondsGlow) secondsGlow->setString(text);
}

std::string Timer::getTimeText() const { return seconds ? seconds->getString() : std::string(); }

void Timer::finish() {
    setTimeLabel(kZeroTime);
    removeLabels();
    running = false;
    lib::extension::sound::SoundSingleton::PlaySE(kFinishSound);
}

void Timer::dettachTimer() {
    removeLabels();
    running = false;
}

// Clearing the window also makes a late appearanceCallback() return without creating labels.
void Timer::removeLabels() {
    removeNode(seconds.get());
    removeNode(secondsGlow.get());
    removeNode(countDown.get());
    seconds = nullptr;
    secondsGlow = nullptr;
    countDown = nullptr;
    if (window) window->removeFromParent();
    window = nullptr;
}

} // namespace reversi::scene::battle::parts::crazybeat
