/*
 * Builds the row of unit pieces, pairs pieces with units and keeps the shown ones spaced around a
 * centre. The constructor makes the pieces and badges first, then reloadDeckInfo walks the group
 * and hands each unit to assignUnit, which fills the tables that the touch and index lookups read.
 * Horizontal places come from arrangeItem, which measures pieces through itemWidth, so a change in
 * visibility or scale needs another call to it. While pieces change size, a repeating timer on
 * ticker_ makes that call.
 */
#include "reversi/scene/battle/parts/Dock.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/DockNodes.h"

namespace reversi::scene::battle::parts {

using namespace dock;

const engine::Vec2 Dock::POSITION_DIFF_BETWEEN_UNIT_AND_SP{-27, 39};

Dock::CCNotificationData* Dock::CCNotificationData::create(int32_t value) {
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->value = value;
    return data;
}

Dock* Dock::create(AbstractBaseScene* scene, Object* player, engine::Vec2 centre, PlayerManage* playerManage) {
    return engine::makeAutoreleasedFrom<Dock>(scene, player, centre, playerManage);
}

Dock::Dock(AbstractBaseScene* scene, Object* player, engine::Vec2 centre, PlayerManage* playerManage)
    : centre_(centre), scene_(scene), player_(player), playerManage_(playerManage) {
    spRecord_.fill(INITIAL_SP_RECORD);
    ticker_ = engine::Node::create();
    addToScene(ticker_.get(), 0);
    for (unsigned position = 0; position < ITEM_COUNT; ++position) {
        engine::Sprite* piece = spriteOrEmpty(unitPieceFile(FALLBACK_UNIT_ID));
        engine::Sprite* shadow = spriteOrEmpty(SHADOW_FRAME);
        shadow->setPosition(centreOf(piece));
        piece->addChild(shadow, SHADOW_Z);
        addToScene(piece, ITEM_Z);
        addItem(piece);
    }
    // Badges must exist before reloadDeckInfo, which already hides them for empty positions and
    // for units without a skill.
    for (unsigned position = 0; position < ITEM_COUNT; ++position) {
        createSPBadge(static_cast<int>(position));
        createSPFullAnimation(static_cast<int>(position));
    }
    reloadDeckInfo();
    for (unsigned position = 0; position < ITEM_COUNT; ++position) fullShown_[position] = false;
}

Dock::~Dock() {
    if (ticker_) {
        ticker_->unscheduleAllCallbacks();
        ticker_->removeFromParent();
    }
}

void Dock::addToScene(engine::Node* node, int z) {
    if (scene_ && node) scene_->addChild(node, z);
}

// ---- units ----

void Dock::clearAssignments() {
    unitPosition_.clear();
    positionOwner_.clear();
    shownUnits_.fill(nullptr);
}

// In a solo group each filled slot of the deck gets a piece; otherwise a member contributes only
// its leader. The counter advances only when a unit is found, so pieces fill without gaps: units
// in slots 1, 3 and 4 go to positions 0, 1 and 2. Units beyond the fourth are dropped.
void Dock::reloadDeckInfo() {
    clearAssignments();
    unsigned next = 0;
    for (Object* member : membersOf(player_)) {
        reversi::battle::player::Deck* deck = member->GetDeck();
        if (!deck) continue;
        const auto deckId = static_cast<int32_t>(member->GetDeckNumber());
        if (isSoloGroup(player_)) {
            // Every slot is walked, so a deck with a hole still shows its later units.
            for (int32_t slot = 1; slot <= static_cast<int32_t>(ITEM_COUNT) && next < ITEM_COUNT; ++slot)
                if (Unit* unit = deck->GetDeckSlot(deckId, slot)) assignUnit(next++, unit, member);
        } else if (Unit* unit = deck->GetDeckSlot(deckId, reversi::battle::player::Deck::LEADER_SLOT)) {
            if (next < ITEM_COUNT) assignUnit(next++, unit, member);
        }
    }
    // Visibility has to be settled before arrangeItem, which gives hidden pieces no room. Pieces
    // past ITEM_COUNT have no unit entry and are hidden too.
    for (unsigned position = 0; position < items_.size(); ++position) {
        const bool shown = position < ITEM_COUNT && shownUnits_[position];
        items_[position]->setVisible(shown);
        if (!shown) setBadgeVisible(position, false);
    }
    arrangeItem();
}

void Dock::assignUnit(unsigned position, Unit* unit, Object* owner) {
    unitPosition_[unit] = position;
    shownUnits_[position] = unit;
    positionOwner_[position] = owner;
    engine::Sprite* piece = items_[position].get();
    if (engine::Texture2D* texture =
            engine::TextureCache::getInstance().addImage(unitPieceFile(unit->GetMasterUnitId()))) {
        // The rectangle must follow the new texture, whose size may differ; if no texture is
        // returned, the piece keeps its previous picture.
        piece->setTexture(texture);
        piece->setTextureRect({{0, 0}, texture->getContentSize()});
    }
    // Anchored at the middle of its lower edge, a piece grows upwards from the row when it is
    // scaled.
    piece->setAnchorPoint({0.5f, 0});
    if (!unit->HasSkill()) {
        setBadgeVisible(position, false);
        removeStateIcons(piece);
    }
}

Dock::Unit* Dock::getTouchedUnit(const engine::Touch* touch) const {
    if (!touch || !scene_) return nullptr;
    const engine::Vec2 point = scene_->convertToNodeSpace(touch->getLocation());
    for (unsigned position = 0; position < ITEM_COUNT && position < items_.size(); ++position) {
        engine::Sprite* piece = items_[position].get();
        Unit* unit = shownUnits_[position];
        if (!unit || !piece->isVisible() || !piece->getBoundingBox().contains(point)) continue;
        logUnitEffects(*unit);
        return unit;
    }
    return nullptr;
}

Dock::Unit* Dock::getShownUnit(unsigned position) const {
    return position < ITEM_COUNT ? shownUnits_[position] : nullptr;
}

engine::Sprite* Dock::getUnit(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(position)].get();
}

