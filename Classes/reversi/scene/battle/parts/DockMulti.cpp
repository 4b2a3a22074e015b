// The dock in a multiplayer battle: the "your turn" banner over the unit that moves, the thinking mark of
// a waiting player and the turn countdown on the raised piece.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/WallClock.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/DockNodes.h"

namespace reversi::scene::battle::parts {

using namespace dock;

namespace {
constexpr float COUNT_DOWN_FADE = 0.2f;
constexpr float COUNT_DOWN_BAR_DROP = 5;
const engine::Vec2 COUNT_DOWN_LABEL_AT{54.5f, 117};

void fadeAway(engine::Node* node) {
    if (node)
        node->runAction(
            engine::Sequence::create(engine::FadeOut::create(COUNT_DOWN_FADE), engine::RemoveSelf::create()));
}
} // namespace

// Shows the banner over the unit's piece, replacing an earlier one, and starts the tick that keeps
// it there.
void Dock::runMultiActiveTurnNotification(Unit* unit) {
    detachMultiActiveTurnNotification();
    const int position = getDockItemIndexOfUnit(unit);
    engine::Sprite* piece = getUnit(position);
    if (!piece || !piece->getParent()) return;
    activeTurn_ = lib::extension::util::readCCBI(DISPLAY_DIRECTORY, "your_turn1.ccbi");
    if (!activeTurn_) return;
    // The banner is a sibling of the piece, not a child, and carries the dock position as its tag;
    // onActiveTurnTick reads the tag to find the piece again.
    piece->getParent()->addChild(activeTurn_.get(), TURN_BANNER_Z, position);
    countDownPosition_ = position;
    // Places the banner at once; otherwise it would stand at its default position until the first
    // scheduled tick.
    onActiveTurnTick(0);
    ticker_->schedule(engine::Scheduler::Tick::weak(this, &Dock::onActiveTurnTick), BANNER_KEY, ARRANGE_INTERVAL);
}

void Dock::onActiveTurnTick(float) {
    engine::Node* banner = activeTurn_.get();
    engine::Sprite* piece = banner ? getUnit(banner->getTag()) : nullptr;
    if (!piece) return;
    const float height = piece->getContentSize().height * piece->getScaleY();
    // The banner follows the piece as it moves, one and a half scaled heights above its position:
    // 100 high at scale 0.5 gives 75.
    banner->setPosition(piece->getPosition() + engine::Vec2(0, height * 1.5f));
}

void Dock::detachMultiActiveTurnNotification() {
    // The tick is stopped before its banner goes.
    ticker_->unschedule(BANNER_KEY);
    if (activeTurn_) activeTurn_->removeFromParent();
    activeTurn_ = nullptr;
}

// Hangs the mark on the focus node of the raised piece, so it moves with that node. Without a
// raised piece or a focus there is nothing to hang it on, and no mark is shown.
void Dock::attachThinkingAnimation() {
    detachThinkingAnimation();
    engine::Sprite* piece = getCurrentPickedUnit();
    engine::Node* focus = piece ? piece->getChildByTag(FocusTag) : nullptr;
    if (!focus) return;
    thinking_ = lib::extension::util::readCCBI(THINKING_DIRECTORY, "thinking.ccbi");
    if (!thinking_) return;
    thinking_->setPosition(centreOf(focus));
    focus->addChild(thinking_.get(), THINKING_Z);
}

void Dock::detachThinkingAnimation() {
    if (thinking_) thinking_->removeFromParent();
    thinking_ = nullptr;
}

void Dock::attachTurnLimitCountDown() {
    // Only a battle with another person in it counts down.
    std::set<int64_t> persons;
    // A set counts each person once however many members they control: ids 7, 7, 7 give one person
    // and no countdown, 7 and 9 give two and it runs.
    for (Object* member : membersOf(player_)) persons.insert(member->GetControlTPlayerMainId());
    if (persons.size() <= 1) return;
    engine::Sprite* piece = getCurrentPickedUnit();
    if (!piece) return;
    // This clears the piece of the previous countdown, which may be another one than the piece
    // raised now; the two removals after it clear the raised piece itself.
    deatachTurnLimitCountDown();
    piece->removeChildByTag(CountDownBarTag);
    piece->removeChildByTag(CountDownLabelTag);
    engine::Sprite* bar = spriteOrEmpty(COUNT_DOWN_BAR);
    // With the anchor at the bottom edge, scaling in y makes the bar sink towards its foot instead
    // of shrinking to its middle.
    bar->setAnchorPoint({0.5f, 0});
    engine::Vec2 under = centreOf(piece);
    if (engine::Node* focus = piece->getChildByTag(FocusTag))
        under = focus->getPosition() - engine::Vec2(0, focus->getContentSize().height / 2);
    bar->setPosition(under - engine::Vec2(0, COUNT_DOWN_BAR_DROP));
    piece->addChild(bar, THINKING_Z, CountDownBarTag);
    engine::Label* label = engine::Label::createWithBMFont(COUNT_DOWN_FONT, "15");
    if (!label) label = engine::Label::create();
    label->setPosition(COUNT_DOWN_LABEL_AT);
    piece->addChild(label, THINKING_Z, CountDownLabelTag);
    countDownStart_ = engine::wallclock::now();
    // Remembers the piece by position, so the tick and the removal still find it after another one
    // has been raised.
    countDownPosition_ = pickedPosition_;
    countDownShown_ = static_cast<int>(COUNT_DOWN_SECONDS);
    countingDown_ = true;
    ticker_->schedule(engine::Scheduler::Tick::weak(this, &Dock::onCountDownTick), COUNT_DOWN_KEY, ARRANGE_INTERVAL);
}

void Dock::onCountDownTick(float) {
    engine::Sprite* piece = getUnit(countDownPosition_);
    if (!piece) return;
    // Time is measured from the start instead of summed up per tick, so slow frames don't stretch
    // the countdown. A clock that was set back counts as zero elapsed.
    const double elapsed = std::max(0.0, engine::wallclock::now() - countDownStart_);
    // Whole seconds elapsed are taken off 15: 0.4 s still shows 15, 3.7 s shows 12, and from 15 s
    // on it stays at 0.
    const int left = std::max(0, static_cast<int>(COUNT_DOWN_SECONDS) - static_cast<int>(std::floor(elapsed)));
    if (left != countDownShown_) {
        countDownShown_ = left;
        if (auto* label = dynamic_cast<engine::Label*>(piece->getChildByTag(CountDownLabelTag)))
            label->setString(std::to_string(left));
    }
    if (auto* bar = dynamic_cast<engine::Sprite*>(piece->getChildByTag(CountDownBarTag))) {
        // The part of the time that is left: 1 at the start, 0.75 after 3.75 s, and 0 from 15 s on
        // because elapsed is capped.
        const float share = 1 - static_cast<float>(std::min(elapsed, double{COUNT_DOWN_SECONDS}) / COUNT_DOWN_SECONDS);
        bar->setScaleY(share);
    }
    // The server decides the time-out; the display only stops.
    if (elapsed > COUNT_DOWN_SECONDS) {
        ticker_->unschedule(COUNT_DOWN_KEY);
        countingDown_ = false;
    }
}

void Dock::deatachTurnLimitCountDown() {
    ticker_->unschedule(COUNT_DOWN_KEY);
    countingDown_ = false;
    engine::Sprite* piece = getUnit(countDownPosition_);
    if (!piece) return;
    for (const int tag : {CountDownBarTag, CountDownLabelTag}) {
        engine::Node* node = piece->getChildByTag(tag);
        if (!node) continue;
        // Without its tag the fading node is no longer found by the tick or by a new countdown,
        // which can use the same tags at once while the old nodes fade out.
        node->setTag(-1);
        fadeAway(node);
    }
}

} // namespace reversi::scene::battle::parts
