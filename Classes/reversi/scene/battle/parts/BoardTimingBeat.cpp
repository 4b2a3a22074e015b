// The timing beat on the board: whether one follows the flips, the square that carries the ring, the herald
// text, the ring itself and the one decision (a tap, the ring running out, or a grade another player sent).
#include "reversi/scene/battle/parts/Board.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/common/TimingBeat.h"

namespace reversi::scene::battle::parts {

namespace {
constexpr int kHeraldOrder = 10000000;
constexpr float kHeraldFontSize = 50;
constexpr uint8_t kHeraldOpacity = 50;
constexpr float kHeraldEnter = 0.06f;
constexpr float kFadeOut = 1.0f;
constexpr float kFadeRate = 2.0f;
} // namespace

// Each call that finds a unit draws a new lot, so the answer should be asked for once per turn and
// kept. A missing man, deck or top unit means no lot and no beat.
bool Board::isTimingBeatOccured() {
    const auto* mode = getMode();
    if (!mode || !mode->HasCurrentTurnMan()) return false;
    Object* man = getManage()->GetPlayerManage()->GetManPlayer();
    const Unit* unit = man && man->GetDeck() ? man->GetDeck()->TopStackUnitList() : nullptr;
    // The lot is drawn before the multiplayer test, so that every peer draws alike.
    const bool lot = unit && unit->LotOccuranceTimingBeat() != 0;
    if (getManage()->IsMultiOtherTurn()) return false;
    return lot;
}

// Must run after the flips are queued, because it marks the last one as followed by a beat. The
// ring's square lies one step past that flip in its direction: a last flip at (4, 5) heading
// towards larger x gives (5, 5). With an empty queue the stored square is left as it was.
void Board::setTimingBeatAnimationInfo() {
    const BattleBoard* board = getBattleBoard();
    if (flipQueue_.empty() || !board) return;
    ReverseCellAnimationInfo& last = flipQueue_.back();
    last.timingBeatFollows = 1;
    const Point beyond = BattleBoard::GetPointByDirection(last.point, last.direction);
    timingBeatCell_ = static_cast<int32_t>(board->GetIndexFromPoint(beyond));
}

// Slides the herald in and starts the ring when it arrives. The ring's square is read at that
// moment, so setTimingBeatAnimationInfo must have run before.
void Board::runTimingBeatStartAnimation() {
    const engine::Vec2 screen = screenSize();
    engine::WeakPtr<Board> self(this);
    auto start = [self] {
        if (Board* alive = self.get()) {
            alive->runTimingBeatAnimation(static_cast<unsigned>(alive->timingBeatCell_));
            alive->resetSkillInvocation();
        }
    };
    engine::Label* herald = engine::Label::createWithTTF("TimingBeat!!", "Arial", kHeraldFontSize);
    // Without a label there is no slide to wait for, so the ring starts at once and the turn still
    // goes on.
    if (!herald) {
        start();
        return;
    }
    herald->setOpacity(kHeraldOpacity);
    // Starts off screen to the right: on a screen 640 wide it slides from x 960 to 320.
    herald->setPosition(screen.x * 1.5f, screen.y / 2);
    getLayer()->addChild(herald, kHeraldOrder);
    herald->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(kHeraldEnter, screen.x / 2, screen.y / 2)),
        engine::CallFunc::create(start), engine::RemoveSelf::create()));
}

// Opens the beat for one decision and attaches the ring, handing over any earlier ring. Speed and
// easing come from the practice player's top unit, with 0 and 1 when there is none.
void Board::runTimingBeatAnimation(unsigned index) {
    Cell* cell = getCellNode(index);
    Object* player = getPracticePlayer();
    const Unit* unit = player && player->GetDeck() ? player->GetDeck()->TopStackUnitList() : nullptr;
    ringActive_ = true;
    const engine::Vec2 position = cell ? cell->getPosition() : engine::Vec2(screenSize().x / 2, kAreaHeight / 2);
    ring_ = timingBeat_->attachTimingBeatAnimation(
        ring_.get(), getLayer(), position, getContentScaleFactor(),
        unit ? static_cast<int>(unit->GetTimingBeatSpeed()) : 0, unit ? unit->GetTimingBeatScaleEaseRate() : 1.0f,
        engine::Callback<void(engine::Node*)>::weak(this, &Board::onTimingBeatAnimationFinish));
}

