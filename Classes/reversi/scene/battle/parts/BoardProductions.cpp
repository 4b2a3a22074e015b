// The board's darkening, the low-HP glow of the screen edges, and the unison pickup that shows, banner by
// banner, which units join the mover's attack.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/LayerGradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/scene/Node.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/Cell.h"

#include <array>
#include <string>

namespace reversi::scene::battle::parts {

namespace {
// The orders here depend on each other: lifted squares at 617 lie just above the darkening at 616,
// while fading pillars at 615 lie just under it. Changing one means checking the others.
constexpr int kDarkOrder = 616;
constexpr uint8_t kDarkAlpha = 153;
constexpr uint8_t kDarkOpacity = 165;
// About 8 milliseconds, less than one frame at 60 per second, so these fades look immediate.
constexpr float kQuick = 1.0f / 120;
constexpr int kLiftedOrder = 617;
constexpr int kPillarFadeOrder = 615;
constexpr int kBannerTopOrder = 659;
constexpr float kPickupStart = 0.3f;
constexpr float kPickupStep = 14.0f / 60;
constexpr float kBannerMove = 1.0f / 3;
constexpr float kBannerRate = 4;
constexpr float kDiffuseWait = 44.0f / 60;
constexpr float kLeaveTime = 0.2f;
constexpr float kDriftTime = 2.4f;
constexpr uint8_t kGlowEndAlpha = 64;
const char* const kPillarDirectory = "battle/effect/scissors_attack/light_pillar/Published-iOS/";
const char* const kBannerDirectory = "battle/effect/scissors_attack/unit_waiting/Published-iOS/";

using CellFlip = reversi::battle::compute::battle::AbstractCellFlip;
using PickupMode = CellFlip::E_Unison_Pickup_Mode;

// The squares lifted above the darkening: those a move on the point flips in the current plan, or those of
// the board's last move.
std::vector<console::board::cell::Point> liftedPoints(const reversi::battle::board::Board& board,
                                                      const console::board::cell::Point& point, int32_t mode) {
    std::vector<console::board::cell::Point> points;
    // In this mode the flips are simulated for a move that has not been made; in any other the
    // board's recorded flips are used.
    if (static_cast<PickupMode>(mode) == PickupMode::FlipPlan) {
        const unsigned directions = board.GetDirectionMask(point);
        // Walks the mask one bit at a time. A mask of 5 tries 1, 2 and 4, skips 2, and ends
        // because 8 is greater than 5. The test against 0 ends the loop when the top bit is set
        // and the shift runs out of the type, since 0 would still be below the mask.
        for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
            if (!(directions & bit)) continue;
            for (const auto& cell : board.GetSimulation(point, bit)) points.emplace_back(cell.x, cell.y);
        }
        return points;
    }
    for (const auto& cell : board.GetFlipPointList()) points.emplace_back(cell.x, cell.y);
    return points;
}

// A banner's path: it enters from start, rests at stop and goes off towards leave. The image
// begins shifted by imageOffset and drifts back to its own place.
struct BannerSlot {
    engine::Vec2 start, stop, imageOffset, leave;
};
// Three rows that enter from alternating sides, the outer two from the left and the middle one
// from the right. Each leaves on the side opposite to its entry.
const std::array<BannerSlot, 3> kSlots = {{
    {{-320, 145}, {320, 145}, {-20, 0}, {960, 145}},
    {{960, 388}, {320, 388}, {20, 0}, {-320, 388}},
    {{-320, 648}, {320, 648}, {-20, 0}, {960, 648}},
}};
} // namespace

void Board::createEdgeGlows() {
    const engine::Vec2 screen = screenSize();
    darkLayer_ = engine::LayerColor::create({0, 0, 0, kDarkAlpha}, screen.x, kAreaHeight);
    // The layer starts fully transparent; the blackout methods fade it to kDarkOpacity and back.
    darkLayer_->setOpacity(0);
    darkLayer_->setPosition(0, 0);
    getLayer()->addChild(darkLayer_.get(), kDarkOrder);
    // A sixth of the screen, cut to whole units: a width of 640 gives 106.
    const float width = static_cast<float>(static_cast<int>(screen.x) / 6);
    // The direction serves twice, as the gradient's vector and as the choice between the left edge
    // for -1 and the right edge for 1.
    for (const float direction : {-1.0f, 1.0f}) {
        auto* glow = engine::LayerGradient::create({255, 0, 0, 0}, {255, 0, 0, 0}, {direction, 0});
        glow->setContentSize({width, kAreaHeight});
        glow->setOpacity(0);
        glow->setPosition(direction < 0 ? 0 : screen.x - width, 0);
        getLayer()->addChild(glow, kDarkOrder);
        edgeGlows_.emplace_back(glow);
    }
}

