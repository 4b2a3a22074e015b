/*
 * Builds, switches and tears down the nodes that show one board square. The constructor loads the
 * sprite sheet and runs the set… methods, which put the container, the emphasis and the highlights
 * side by side in the shared layer, while the piece and the skill effect node sit inside the
 * container. Later calls change picture, tint, order or visibility on those nodes, and most of
 * them do nothing when their node has been removed. A remove… method clears its pointer so that
 * the matching set… method can build the node afresh. The destructor goes through detach(), which
 * stops actions and timers before the nodes leave the layer.
 */
#include "reversi/scene/battle/parts/Cell.h"

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::scene::battle::parts {

namespace {
// The board's own pictures: highlights, rings, shock waves and element circles.
const char* const kSheet = "battle/board/Published-iOS/board.plist";
// The highlights at 602 and 603 lie behind the container at its default 607, while the emphasis at
// 609 and the element circle at 611 lie in front of it.
constexpr int kMovableOrder = 602;
constexpr int kMovableBeatOrder = 603;
constexpr int kEmphasisOrder = 609;
constexpr int kElementOrder = 611;
// Used inside the container, not in the layer, so it ranks only against the container's children
// such as the piece at order 0.
constexpr int kPutSkillOrder = 610;
// Marks the running tint so that it can be stopped without touching the piece's movement actions.
constexpr int kTintTag = 0xff00ff;
constexpr float kTintTime = 1.0f / 6;
constexpr uint8_t kDark = 128;
constexpr float kEmphasisRaise = 3;
constexpr float kEmphasisFlatten = 0.88f;
constexpr float kRingTurn = 6;
constexpr float kSweepReach = 79;

// A missing frame gives an empty sprite instead of null, so callers may set up and run actions on
// the result without a check.
engine::Sprite* frameSprite(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// The cast is unchecked: pass only interval actions, such as the sequences and spawns built below.
engine::Action* forever(engine::FiniteTimeAction* action) {
    return engine::RepeatForever::create(static_cast<engine::ActionInterval*>(action));
}
} // namespace

Cell::CellAppearAnimationData* Cell::CellAppearAnimationData::create(Callback callback) {
    auto* data = engine::makeAutoreleased<CellAppearAnimationData>();
    data->callback = std::move(callback);
    return data;
}

Cell* Cell::create(Reversi* reversi, engine::Node* layer, const engine::Vec2& boardPoint, const engine::Vec2& position,
                   float scale, uint32_t index) {
    return engine::makeAutoreleasedFrom<Cell>(reversi, layer, boardPoint, position, scale, index);
}

Cell::Cell(Reversi* reversi, engine::Node* layer, const engine::Vec2& boardPoint, const engine::Vec2& position,
           float scale, uint32_t index)
    : PartsBase(reversi), layer_(layer), boardPoint_(boardPoint), position_(position), scale_(scale), index_(index) {
    // Must come before init(), which creates its sprites by frame names from this sheet.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    timerNode_ = engine::Node::create();
    layer_->addChild(timerNode_.get());
    init();
}

Cell::~Cell() { detach(); }

// With the image key "101" the enemy's coin is "unit/101/piece_enemy.png"; a null unit leaves the
// key part empty.
std::string Cell::getCoinFilePath(bool enemy, const Unit* unit) {
    return "unit/" + (unit ? unit->GetImageKey() : std::string()) + "/piece_" + (enemy ? "enemy" : "player") + ".png";
}

// setUnit() has to run before setPutSkillEffect(), because the effect node is attached to the
// container that setUnit() creates.
void Cell::init() {
    setUnit();
    setUnitEmphasis();
    setMovableEffect();
    setPutSkillEffect();
}

void Cell::clear() {
    if (piece_) {
        piece_->initWithTexture(nullptr);
        // The piece may have been hidden by a board change or a flip; showing it again lets the
        // next coin appear without a further call.
        piece_->setVisible(true);
    }
    hasImage_ = false;
    shownUnit_ = nullptr;
    setVisibleOfMovableEffect(false);
}

void Cell::detach() {
    // The piece and the skill effect node are missing from this list because they leave with the
    // container. Entries may be null, since the element circle, the frame and the guide exist only
    // on demand.
    for (engine::Node* node :
         {static_cast<engine::Node*>(container_.get()), emphasis_.get(),
          static_cast<engine::Node*>(elementCircle_.get()), static_cast<engine::Node*>(movable_[0].get()),
          static_cast<engine::Node*>(movable_[1].get()), static_cast<engine::Node*>(movableBeat_.get()),
          emphasisFrame_.get(), guide_.get(), timerNode_.get()}) {
        if (!node) continue;
        node->stopAllActions();
        node->unscheduleAllCallbacks();
        node->removeAllChildren();
        node->removeFromParent();
    }
    putSkillReader_ = nullptr;
    emphasisFrameReader_ = nullptr;
    auraManager_ = nullptr;
    aura_ = nullptr;
    streak_ = nullptr;
    // Dropping the callbacks also releases whatever they captured, and a step that was still
    // pending no longer reports back.
    strongCallback_ = nullptr;
    flipCallback_ = nullptr;
    appearanceCallback_ = nullptr;
}

void Cell::boardChangeBefore() {
    if (piece_) piece_->setVisible(false);
}

void Cell::boardChangeAfter() {
    if (piece_) piece_->setVisible(true);
}

void Cell::changeOrder(int zOrder) {
    // Moves only the container with its children; the highlights, emphasis and element circle keep
    // their own orders in the layer.
    if (container_ && container_->getParent()) container_->getParent()->reorderChild(container_.get(), zOrder);
}

void Cell::changeUnitSprite(bool enemy, const Unit* unit) {
    if (!piece_) return;
    piece_->initWithFile(getCoinFilePath(enemy, unit));
    // The tint has to stop before the colour is reset, or it would go on darkening or brightening
    // the new coin over the white set here.
    piece_->stopActionByTag(kTintTag);
    piece_->setColor({255, 255, 255});
    hasImage_ = unit != nullptr;
    // Kept as a plain pointer without ownership, so the unit must stay alive for as long as
    // getShownUnit() is used.
    shownUnit_ = unit;
    shownEnemy_ = enemy;
}

void Cell::changeUnitSprite(const Object* player, const Unit* unit) {
    // A null player counts as the human's side.
    changeUnitSprite(player && player->IsCom(), unit);
}

void Cell::setUnitDark(bool dark) {
    if (!piece_) return;
    // Ends an opposite tint that is still running, so that two tints never pull the colour in
    // different directions.
    piece_->stopActionByTag(kTintTag);
    const uint8_t value = dark ? kDark : 255;
    engine::Action* tint = engine::TintTo::create(kTintTime, value, value, value);
    tint->setTag(kTintTag);
    piece_->runAction(tint);
}

void Cell::setUnitElement(int element, bool show) {
    // The old circle goes first in every case, so repeated calls replace it rather than stack up.
    // Element 3, for example, then loads "circle_enemy/3.png", and a missing frame leaves the
    // square without a circle.
    if (elementCircle_) elementCircle_->removeFromParent();
    elementCircle_ = nullptr;
    if (!show) return;
    elementCircle_ = engine::Sprite::createWithSpriteFrameName("circle_enemy/" + std::to_string(element) + ".png");
    if (!elementCircle_) return;
    elementCircle_->setPosition(position_);
    elementCircle_->setScale(scale_);
    layer_->addChild(elementCircle_.get(), kElementOrder);
}

void Cell::setVisibleOfMovableEffect(bool visible) {
    for (auto& sprite : movable_)
        if (sprite) sprite->setVisible(visible);
}

// Both highlight sprites are switched together, so the first one answers for the pair; after
// removal the answer is false.
bool Cell::isMovableEffectVisible() const { return movable_[0] && movable_[0]->isVisible(); }

void Cell::setVisibleOfMovableBeatEffect(bool visible) {
    if (!movableBeat_) return;
    movableBeat_->setVisible(visible);
    // The pulse and the sweep are created hidden with flags of their own, so showing the clipping
    // node alone would show nothing.
    for (const auto& child : movableBeat_->getChildren()) child->setVisible(visible);
}

void Cell::setVisibleOfUnitEmphasis(bool visible) {
    if (emphasis_) emphasis_->setVisible(visible);
}

void Cell::removeMovableEffect() {
    for (auto& sprite : movable_) {
        if (sprite) sprite->removeFromParent();
        sprite = nullptr;
    }
}

void Cell::removeMovableBeatEffect() {
    if (movableBeat_) {
        movableBeat_->removeAllChildren();
        movableBeat_->removeFromParent();
    }
    movableBeat_ = nullptr;
}

void Cell::removeUnit() {
    if (container_) {
        container_->removeAllChildren();
        container_->removeFromParent();
    }
    container_ = nullptr;
    piece_ = nullptr;
    // This node was a child of the container and went with it; after setUnit(),
    // setPutSkillEffect() must run again before a skill effect can be shown.
    putSkillNode_ = nullptr;
}

void Cell::removeUnitEmphasis() {
    if (emphasis_) emphasis_->removeFromParent();
    emphasis_ = nullptr;
}

void Cell::removePutSkillEffect() {
    // Only the contents go. The node stays in the container for the next effect, and
    // deployedEffect_ is left as it is.
    if (putSkillNode_) putSkillNode_->removeAllChildren();
    putSkillReader_ = nullptr;
}

// Does not take away an earlier container, which would stay in the layer; call removeUnit() first
// when rebuilding.
void Cell::setUnit() {
    container_ = engine::Node::create();
    container_->setPosition(position_);
    container_->setScale(scale_);
    layer_->addChild(container_.get(), kDefaultOrder);
    piece_ = engine::Sprite::create();
    container_->addChild(piece_.get());
    hasImage_ = false;
    shownUnit_ = nullptr;
}

void Cell::setUnitEmphasis() {
    emphasis_ = engine::Node::create();
    emphasis_->setPosition(position_ + engine::Vec2(0, kEmphasisRaise));
    emphasis_->setScale(scale_);
    // Has to follow setScale(), which sets both axes. A scale of 0.5 gives 0.5 across and 0.44
    // upwards, so the circle looks slightly flattened.
    emphasis_->setScaleY(scale_ * kEmphasisFlatten);
    emphasis_->setVisible(false);
    engine::Sprite* glow = frameSprite("circle_player2.png");
    // Factors of one for source and destination add the glow's light to what lies beneath it.
    glow->setBlendFunc({1, 1});
    glow->setOpacity(128);
    engine::Sprite* ring = frameSprite("circle_player1.png");
    for (engine::Sprite* sprite : {glow, ring}) {
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRingTurn, 360)));
        emphasis_->addChild(sprite);
    }
    layer_->addChild(emphasis_.get(), kEmphasisOrder);
}