// Divides out the board's scale and the ring's final share, so the value does not depend on the
// display size: a ring at exactly getContentScaleFactor() * kFinalShare reads as 1. Without a ring
// it is 0.
float Board::getTimingBeatScaleValue() const {
    if (!ring_) return 0;
    return ring_->getScale() / getContentScaleFactor() / common::TimingBeat::kFinalShare;
}

void Board::decisionTimingBeatFromPoint(const engine::Vec2& /*position*/) {
    if (!ringActive_) return;
    // Closed before anything else, so a second tap, or the ring running out during the fade,
    // cannot grade the same beat again.
    ringActive_ = false;
    Object* player = getPracticePlayer();
    const unsigned grade =
        player ? static_cast<unsigned>(player->GetTechnicManage()->GetTimingBeatType(getTimingBeatScaleValue()))
               : static_cast<unsigned>(common::TimingBeat::Miss);
    // The grade was taken from the ring's scale above, before this call stops the ring and fades
    // it.
    runDecisionTimingBeatAnimation(grade);
    runTimingBeatGradeAnimtaion(grade);
}

void Board::runDecisionTimingBeatAnimation(unsigned /*grade*/) {
    Manage* manage = getManage();
    // With no ring there is no fade to lead to detachTimingBeatAnimation, so in multiplayer the
    // end is reported directly.
    if (manage && manage->IsMulti() && !ring_) {
        notifyReverseAnimationEnd();
        return;
    }
    if (!ring_) return;
    // Any scaling still running on the ring stops here, so it fades out at the size it had when
    // the decision fell.
    ring_->stopAllActions();
    engine::WeakPtr<Board> self(this);
    ring_->runAction(engine::Sequence::create(engine::EaseOut::create(engine::FadeOut::create(kFadeOut), kFadeRate),
                                              engine::CallFunc::create([self] {
                                                  if (Board* alive = self.get()) alive->detachTimingBeatAnimation();
                                              })));
}

// Needs timingBeatCell_, so it must run before detachTimingBeatAnimation sets that to 0.
void Board::runTimingBeatGradeAnimtaion(unsigned grade) {
    Cell* cell = getCellNode(static_cast<uint32_t>(timingBeatCell_));
    const engine::Vec2 position = cell ? cell->getPosition() : engine::Vec2(screenSize().x / 2, kAreaHeight / 2);
    timingBeat_->attachGradeAnimation(grade, getLayer(), position);
}

void Board::onTimingBeatAnimationFinish(engine::Node* /*ring*/) {
    unsigned grade = 0;
    // A grade waiting in the scene wins over a miss. Otherwise missTimingBeat shows one, unless a
    // tap has already decided the beat and cleared ringActive_.
    if (sceneTakeStackedTimingBeat(grade))
        runTimingBeatGradeAnimtaion(grade);
    else
        missTimingBeat();
    detachTimingBeatAnimation();
}

void Board::missTimingBeat() {
    if (!ringActive_) return;
    ringActive_ = false;
    runTimingBeatGradeAnimtaion(common::TimingBeat::Miss);
}

void Board::detachTimingBeatAnimation() {
    // Read before the fields are cleared. A beat whose square was set but whose ring was never
    // attached counts too, so its end is still reported; on a second call both are empty and
    // nothing is scheduled.
    const bool hadRing = ring_ || timingBeatCell_ != 0;
    if (ring_) {
        ring_->stopAllActions();
        ring_->removeFromParent();
        ring_ = nullptr;
    }
    ringActive_ = false;
    timingBeatCell_ = 0;
    // The ring's end and a decision's fade both come here; only the first reports.
    if (hadRing) scheduleReverseEnd();
}

} // namespace reversi::scene::battle::parts