// Darkens the board and runs the callback after the fade. With no dark layer nothing happens, and
// the callback is not run either.
void Board::runBlackout(float time, engine::Action* callback) {
    if (!darkLayer_) return;
    // Stops a fade still under way, so two of them do not pull the opacity in different
    // directions. A callback waiting behind the stopped fade is dropped with it.
    darkLayer_->stopAllActions();
    auto* fade = engine::FadeTo::create(time, kDarkOpacity);
    if (callback)
        darkLayer_->runAction(engine::Sequence::create(fade, callback));
    else
        darkLayer_->runAction(fade);
}

// Counterpart of the blackout under the same rules, fading to fully transparent.
void Board::runBlackoutBack(float time, engine::Action* callback) {
    if (!darkLayer_) return;
    darkLayer_->stopAllActions();
    auto* fade = engine::FadeTo::create(time, 0);
    if (callback)
        darkLayer_->runAction(engine::Sequence::create(fade, callback));
    else
        darkLayer_->runAction(fade);
}

// Unlike the overload with a callback argument, this one first sends the light pillars away and
// reports the end of the blackout.
void Board::runBlackout(float time) {
    runDisappearUnisonLightPillar();
    engine::WeakPtr<Board> self(this);
    runBlackout(time, engine::CallFunc::create([self] {
                    if (Board* alive = self.get()) alive->notifyBoardBlackoutAnimationEnd();
                }));
}

void Board::runBlackout() { runBlackout(kQuick); }
void Board::runBlackoutBack(float time) { runBlackoutBack(time, nullptr); }
void Board::runBlackoutBack() { runBlackoutBack(kQuick); }

void Board::runUserStateOfHitPointAnimation() {
    Manage* manage = getManage();
    const Object* man = manage ? manage->GetPlayerManage()->GetManPlayer() : nullptr;
    if (!man) return;
    const int32_t state = man->CheckHitPointStateDistinction();
    // Acts only on a change of state. Without this test each call would restart the pulse from its
    // beginning.
    if (state == lastHitPointState_) return;
    lastHitPointState_ = state;
    // Two states make the edges glow, HitPointLow in red and HitPointFew in yellow. In any other
    // state the glows are stopped and hidden.
    const bool warn = state == Object::HitPointLow || state == Object::HitPointFew;
    const engine::Color3B colour =
        state == Object::HitPointLow ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 0};
    for (auto& glow : edgeGlows_) {
        glow->stopAllActions();
        if (!warn) {
            glow->setOpacity(0);
            glow->setVisible(false);
            continue;
        }
        glow->setStartColor({colour.r, colour.g, colour.b, 0});
        glow->setEndColor({colour.r, colour.g, colour.b, kGlowEndAlpha});
        glow->setVisible(true);
        // One round takes four seconds: one to appear, one to fade and two of rest.
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeIn::create(1), engine::FadeOut::create(1), engine::DelayTime::create(2))));
    }
}

// Builds the banners in the order they will appear, the placer first if it is asked for, then the
// joining units. The placer with two joining units gives orders 0, 1 and 2, with first set on the
// placer and last on the third. Other pick types give an empty list.
std::vector<Board::UnisonUnit> Board::createUnisonPickUnit(Unit* unit, const Point& point, E_Unison_Pick_Type pickType,
                                                           int32_t pickupMode) const {
    std::vector<UnisonUnit> banners;
    if (pickType != E_Unison_Pick_Type::PlacerAndUnison && pickType != E_Unison_Pick_Type::UnisonOnly) return banners;
    if (pickType == E_Unison_Pick_Type::PlacerAndUnison) banners.push_back({unit, point, true, false, false, 0});
    const auto list = CellFlip::GetUnisonUnitList(getBattleBoard(), point, static_cast<PickupMode>(pickupMode));
    for (const auto& joining : list) {
        // The list is still empty here only for the first joining unit when there is no placer
        // banner, so exactly one banner is marked first.
        UnisonUnit banner{joining.unit, joining.point, banners.empty(),
                          false,        false,         static_cast<int32_t>(banners.size())};
        banners.push_back(banner);
    }
    if (!banners.empty()) banners.back().last = true;
    return banners;
}

