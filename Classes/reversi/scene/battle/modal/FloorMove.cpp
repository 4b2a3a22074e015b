/*
 * Shows the banner for moving to another floor, with the current and last floor numbers set into
 * its digit sprites. Two clocks start in onEnter and run independently: a timer reports to the
 * parent after NOTIFY_DELAY, and the end of the animation removes the modal. Unlike the modals
 * that swallow touches, this one turns its own touch handling off.
 */
#include "reversi/scene/battle/modal/FloorMove.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/mode/Normal.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const ONE_DIGIT_FILE = "1.ccbi";
const char* const TWO_DIGIT_FILE = "2.ccbi";
const char* const FLOOR_SOUND = "sound/se/flour_change";
// The highest floor count that still uses the one-digit banner: 9 floors take "1.ccbi", 10 take
// "2.ccbi".
constexpr int TWO_DIGIT_FLOORS = 9;

// Loads the digit into the banner's sprite of `tag`; a missing sprite is passed over.
void setDigit(engine::Node* banner, int tag, int digit, bool tens) {
    auto* sprite = dynamic_cast<engine::Sprite*>(lib::extension::util::getOffspringByTag(banner, tag));
    if (!sprite) return;
    if (tens) sprite->setOpacity(FloorMove::TENS_OPACITY);
    sprite->initWithFile(FloorMove::digitImagePath(digit));
}
} // namespace

FloorMove* FloorMove::create() { return engine::makeAutoreleased<FloorMove>(); }

engine::Scene* FloorMove::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool FloorMove::init() {
    if (!BattleModal::init()) return false;
    setTouchEnabled(false);
    return true;
}

// Without a mode both counts are 0, so the one-digit banner is chosen and shows 0 for each number.
int FloorMove::getCurrentFloorNum() const { return normalMode_ ? static_cast<int>(normalMode_->GetFloor()) : 0; }

int FloorMove::getMaxFloorNum() const { return normalMode_ ? static_cast<int>(normalMode_->GetFloorMax()) : 0; }

std::string FloorMove::digitImagePath(int digit) {
    return productionDirectory("floor_movement") + "floor_movement/t_" + std::to_string(digit) + ".png";
}

void FloorMove::onEnter() {
    BattleModal::onEnter();
    const bool twoDigits = getMaxFloorNum() > TWO_DIGIT_FLOORS;
    engine::Node* banner = lib::extension::util::readCCBIOnce(
        productionDirectory("floor_movement"), twoDigits ? TWO_DIGIT_FILE : ONE_DIGIT_FILE,
        lib::extension::util::CCBICallback::weak(this, &FloorMove::onAnimationComplete));
    if (banner) {
        addCentred(banner);
        replaceDigits(banner);
    }
    // Scheduled whether or not the banner was read, so a missing timeline does not hold back the
    // report.
    scheduleOnce(engine::Scheduler::Tick::weak(this, &FloorMove::callbackNextSceneSchedule), "floor", NOTIFY_DELAY);
    lib::extension::sound::SoundSingleton::PlaySE(FLOOR_SOUND);
    hasBanner_ = banner != nullptr;
}

void FloorMove::replaceDigits(engine::Node* banner) { replaceDigits(banner, getCurrentFloorNum(), getMaxFloorNum()); }

// The banner is chosen by the total, so a low current floor gets a leading zero. Floor 7 of 12
// sets the tens to 0 and 1 and the units to 7 and 2; floor 3 of 9 sets only the units, 3 and 9.
// The tens are single digits only up to 99 floors.
void FloorMove::replaceDigits(engine::Node* banner, int current, int floors) {
    if (floors > TWO_DIGIT_FLOORS) {
        setDigit(banner, CURRENT_TENS, current / 10, true);
        setDigit(banner, MAX_TENS, floors / 10, true);
    }
    setDigit(banner, CURRENT_UNITS, current % 10, false);
    setDigit(banner, MAX_UNITS, floors % 10, false);
}

void FloorMove::callbackNextSceneSchedule(float /*dt*/) {
    // Keeps the modal alive through the report, as hasBanner_ is still read afterwards.
    engine::RefPtr<FloorMove> alive(this);
    notifyParent();
    // Without a banner nothing else would take the modal away.
    if (!hasBanner_) removeFromParent();
}

// Only removes the modal; the report belongs to the timer.
void FloorMove::onAnimationComplete(engine::Node* /*node*/) { removeFromParent(); }

} // namespace reversi::scene::battle::modal