void Cell::setMovableEffect() {
    using namespace engine;
    for (auto& sprite : movable_) {
        sprite = frameSprite("square_shine.png");
        sprite->setPosition(position_);
        sprite->setScale(scale_);
        sprite->setVisible(false);
        layer_->addChild(sprite.get(), kMovableOrder);
    }
    const float f = scale_;
    movable_[0]->setOpacity(150);
    movable_[0]->runAction(forever(Sequence::create(FadeTo::create(1.0f / 3, 255), FadeTo::create(1.0f / 3, 150))));
    // ScaleTo takes absolute values, hence the factor f in each step. The scale steps last 38/60 s
    // and the fades 40/60 s; the spawn lasts as long as the longer branch, which keeps this sprite
    // in step with the first one's loop of 1/3 + 1/3 s.
    movable_[1]->runAction(forever(Spawn::create(
        Sequence::create(ScaleTo::create(0, f), ScaleTo::create(0.1f, 0.82f * f), ScaleTo::create(0.2f, 0.5f * f),
                         ScaleTo::create(14.0f / 60, 0.82f * f), ScaleTo::create(0.1f, f)),
        Sequence::create(FadeTo::create(0, 0), FadeTo::create(0.1f, 122), FadeTo::create(14.0f / 60, 255),
                         FadeTo::create(14.0f / 60, 122), FadeTo::create(0.1f, 0)))));

    movableBeat_ = ClippingNode::create(frameSprite("square_shine_mask.png"));
    // At threshold 0 the transparent pixels of the mask do not count, so the children are cut to
    // its drawn shape and not to its rectangle.
    movableBeat_->setAlphaThreshold(0);
    movableBeat_->setPosition(position_);
    movableBeat_->setScale(f);
    movableBeat_->setVisible(false);
    Sprite* pulse = frameSprite("square_shine_sweep.png");
    pulse->setVisible(false);
    pulse->runAction(forever(Sequence::create(FadeTo::create(1.0f / 3, 50), FadeTo::create(1.0f / 3, 0))));
    Sprite* sweep = frameSprite("square_shine_sweep.png");
    sweep->setVisible(false);
    // The sweep crosses from the lower left to the upper right. It reaches the centre after 1/3 s,
    // just when the scale peaks at 2 * f (16/60 + 4/60 = 20/60 s), and both branches end together
    // at 40/60 s.
    sweep->runAction(forever(Spawn::create(
        Sequence::create(Place::create({-kSweepReach, -kSweepReach}), EaseIn::create(MoveTo::create(1.0f / 3, 0, 0), 2),
                         MoveTo::create(1.0f / 3, kSweepReach, kSweepReach)),
        Sequence::create(ScaleTo::create(0, 0.5f * f), EaseIn::create(ScaleTo::create(16.0f / 60, 1.1f * f), 2),
                         ScaleTo::create(4.0f / 60, 2 * f), ScaleTo::create(4.0f / 60, 1.1f * f),
                         ScaleTo::create(16.0f / 60, 0.5f * f)))));
    movableBeat_->addChild(pulse);
    movableBeat_->addChild(sweep);
    layer_->addChild(movableBeat_.get(), kMovableBeatOrder);
}

void Cell::setPutSkillEffect() {
    putSkillNode_ = engine::Node::create();
    // As a child of the container the effect takes over the square's position and scale and
    // follows changeOrder() with the piece.
    if (container_) container_->addChild(putSkillNode_.get(), kPutSkillOrder);
}

} // namespace reversi::scene::battle::parts