// An unknown unit gives index -1, which the overload by position turns into null.
engine::Sprite* Dock::getUnit(const Unit* unit) const { return getUnit(getDockItemIndexOfUnit(unit)); }

int Dock::getDockItemIndexOfUnit(const Unit* unit) const {
    const auto found = unitPosition_.find(unit);
    return found == unitPosition_.end() ? -1 : static_cast<int>(found->second);
}

std::vector<engine::Sprite*> Dock::getDockItemList() const {
    std::vector<engine::Sprite*> list;
    for (const auto& item : items_) list.push_back(item.get());
    return list;
}

// Gives the middle of each piece whatever its anchor, hidden pieces included. With anchor (0.5,
// 0), a piece 140 high at scale 6/7 yields a point 60 above its position.
std::vector<engine::Vec2> Dock::getDockItemPositionList() const {
    std::vector<engine::Vec2> list;
    for (const auto& item : items_) {
        const engine::Size size = item->getContentSize();
        const engine::Vec2 anchor = item->getAnchorPoint();
        list.push_back(item->getPosition() + engine::Vec2((0.5f - anchor.x) * size.width * item->getScaleX(),
                                                          (0.5f - anchor.y) * size.height * item->getScaleY()));
    }
    return list;
}

engine::Sprite* Dock::getCurrentPickedUnit() const { return picked_ ? getUnit(pickedPosition_) : nullptr; }

// Returns a zero vector when no piece is raised or the piece has no parent. Adding the scaled
// height reaches the top only because assignUnit anchors pieces at their lower edge.
engine::Vec2 Dock::getPickedItemWorldPosition(bool top) const {
    engine::Sprite* piece = getCurrentPickedUnit();
    if (!piece || !piece->getParent()) return {0, 0};
    engine::Vec2 world = piece->getParent()->convertToWorldSpace(piece->getPosition());
    if (top) world.y += piece->getContentSize().height * piece->getScaleY();
    return world;
}

// ---- the row ----

void Dock::setCenterPosition(engine::Vec2 centre) {
    centre_ = centre;
    for (auto& item : items_) item->setPositionY(centre.y);
    arrangeItem();
}

void Dock::addItem(engine::Sprite* item) { insertItem(item, static_cast<unsigned>(items_.size())); }

