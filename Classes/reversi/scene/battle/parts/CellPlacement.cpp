// Placing a piece on the square: the plain placement with its shock wave, and a skill's strong placement
// that drops the piece from the sky with its trail, its aura and its landing shock.
#include "reversi/scene/battle/parts/Cell.h"

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"

namespace reversi::scene::battle::parts {

namespace {
const char* const kFall = "battle/effect/skill_cut_in/fall/Published-iOS/";
const char* const kLocus = "battle/effect/skill_cut_in/locus/Published-iOS/pa/pa_1.png";
// Above every order the square's other nodes use, so the falling piece passes over them.
constexpr int kStrongOrder = 617;
constexpr int kShockFirst = 604;
constexpr int kShockSecond = 605;
constexpr float kFallReach = 610;
constexpr float kFallHeight = 1120;
constexpr float kFallTime = 1.0f / 6;
constexpr float kJump = 43;
} // namespace

void Cell::putUnit(const Object* player, const Unit* unit) {
    using namespace engine;
    changeUnitSprite(player, unit);
    if (piece_) {
        // The piece is lifted by 43 and brought down by the same amount in 0.05 s, which leaves
        // its position unchanged. One frame at scale 1.1 then marks the impact.
        piece_->setPosition(piece_->getPosition() + Vec2(0, kJump));
        piece_->runAction(Sequence::create(DelayTime::create(1.0f / 60), MoveBy::create(0.05f, 0, -kJump),
                                           ScaleTo::create(0, 1.1f), DelayTime::create(1.0f / 60),
                                           ScaleTo::create(0, 1)));
    }
    // A null player or one without a technic manager gets the plain wave.
    const bool technique =
        player && player->GetTechnicManage() && player->GetTechnicManage()->GetObtainTechnicTypeCount() > 0;
    // Both orders are below the container's 607, so the waves spread out from behind the piece.
    const int orders[2] = {kShockFirst, kShockSecond};
    // The wave's two sprites, gold once the player has obtained a technic.
    static const char* const WAVES[2][2] = {{"shock_wave1.png", "shock_wave2.png"},
                                            {"shock_wave_technique1.png", "shock_wave_technique2.png"}};
    for (int i = 0; i < 2; ++i) {
        Node* holder = Node::create();
        holder->setPosition(position_);
        holder->setScale(scale_);
        layer_->addChild(holder, orders[i]);
        // No member refers to the holder, so it removes itself; ten seconds is far longer than the
        // 11/60 s a wave lasts. It also clears away a holder left empty by a missing frame.
        holder->runAction(Sequence::create(DelayTime::create(10), RemoveSelf::create()));
        Sprite* wave = Sprite::createWithSpriteFrameName(WAVES[technique ? 1 : 0][i]);
        if (!wave) continue;
        holder->addChild(wave);
        if (i == 0) {
            wave->setPosition(0, 105);
            wave->runAction(Spawn::create(
                MoveBy::create(0.05f, 0, 7), Sequence::create(FadeTo::create(0.05f, 145), FadeTo::create(4.0f / 60, 0)),
                Sequence::create(ScaleTo::create(0.05f, 0.85f, 1), ScaleTo::create(4.0f / 60, 0.67f, 1)),
                Sequence::create(DelayTime::create(11.0f / 60), RemoveSelf::create())));
        } else {
            // Stays invisible for the first 0.05 s, while the piece is still coming down. Its fade
            // ends at 3/60 + 5/60 + 2/60 = 10/60 s, one frame before it is removed.
            wave->setOpacity(0);
            wave->runAction(Spawn::create(Sequence::create(DelayTime::create(0.05f), FadeTo::create(0, 255),
                                                           DelayTime::create(5.0f / 60), FadeTo::create(2.0f / 60, 0)),
                                          Sequence::create(DelayTime::create(0.05f), ScaleTo::create(5.0f / 60, 1.5f),
                                                           ScaleTo::create(2.0f / 60, 1.8f)),
                                          Sequence::create(DelayTime::create(11.0f / 60), RemoveSelf::create())));
        }
    }
}

void Cell::putUnitStrong(const Object* player, const Unit* unit, engine::Action* callback) {
    using namespace engine;
    changeUnitSprite(player, unit);
    // The container stays at this order after the landing, until changeOrder() or defaultOrder()
    // is called.
    changeOrder(kStrongOrder);
    const float halfWidth = native::PreferenceSingleton::GetInstance()->window.designWidth / 2;
    // Read before the piece is moved away, as the fall is computed from it and the last step
    // returns to it exactly.
    const Vec2 rest = piece_->getPosition();
    // The piece comes in from the far side. With a half width of 320, a square at x = 500 starts
    // 610 to the left of its resting place and one at x = 100 starts 610 to the right.
    const Vec2 start = rest + Vec2(position_.x > halfWidth ? -kFallReach : kFallReach, kFallHeight);
    piece_->setPosition(start);
    strongCallback_ = callback;
    attachAuraAnimation();
    streak_ = MotionStreak::create(0.5f, 1, 50, {255, 255, 255}, kLocus);
    if (streak_) {
        streak_->setPosition(start);
        container_->addChild(streak_.get());
        WeakPtr<Cell> self(this);
        // The streak is a sibling of the piece, so it is moved to the piece's position each frame
        // to draw the trail. The name "streak" is what onStrongLanding() uses to stop this.
        timerNode_->schedule(
            [self](float) {
                Cell* alive = self.get();
                if (alive && alive->streak_ && alive->piece_) alive->streak_->setPosition(alive->piece_->getPosition());
            },
            "streak", 0);
    }
    const Vec2 d = rest - start;
    WeakPtr<Cell> self(this);
    // The sideways move is even while the drop speeds up, which bends the path. At half time the
    // piece has covered 305 of 610 across but only 0.5 * 0.5 * 1120 = 280 downwards. After the
    // landing it bounces up by 30 and settles.
    piece_->runAction(Sequence::create(
        Spawn::create(MoveBy::create(kFallTime, d.x, 0), EaseIn::create(MoveBy::create(kFallTime, 0, d.y), 2)),
        CallFunc::create([self] {
            if (Cell* alive = self.get()) alive->onStrongLanding();
        }),
        MoveBy::create(4.0f / 60, 0, 30), MoveTo::create(1.0f / 60, rest)));
}

void Cell::onStrongLanding() {
    timerNode_->unschedule("streak");
    if (streak_) streak_->removeFromParent();
    streak_ = nullptr;
    engine::WeakPtr<Cell> self(this);
    // onShockEnd() is reached even if the layout cannot be read, so the caller's action still
    // runs.
    engine::Node* shock = playOnce(kFall, "shock_effect.ccbi", piece_.get(), 0, [self](engine::Node*) {
        if (Cell* alive = self.get()) alive->onShockEnd(nullptr);
    });
    if (shock) {
        shock->setPosition(pieceCentre());
        shock->setScale(1);
    }
}

void Cell::onShockEnd(engine::Node* /*node*/) {
    // Taken out of the member but held here, so the action stays alive until the sequence below
    // has it.
    engine::RefPtr<engine::Action> held = std::move(strongCallback_);
    strongCallback_ = nullptr;
    // The caller's action runs on a node of its own, which keeps it apart from the piece's actions
    // and lets RemoveSelf take away only this helper.
    engine::Node* timer = engine::Node::create();
    if (piece_)
        piece_->addChild(timer);
    else
        timerNode_->addChild(timer);
    if (held)
        timer->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.0f / 6), held.get(), engine::RemoveSelf::create()));
    else
        timer->removeFromParent();
}