// Whichever way it goes, the pickup ends with UnisonPickupEnd: at once for a unit without an
// owner, for a computer's unit or for an empty list, otherwise after the last banner has left.
void Board::runUnisonUnitPickup(Unit* unit, const Point& point, E_Unison_Pick_Type pickType, int32_t pickupMode) {
    const Object* owner = unit ? unit->GetOwner() : nullptr;
    if (!owner || owner->IsCom()) {
        notify(E_NotificationId::UnisonPickupEnd);
        return;
    }
    dockInitJoinAttack();
    std::vector<UnisonUnit> banners = createUnisonPickUnit(unit, point, pickType, pickupMode);
    const BattleBoard* board = getBattleBoard();
    for (const auto& banner : banners) {
        // Raises the square above the darkening. onUnisonLeave gives the squares their default
        // order back.
        if (Cell* cell = getCellNode(board->GetIndexFromPoint(banner.point))) cell->changeOrder(kLiftedOrder);
    }
    for (const Point& lifted : liftedPoints(*board, point, pickupMode)) {
        if (Cell* cell = getCellNode(board->GetIndexFromPoint(lifted))) cell->changeOrder(kLiftedOrder);
    }
    if (banners.empty()) {
        // Nothing to show: the pickup ends at once, as it would after its last banner.
        notify(E_NotificationId::UnisonPickupEnd);
        return;
    }
    float delay = kPickupStart;
    engine::WeakPtr<Board> self(this);
    for (auto& banner : banners) {
        // The first banner is not compared, so the placer's own banner is not marked as the same
        // as the placer.
        if (!banner.first) banner.sameAsPlacer = banner.unit == unit;
        // The banner is captured by value, because the local list is gone when the timer fires.
        timerNode_->performLater(delay, [self, banner](float) {
            if (Board* alive = self.get()) alive->onUnisonPickupAnimationBegan(banner);
        });
        // With the placer the banners start one after another, at 0.3, 0.53 and 0.77 seconds for
        // the first three. With joining units alone they all start at 0.3.
        if (pickType == E_Unison_Pick_Type::PlacerAndUnison) delay += kPickupStep;
    }
    // The null callback selects the overload that sends no blackout report, as the pickup has its
    // own end.
    runBlackout(kQuick, nullptr);
}

