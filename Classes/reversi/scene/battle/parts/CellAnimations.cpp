// The square's own motions: the flip, the stage-start appearance and the long-press guides. A layout that
// cannot be read still ends its step (one frame later), so that the battle goes on without it; the shared
// random source is drawn before any layout is read, so that every peer draws alike.
#include "reversi/scene/battle/parts/Cell.h"

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::scene::battle::parts {

namespace {
const char* const kOverTurn = "battle/coin/over_turn/Published-iOS/";
const char* const kSkillOverTurn = "battle/coin/skill_over_turn/Published-iOS/";
const char* const kPieceFall = "battle/production/piece_fall/Published-iOS/";
const char* const kLongPress = "battle/effect/emphasis/long_press/Published-iOS/";
// One above the container's default order, so a guide covers a resting piece but stays behind the
// emphasis.
constexpr int kGuideOrder = 608;
constexpr int kSkillFlipLayouts = 5;

// The layout's child sprite with that tag shows the piece's current picture, anchored at its top left.
void showPicture(engine::Node* layout, int tag, const engine::Sprite* picture) {
    // A missing layout, a missing tag or a child that is no sprite all end in null and leave the
    // layout as it was read, so callers need no check of their own.
    auto* sprite = layout ? dynamic_cast<engine::Sprite*>(layout->getChildByTag(tag)) : nullptr;
    if (!sprite || !picture || !picture->getTexture()) return;
    sprite->setTexture(picture->getTexture());
    // The region must be copied along with the texture, since setting a texture alone does not
    // select the part of it the piece shows.
    sprite->setTextureRect(picture->getTextureRect());
    sprite->setAnchorPoint({0, 1});
}
} // namespace

void Cell::dropRoot(engine::Node* node) {
    engine::WeakPtr<engine::Node> root(node);
    lib::extension::util::removeFinishedRoot(root);
}

engine::Node* Cell::playOnce(const std::string& directory, const std::string& file, engine::Node* parent, int zOrder,
                             lib::extension::util::CCBICallback callback) {
    engine::Node* node = lib::extension::util::readCCBIOnce(directory, file, callback);
    if (!node) {
        // The callback must not run inside this call. resumeOverTurn() hides the piece after
        // playOnce() returns, so an immediate chain of callbacks would show the piece first and
        // leave it hidden afterwards. Callbacks must accept a null node for this case.
        if (callback && timerNode_) timerNode_->performLater(0, [callback](float) { callback(nullptr); });
        return nullptr;
    }
    if (parent) parent->addChild(node, zOrder);
    return node;
}

// A child's coordinates start at the piece's lower left corner, so a layout centred on a coin of
// 100 by 90 belongs at (50, 45).
engine::Vec2 Cell::pieceCentre() const {
    if (!piece_) return {};
    const engine::Size size = piece_->getContentSize();
    return {size.width / 2, size.height / 2};
}

// Starts a chain: resumeOverTurn() plays the turn, onOverTurnLayoutEnd() swaps the coin and plays
// the bounce, and onBoundEnd() shows the piece and reports back. The state travels in the flip
// members, so one flip must end before the next begins, and the unit must live until then.
void Cell::runOverTurnAnimation(const Unit* unit, const E_Over_Turn_Type& kind, float delay, DataCallback callback,
                                void* data) {
    flipUnit_ = unit;
    flipKind_ = kind;
    flipCallback_ = std::move(callback);
    flipData_ = data;
    if (delay > 0) {
        // The weak pointer lets the timer find out whether the view still exists without keeping
        // it alive.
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
        // A draw of 13 gives 13 % 5 + 1 = 4 and so "over_turn4.ccbi"; the + 1 is there because the
        // files count from 1.
        file = "over_turn" + std::to_string(pick) + ".ccbi";
    } else {
        // The owner is that of the new unit, so the layout ends on the new side's colour. A
        // missing owner takes the second file.
        file = owner && owner->GetState() == console::board::cell::Cell::First ? "over_turn_white_to_black.ccbi"
                                                                               : "over_turn_black_to_white.ccbi";
    }
    engine::WeakPtr<Cell> self(this);
    engine::Node* layout = playOnce(directory, file, container_.get(), 0, [self](engine::Node* node) {
        if (Cell* alive = self.get()) alive->onOverTurnLayoutEnd(node);
    });
    if (layout) {
        // Child 1 shows the old coin and child 2 the new one. This works because piece_ keeps its
        // old picture until onOverTurnLayoutEnd().
        showPicture(layout, 1, piece_.get());
        if (auto* next = dynamic_cast<engine::Sprite*>(layout->getChildByTag(2))) {
            next->initWithFile(getCoinFilePath(enemy, flipUnit_));
            next->setAnchorPoint({0, 1});
        }
    }
    // Plays beside the turn without a callback, so the chain does not wait for it.
    if (flipKind_ == E_Over_Turn_Type::Skill) playOnce(directory, "hit.ccbi", container_.get(), 0);
    // The layout stands in for the piece from here on; onBoundEnd() shows the piece again.
    if (piece_) piece_->setVisible(false);
}

void Cell::onOverTurnLayoutEnd(engine::Node* /*node*/) {
    const Object* owner = flipUnit_ ? flipUnit_->GetOwner() : nullptr;
    // Has to come before showPicture() below, which copies the piece's picture into the bounce
    // layout and would otherwise show the old coin.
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
    // Callback and data leave the members before the call, because the callback may start another
    // flip on this square and fill them again.
    const DataCallback callback = std::move(flipCallback_);
    flipCallback_ = nullptr;
    void* data = flipData_;
    flipData_ = nullptr;
    if (piece_) piece_->setVisible(true);
    callback(node, data);
}

void Cell::runAppearanceUnitAnimation(const E_Appearance_Animation_Type& kind, float delay, Callback callback) {
    // Without a picture nothing is started, and the callback is neither stored nor called.
    if (!hasImage_ || !piece_) return;
    // Hidden before the delay too, so that the coin is not seen lying on the board before it
    // falls.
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
    // The layout's closure holds the carrier, so the callback can still be called when the view
    // has gone in the meantime.
    engine::RefPtr<CellAppearAnimationData> carried(CellAppearAnimationData::create(std::move(appearanceCallback_)));
    appearanceCallback_ = nullptr;
    const char* file = appearanceKind_ == E_Appearance_Animation_Type::First ? "1.ccbi" : "2.ccbi";
    engine::WeakPtr<Cell> self(this);
    engine::Node* layout = playOnce(kPieceFall, file, container_.get(), 0, [self, carried](engine::Node*) {
        carried->callback();
        // The view is looked up only after the callback, which may have released it.
        if (Cell* alive = self.get(); alive && alive->piece_) alive->piece_->setVisible(true);
    });
    showPicture(layout, 1, piece_.get());
}

void Cell::runGuide(const E_Guide_Type& kind, DataCallback callback) {
    // A square has at most one guide; a new one replaces the old without calling the old one's
    // callback.
    detachGuide();
    engine::Node* node = nullptr;
    if (kind == E_Guide_Type::GuideObstacle) {
        // This guide does not use the callback and stays until detachGuide() or detach() takes it
        // away.
        node = lib::extension::util::readCCBI(kLongPress, "no_entry.ccbi");
    } else {
        const char* file = kind == E_Guide_Type::GuideFlip ? "aura_normal.ccbi" : "aura_skill.ccbi";
        engine::WeakPtr<Cell> self(this);
        node = lib::extension::util::readCCBIOnce(kLongPress, file, [self, callback](engine::Node*) {
            Cell* alive = self.get();
            // The finished guide is forgotten first, so the callback may start a new one through
            // runGuide().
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
    // The guide hangs in the layer, not in the container, so it needs the square's position and
    // scale itself.
    node->setPosition(position_ + engine::Vec2(0, 3));
    node->setScale(scale_);
    layer_->addChild(node, kGuideOrder);
    guide_ = node;
}

void Cell::detachGuide() {
    if (guide_) guide_->removeFromParent();
    guide_ = nullptr;
}

} // namespace reversi::scene::battle::parts