void Cell::attachAuraAnimation() {
    // An aura already in place is kept, so repeated calls do not stack.
    if (aura_ || !piece_) return;
    engine::TimelineManager* manager = nullptr;
    engine::Node* aura =
        lib::extension::util::readCCBIWithAnimationManager(kFall, "skill_aura_loop.ccbi", nullptr, &manager);
    if (!aura) return;
    aura_ = aura;
    auraManager_ = manager;
    aura->setPosition(pieceCentre());
    piece_->addChild(aura);
}

void Cell::detachAuraAnimation(Callback callback) {
    if (!aura_ || !auraManager_) return;
    // Emptying the member makes a second call return early while the aura is already fading out.
    engine::RefPtr<engine::TimelineManager> manager = std::move(auraManager_);
    auraManager_ = nullptr;
    engine::WeakPtr<Cell> self(this);
    manager->setCompletedCallback([self, callback] {
        Cell* alive = self.get();
        // A caller that passes a callback takes over the clean-up and has to call
        // removeAuraAnimation() itself; without one the view does it.
        if (callback)
            callback();
        else if (alive)
            alive->removeAuraAnimation();
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

void Cell::removeAuraAnimation() {
    // May be called from the aura's own completion callback, so the node must outlive this call.
    if (aura_) dropRoot(aura_.get());
    aura_ = nullptr;
    auraManager_ = nullptr;
}

} // namespace reversi::scene::battle::parts