void Board::onUnisonPickupAnimationBegan(UnisonUnit banner) {
    dockRunJoinAttack(banner.unit, banner.sameAsPlacer);
    const BattleBoard* board = getBattleBoard();
    const auto index = static_cast<int32_t>(board->GetIndexFromPoint(banner.point));
    Cell* cell = getCellNode(static_cast<uint32_t>(index));
    if (engine::Node* pillar = lib::extension::util::readCCBI(kPillarDirectory, "1.ccbi"); pillar && cell) {
        pillar->setPosition(cell->getPosition());
        pillar->setScale(getContentScaleFactor());
        getLayer()->addChild(pillar, kLiftedOrder);
        // A square holds one pillar at a time, so an older one is taken off the layer before the
        // map entry is replaced.
        if (auto found = lightPillars_.find(index); found != lightPillars_.end()) found->second->removeFromParent();
        lightPillars_[index] = pillar;
    }
    // Rows are reused after three banners: the fourth, with order 3, takes the first row again.
    const int slot = banner.order % 3;
    const BannerSlot& place = kSlots[static_cast<std::size_t>(slot)];
    engine::WeakPtr<Board> self(this);
    engine::Node* node = lib::extension::util::readCCBI(kBannerDirectory, "1.ccbi");
    // An empty node stands in for a missing layout. The actions below still run on it, and the end
    // of the pickup depends on those of the last banner.
    if (!node) node = engine::Node::create();
    // The tag keeps the row for onUnisonLeave, which reads the exit position from it.
    node->setTag(slot);
    node->setPosition(place.start);
    if (banner.unit) {
        const std::string key = banner.unit->GetImageKey();
        // The sheet has to be in the frame cache before setSpriteFrame asks for a frame by name.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("unit/" + key + "/waiting.plist");
        // The layout's children are tagged by unit size, so the size selects the sprite that
        // receives the unit's image.
        if (auto* image =
                dynamic_cast<engine::Sprite*>(node->getChildByTag(static_cast<int>(banner.unit->GetSize())))) {
            image->setSpriteFrame("unit/" + key + "_01.png");
            // In the first row the image starts 20 to the left and moves 20 to the right over 2.4
            // seconds, ending where the layout had put it.
            image->setPosition(image->getPosition() + place.imageOffset);
            image->runAction(engine::MoveBy::create(kDriftTime, -place.imageOffset));
        }
    }
    auto* arrive = engine::EaseIn::create(engine::MoveTo::create(kBannerMove, place.stop), kBannerRate);
    // The last banner leads the whole group out: once it has arrived, the light plays, 44/60 of a
    // second pass, and onUnisonLeave moves every banner.
    if (banner.last) {
        node->runAction(engine::Sequence::create(
            arrive, engine::CallFunc::create([self] {
                if (!self.get()) return;
                lib::extension::sound::SoundSingleton::PlaySE("sound/se/tp_tb");
                if (engine::Node* diffuse = lib::extension::util::readCCBIOnce(kBannerDirectory, "light_diffuse.ccbi"))
                    self.get()->getLayer()->addChild(diffuse, kBannerTopOrder);
            }),
            engine::DelayTime::create(kDiffuseWait), engine::CallFunc::create([self] {
                if (Board* alive = self.get()) alive->onUnisonLeave();
            })));
    } else {
        // The other banners stay where they arrive until onUnisonLeave gives them their way out.
        node->runAction(engine::Sequence::create(arrive, engine::CallFunc::create([] {
                                                     lib::extension::sound::SoundSingleton::PlaySE("sound/se/scissors");
                                                 }),
                                                 engine::DelayTime::create(kBannerMove)));
    }
    // Earlier rows lie on top, at 659, 658 and 657.
    getLayer()->addChild(node, kBannerTopOrder - slot);
    pickupBanners_.emplace_back(node);
}

// Sends all banners out together. The closing work hangs on the last one alone, so the end is
// reported once however many there are.
void Board::onUnisonLeave() {
    engine::WeakPtr<Board> self(this);
    const std::size_t count = pickupBanners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node* banner = pickupBanners_[i].get();
        const BannerSlot& place = kSlots[static_cast<std::size_t>(banner->getTag())];
        auto* leave = engine::EaseIn::create(engine::MoveTo::create(kLeaveTime, place.leave), kBannerRate);
        if (i + 1 < count) {
            banner->runAction(engine::Sequence::create(leave, engine::RemoveSelf::create()));
            continue;
        }
        // The darkening starts to lift and the squares get their order back before the report, so
        // a listener finds the board already restored. The banner removes itself after that.
        banner->runAction(engine::Sequence::create(leave, engine::CallFunc::create([self] {
                                                       Board* alive = self.get();
                                                       if (!alive) return;
                                                       alive->runBlackoutBack(kQuick, nullptr);
                                                       alive->assignCellDefaultZOrder();
                                                       alive->notify(E_NotificationId::UnisonPickupEnd);
                                                   }),
                                                   engine::RemoveSelf::create()));
    }
    // The list can be emptied while the banners still move, since the layer keeps them as children
    // until they remove themselves.
    pickupBanners_.clear();
}

// Swaps each pillar for a fresh copy that plays "disappear" under the darkening and is removed
// when its sequence ends. The pillars outlast the pickup itself and go when the reporting blackout
// calls this.
void Board::runDisappearUnisonLightPillar() {
    for (auto& [index, pillar] : lightPillars_) {
        if (engine::Node* fading = lib::extension::util::readCCBI(kPillarDirectory, "1.ccbi", [](engine::Node* node) {
                engine::WeakPtr<engine::Node> root(node);
                lib::extension::util::removeFinishedRoot(root);
            })) {
            fading->setPosition(pillar->getPosition());
            fading->setScale(getContentScaleFactor());
            getLayer()->addChild(fading, kPillarFadeOrder);
            if (auto* manager = engine::TimelineManager::forNode(fading))
                manager->runAnimationsForSequenceNamed("disappear");
        }
        // The old pillar is removed even if no fading copy could be read, so none is left behind
        // once the map is cleared.
        pillar->removeFromParent();
    }
    lightPillars_.clear();
}

} // namespace reversi::scene::battle::parts