void Dock::insertItem(engine::Sprite* item, unsigned position) {
    if (!item) return;
    position = std::min<unsigned>(position, static_cast<unsigned>(items_.size()));
    item->setTag(static_cast<int>(position));
    item->setScale(itemScale_);
    item->setPosition(centre_);
    items_.insert(items_.begin() + position, item);
    // Later entries move one place on and the new piece starts without a unit. The loop runs
    // downwards so that no entry is overwritten before it is copied; the last one drops out.
    if (position < ITEM_COUNT) {
        for (unsigned later = ITEM_COUNT - 1; later > position; --later) shownUnits_[later] = shownUnits_[later - 1];
        shownUnits_[position] = nullptr;
    }
    // The raised piece is remembered by index: raised at 1, an insertion at 0 makes it 2.
    if (picked_ && static_cast<unsigned>(pickedPosition_) >= position) ++pickedPosition_;
    arrangeItem();
}

// The focus frame is a child of the piece, so both scales apply to it. With a piece 140 wide at
// 6/7 and a frame 168 wide at 0.5, the frame measures 72 and the piece's 120 is used; with both at
// scale 1, the frame's 168 wins.
float Dock::itemWidth(unsigned position) const {
    engine::Sprite* piece = items_[position].get();
    const float own = piece->getContentSize().width * piece->getScaleX();
    // The focus frame grows from nothing while the piece rises: until it is wider than the piece, the piece
    // keeps its own width, so that its neighbours never close in over it.
    if (picked_ && position == static_cast<unsigned>(pickedPosition_))
        if (engine::Sprite* focus = focusFrame(position))
            return std::max(own, focus->getContentSize().width * focus->getScaleX() * piece->getScaleX());
    return own;
}

void Dock::arrangeItem() {
    // Hidden pieces hold no place, so the shown ones stay centred.
    float width = 0;
    unsigned counted = 0;
    for (unsigned position = 0; position < items_.size(); ++position) {
        if (!items_[position]->isVisible()) continue;
        width += itemWidth(position);
        ++counted;
    }
    // There is one gap more than there are pieces, which leaves a margin at both ends. Two pieces
    // 100 wide with spacing 10 give a width of 230; x starts at centre - 105 and the pieces land
    // at centre - 55 and centre + 55.
    width += spacing_ * static_cast<float>(counted + 1);
    float x = centre_.x - width / 2 + spacing_;
    for (unsigned position = 0; position < items_.size(); ++position) {
        engine::Sprite* piece = items_[position].get();
        if (!piece) {
            engine::log::debug("[Battle][Dock] Item doesn't exist. i: {}", position);
            continue;
        }
        if (!piece->isVisible()) continue;
        const float own = itemWidth(position);
        piece->setPositionX(x + own / 2);
        x += own + spacing_;
    }
}

// Needed while pieces change scale, because widths are read only when the row is arranged.
// Requests are not counted: a second one does nothing, and a single unscheduleArrangeItem ends the
// timer for all of them.
void Dock::scheduleArrangeItem() {
    if (arranging_) return;
    arranging_ = true;
    ticker_->schedule(engine::Scheduler::Tick::weak(this, &Dock::onArrangeTick), ARRANGE_KEY, ARRANGE_INTERVAL);
}

void Dock::unscheduleArrangeItem() {
    if (!arranging_) return;
    arranging_ = false;
    ticker_->unschedule(ARRANGE_KEY);
}

void Dock::onArrangeTick(float) { arrangeItem(); }

// Moves the pieces and the timer node without cleanup, so that running actions and timers carry
// over. With a null scene they are left without a parent.
void Dock::swapParentScene(AbstractBaseScene* scene, int z) {
    for (auto& item : items_) {
        engine::RefPtr<engine::Sprite> kept = item;
        kept->removeFromParentAndCleanup(false);
        if (scene) scene->addChild(kept.get(), z + 2);
    }
    engine::RefPtr<engine::Node> ticker = ticker_;
    ticker->removeFromParentAndCleanup(false);
    // addToScene reads scene_, so it must change before the ticker is attached.
    scene_ = scene;
    addToScene(ticker.get(), 0);
}

} // namespace reversi::scene::battle::parts
