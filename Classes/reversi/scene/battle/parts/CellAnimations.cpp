// The square's animations: the plain and the strong placement, the flip, the stage-start appearance, the
// long-press guides, the barrier a skill left, the white emphasis frame and the advantage shine. A layout
// that cannot be read still ends its step (one frame later), so that the battle goes on without it; the
// shared random source is drawn before any layout is read, so that every peer draws alike.
#include "reversi/scene/battle/parts/Cell.h"

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"

namespace reversi::scene::battle::parts {

namespace {
const char* const kOverTurn = "battle/coin/over_turn/Published-iOS/";
const char* const kSkillOverTurn = "battle/coin/skill_over_turn/Published-iOS/";
const char* const kFall = "battle/effect/skill_cut_in/fall/Published-iOS/";
const char* const kLocus = "battle/effect/skill_cut_in/locus/Published-iOS/pa/pa_1.png";
const char* const kPieceFall = "battle/production/piece_fall/Published-iOS/";
const char* const kLongPress = "battle/effect/emphasis/long_press/Published-iOS/";
const char* const kBarrier = "battle/effect/skill_enemy/21/Published-iOS/";
const char* const kAntiBarrier = "battle/effect/ability/anti_barrier/Published-iOS/";
const char* const kWhiteSquare = "battle/effect/emphasis/white_square/Published-iOS/";
const char* const kShine = "battle/production/boad_advantage_shine/Published-iOS";
constexpr unsigned kBarrierEffect = 22;
constexpr int kStrongOrder = 617;
constexpr int kGuideOrder = 608;
constexpr int kFrameOrder = 606;
constexpr int kShockFirst = 604;
constexpr int kShockSecond = 605;
constexpr int kSkillFlipLayouts = 5;
constexpr float kFallReach = 610;
constexpr float kFallHeight = 1120;
constexpr float kFallTime = 1.0f / 6;
constexpr float kJump = 43;

// The root of a one-shot layout goes from its parent at its end, kept alive to the end of the frame.
void dropRoot(engine::Node* node) {
    engine::WeakPtr<engine::Node> root(node);
    lib::extension::util::removeFinishedRoot(root);
}

// The layout's child sprite with that tag shows the piece's current picture, anchored at its top left.
void showPicture(engine::Node* layout, int tag, const engine::Sprite* picture) {
    auto* sprite = layout ? dynamic_cast<engine::Sprite*>(layout->getChildByTag(tag)) : nullptr;
    if (!sprite || !picture || !picture->getTexture()) return;
    sprite->setTexture(picture->getTexture());
    sprite->setTextureRect(picture->getTextureRect());
    sprite->setAnchorPoint({0, 1});
}
} // namespace

engine::Node* Cell::playOnce(const std::string& directory, const std::string& file, engine::Node* parent, int zOrder,
                             lib::extension::util::CCBICallback callback) {
    engine::Node* node = lib::extension::util::readCCBIOnce(directory, file, callback);
    if (!node) {
        if (callback && timerNode_) timerNode_->performLater(0, [callback](float) { callback(nullptr); });
        return nullptr;
    }
    if (parent) parent->addChild(node, zOrder);
    return node;
}

engine::Vec2 Cell::pieceCentre() const {
    if (!piece_) return {};
    const engine::Size size = piece_->getContentSize();
    return {size.width / 2, size.height / 2};
}

void Cell::putUnit(const Object* player, const Unit* unit) {
    using namespace engine;
    changeUnitSprite(player, unit);
    if (piece_) {
        piece_->setPosition(piece_->getPosition() + Vec2(0, kJump));
        piece_->runAction(Sequence::create(DelayTime::create(1.0f / 60), MoveBy::create(0.05f, 0, -kJump),
                                           ScaleTo::create(0, 1.1f), DelayTime::create(1.0f / 60),
                                           ScaleTo::create(0, 1)));
    }
    const bool technique =
        player && player->GetTechnicManage() && player->GetTechnicManage()->GetObtainTechnicTypeCount() > 0;
    const int orders[2] = {kShockFirst, kShockSecond};
    for (int i = 0; i < 2; ++i) {
        Node* holder = Node::create();
        holder->setPosition(position_);
        holder->setScale(scale_);
        layer_->addChild(holder, orders[i]);
        holder->runAction(Sequence::create(DelayTime::create(10), RemoveSelf::create()));
        const std::string name =
            std::string(technique ? "shock_wave_technique" : "shock_wave") + std::to_string(i + 1) + ".png";
        Sprite* wave = Sprite::createWithSpriteFrameName(name);
        if (!wave) continue;
        holder->addChild(wave);
        if (i == 0) {
            wave->setPosition(0, 105);
            wave->runAction(Spawn::create(
                MoveBy::create(0.05f, 0, 7), Sequence::create(FadeTo::create(0.05f, 145), FadeTo::create(4.0f / 60, 0)),
                Sequence::create(ScaleTo::create(0.05f, 0.85f, 1), ScaleTo::create(4.0f / 60, 0.67f, 1)),
                Sequence::create(DelayTime::create(11.0f / 60), RemoveSelf::create())));
        } else {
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
    changeOrder(kStrongOrder);
    const float halfWidth = native::PreferenceSingleton::GetInstance()->window.designWidth / 2;
    const Vec2 rest = piece_->getPosition();
    const Vec2 start = rest + Vec2(position_.x > halfWidth ? -kFallReach : kFallReach, kFallHeight);
    piece_->setPosition(start);
    strongCallback_ = callback;
    attachAuraAnimation();
    streak_ = MotionStreak::create(0.5f, 1, 50, {255, 255, 255}, kLocus);
    if (streak_) {
        streak_->setPosition(start);
        container_->addChild(streak_.get());
        WeakPtr<Cell> self(this);
        timerNode_->schedule(
            [self](float) {
                Cell* alive = self.get();
                if (alive && alive->streak_ && alive->piece_) alive->streak_->setPosition(alive->piece_->getPosition());
            },
            "streak", 0);
    }
    const Vec2 d = rest - start;
    WeakPtr<Cell> self(this);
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
    engine::Node* shock = playOnce(kFall, "shock_effect.ccbi", piece_.get(), 0, [self](engine::Node*) {
        if (Cell* alive = self.get()) alive->onShockEnd(nullptr);
    });
    if (shock) {
        shock->setPosition(pieceCentre());
        shock->setScale(1);
    }
}

void Cell::onShockEnd(engine::Node* /*node*/) {
    engine::RefPtr<engine::Action> held = std::move(strongCallback_);
    strongCallback_ = nullptr;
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
    engine::RefPtr<engine::TimelineManager> manager = std::move(auraManager_);
    auraManager_ = nullptr;
    engine::WeakPtr<Cell> self(this);
    manager->setCompletedCallback([self, callback] {
        Cell* alive = self.get();
        if (callback)
            callback();
        else if (alive)
            alive->removeAuraAnimation();
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

void Cell::removeAuraAnimation() {
    if (aura_) dropRoot(aura_.get());
    aura_ = nullptr;
    auraManager_ = nullptr;
}

void Cell::runOverTurnAnimation(const Unit* unit, const E_Over_Turn_Type& kind, float delay, DataCallback callback,
                                void* data) {
    flipUnit_ = unit;
    flipKind_ = kind;
    flipCallback_ = std::move(callback);
    flipData_ = data;
    if (delay > 0) {
        engine::WeakPtr<Cell> self(this);
        timerNode_->performLater(delay, [self](float) {
            if (Cell* alive = self.get()) alive->resumeOverTurn();
        });
        return;
    }
    resumeOverTurn();
}

void Cell::resumeOverTurn() {
    const Object* owner = flipUnit_ ? flipUnit_->GetOwner() : nullptr;
    const bool enemy = owner && owner->IsCom();
    std::string directory = kOverTurn;
    std::string file;
    if (flipKind_ == E_Over_Turn_Type::Skill) {
        // Drawn whatever the layouts: the peers' sources stay in step.
        const int pick = lib::RandomSingleton::GetInstance()->Pop() % kSkillFlipLayouts + 1;
        directory = kSkillOverTurn;
        file = "over_turn" + std::to_string(pick) + ".ccbi";
    } else {
        file = owner && owner->GetState() == console::board::cell::Cell::First ? "over_turn_white_to_black.ccbi"
                                                                               : "over_turn_black_to_white.ccbi";
    }
    engine::WeakPtr<Cell> self(this);
    engine::Node* layout = playOnce(directory, file, container_.get(), 0, [self](engine::Node* node) {
        if (Cell* alive = self.get()) alive->onOverTurnLayoutEnd(node);
    });
    if (layout) {
        showPicture(layout, 1, piece_.get());
        if (auto* next = dynamic_cast<engine::Sprite*>(layout->getChildByTag(2))) {
            next->initWithFile(getCoinFilePath(enemy, flipUnit_));
            next->setAnchorPoint({0, 1});
        }
    }
    if (flipKind_ == E_Over_Turn_Type::Skill) playOnce(directory, "hit.ccbi", container_.get(), 0);
    if (piece_) piece_->setVisible(false);
}

void Cell::onOverTurnLayoutEnd(engine::Node* /*node*/) {
    const Object* owner = flipUnit_ ? flipUnit_->GetOwner() : nullptr;
    changeUnitSprite(owner && owner->IsCom(), flipUnit_);
    const std::string directory = flipKind_ == E_Over_Turn_Type::Skill ? kSkillOverTurn : kOverTurn;
    engine::WeakPtr<Cell> self(this);
    engine::Node* bound = playOnce(directory, "bound.ccbi", container_.get(), 0, [self](engine::Node* node) {
        if (Cell* alive = self.get()) alive->onBoundEnd(node);
    });
    showPicture(bound, 1, piece_.get());
    playOnce(directory, "shock_landing.ccbi", container_.get(), 0);
}

void Cell::onBoundEnd(engine::Node* node) {
    const DataCallback callback = std::move(flipCallback_);
    flipCallback_ = nullptr;
    void* data = flipData_;
    flipData_ = nullptr;
    if (piece_) piece_->setVisible(true);
    callback(node, data);
}

void Cell::runAppearanceUnitAnimation(const E_Appearance_Animation_Type& kind, float delay, Callback callback) {
    if (!hasImage_ || !piece_) return;
    piece_->setVisible(false);
    appearanceKind_ = kind;
    appearanceCallback_ = std::move(callback);
    if (delay > 0) {
        engine::WeakPtr<Cell> self(this);
        timerNode_->performLater(delay, [self](float) {
            if (Cell* alive = self.get()) alive->resumeAppearance();
        });
        return;
    }
    resumeAppearance();
}

void Cell::resumeAppearance() {
    engine::RefPtr<CellAppearAnimationData> carried(CellAppearAnimationData::create(std::move(appearanceCallback_)));
    appearanceCallback_ = nullptr;
    const char* file = appearanceKind_ == E_Appearance_Animation_Type::First ? "1.ccbi" : "2.ccbi";
    engine::WeakPtr<Cell> self(this);
    engine::Node* layout = playOnce(kPieceFall, file, container_.get(), 0, [self, carried](engine::Node*) {
        carried->callback();
        if (Cell* alive = self.get(); alive && alive->piece_) alive->piece_->setVisible(true);
    });
    showPicture(layout, 1, piece_.get());
}

void Cell::runGuide(const E_Guide_Type& kind, DataCallback callback) {
    detachGuide();
    engine::Node* node = nullptr;
    if (kind == E_Guide_Type::GuideObstacle) {
        node = lib::extension::util::readCCBI(kLongPress, "no_entry.ccbi");
    } else {
        const char* file = kind == E_Guide_Type::GuideFlip ? "aura_normal.ccbi" : "aura_skill.ccbi";
        engine::WeakPtr<Cell> self(this);
        node = lib::extension::util::readCCBIOnce(kLongPress, file, [self, callback](engine::Node*) {
            Cell* alive = self.get();
            if (alive) alive->guide_ = nullptr;
            if (callback) callback(nullptr, alive);
        });
        if (!node && callback) {
            timerNode_->performLater(0, [self, callback](float) {
                if (Cell* alive = self.get()) callback(nullptr, alive);
            });
        }
    }
    if (!node) return;
    node->setPosition(position_ + engine::Vec2(0, 3));
    node->setScale(scale_);
    layer_->addChild(node, kGuideOrder);
    guide_ = node;
}

void Cell::detachGuide() {
    if (guide_) guide_->removeFromParent();
    guide_ = nullptr;
}

void Cell::deployPutSkillEffect(unsigned type) {
    if (putSkillNode_) putSkillNode_->removeAllChildren();
    putSkillReader_ = nullptr;
    deployedEffect_ = type;
    if (type != kBarrierEffect || !putSkillNode_) return;
    engine::TimelineReader* reader = nullptr;
    if (engine::Node* barrier = lib::extension::util::readCCBI(kBarrier, "1.ccbi", nullptr, true, &reader)) {
        putSkillReader_ = reader;
        putSkillNode_->addChild(barrier);
        reader->getTimelineManager()->runAnimationsForSequenceNamed("wait");
    }
}

void Cell::invokePutSkillEffect() {
    if (deployedEffect_ == kBarrierEffect && putSkillReader_)
        putSkillReader_->getTimelineManager()->runAnimationsForSequenceNamed("launch");
}

void Cell::disappearPutSkillEffect() {
    if (deployedEffect_ == 0) return;
    const unsigned was = deployedEffect_;
    deployedEffect_ = 0;
    engine::TimelineManager* manager = putSkillReader_ ? putSkillReader_->getTimelineManager() : nullptr;
    if (was != kBarrierEffect || !manager) {
        removePutSkillEffect();
        return;
    }
    engine::WeakPtr<Cell> self(this);
    manager->setCompletedCallback([self] {
        if (Cell* alive = self.get()) alive->removePutSkillEffect();
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

void Cell::invokeAntiPutSkillEffect(unsigned type) {
    if (putSkillNode_) putSkillNode_->removeAllChildren();
    putSkillReader_ = nullptr;
    if (type != kBarrierEffect || !putSkillNode_) return;
    playOnce(kAntiBarrier, "1.ccbi", putSkillNode_.get(), 0);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/materup");
}

void Cell::invokeEffectEmphasis() {
    if (emphasisFrame_) emphasisFrame_->removeFromParent();
    engine::TimelineReader* reader = nullptr;
    emphasisFrame_ = lib::extension::util::readCCBI(kWhiteSquare, "1.ccbi", nullptr, true, &reader);
    emphasisFrameReader_ = reader;
    if (!emphasisFrame_) return;
    emphasisFrame_->setPosition(position_);
    emphasisFrame_->setScale(scale_);
    layer_->addChild(emphasisFrame_.get(), kFrameOrder);
}

void Cell::disapperEffectEmphasis() {
    engine::TimelineManager* manager = emphasisFrameReader_ ? emphasisFrameReader_->getTimelineManager() : nullptr;
    if (!emphasisFrame_ || !manager) return;
    engine::WeakPtr<Cell> self(this);
    manager->setCompletedCallback([self] {
        Cell* alive = self.get();
        if (!alive || !alive->emphasisFrame_) return;
        dropRoot(alive->emphasisFrame_.get());
        alive->emphasisFrame_ = nullptr;
        alive->emphasisFrameReader_ = nullptr;
    });
    manager->runAnimationsForSequenceNamed("disappear");
}

void Cell::runUnitBoardAdvantageAnimation(Callback callback) {
    engine::Node* shine = playOnce(kShine, "1.ccbi", piece_.get(), 0, [callback](engine::Node*) { callback(); });
    if (shine) shine->setPosition(pieceCentre());
}

void Cell::runUnitBoardDisadvantageAnimation(Callback callback) {
    engine::Node* shine = playOnce(kShine, "2.ccbi", piece_.get(), 0, [callback](engine::Node*) { callback(); });
    if (shine) {
        shine->setPosition(pieceCentre());
        shine->setTag(static_cast<int>(index_));
    }
}

} // namespace reversi::scene::battle::parts
