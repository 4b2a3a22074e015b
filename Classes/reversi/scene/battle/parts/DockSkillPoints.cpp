// The dock's skill points: each piece's badge with the points its unit still needs, the ready and reserved
// states, and the full animation that marks a ready skill.
#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/DockNodes.h"

namespace reversi::scene::battle::parts {

using namespace dock;

namespace {
constexpr float CHANGE_SECONDS = 0.6f;
// Added to y, so the label starts 8 lower and travels the same 8 back up.
constexpr float CHANGE_LIFT = -8;
constexpr float CHANGE_SCALE = 3;
constexpr float CHANGE_SCALE_RATE = 3;
constexpr float CHANGE_TINT_RATE = 4;
const engine::Color3B CHANGE_COLOR{251, 133, 28};
const engine::Color3B WHITE{255, 255, 255};

// The label's change effect: a jump up at once and back, a shrink from three times the size and a fade from
// orange to white, all together.
engine::Action* createChangeEffect() {
    // Each of the three sequences opens with a step of no duration that sets its starting state;
    // the timed step then leads back to rest. When the effect has run out, the label is at its old
    // place, at scale 1 and white.
    auto* lift = engine::Sequence::create(engine::MoveBy::create(0, {0, CHANGE_LIFT}),
                                          engine::MoveBy::create(CHANGE_SECONDS, {0, -CHANGE_LIFT}));
    auto* shrink = engine::Sequence::create(
        engine::ScaleTo::create(0, CHANGE_SCALE),
        engine::EaseOut::create(engine::ScaleTo::create(CHANGE_SECONDS, 1), CHANGE_SCALE_RATE));
    // Easing in holds the orange for most of the time and turns to white late, while the shrink
    // above, easing out, does most of its work early.
    auto* tint = engine::Sequence::create(
        engine::TintTo::create(0, CHANGE_COLOR),
        engine::EaseIn::create(engine::TintTo::create(CHANGE_SECONDS, WHITE), CHANGE_TINT_RATE));
    return engine::Spawn::create(lift, shrink, tint);
}
} // namespace

// Puts a fresh badge and number on the piece, at z orders 1 and 2 so the number lies over its
// base. The number is empty at first; updateSPValue or createAllSPBadge fills it.
void Dock::createSPBadge(int position) {
    if (position < 0 || static_cast<size_t>(position) >= items_.size()) return;
    const auto index = static_cast<size_t>(position);
    engine::Sprite* piece = items_[index].get();
    const engine::Vec2 at = centreOf(piece) + POSITION_DIFF_BETWEEN_UNIT_AND_SP;
    // The old nodes are children of the piece, so they must be taken off it; replacing the
    // pointers alone would leave them showing under the new ones.
    if (spBadges_[index]) spBadges_[index]->removeFromParent();
    if (spLabels_[index]) spLabels_[index]->removeFromParent();
    spBadges_[index] = spriteOrEmpty(SP_SMALL_FRAME);
    spBadges_[index]->setPosition(at);
    piece->addChild(spBadges_[index].get(), 1);
    spLabels_[index] = engine::Label::createWithBMFont(SP_FONT, "");
    // A label without the font stands in when the font can't be loaded, so that createAllSPBadge
    // can set the text without a check.
    if (!spLabels_[index]) spLabels_[index] = engine::Label::create();
    spLabels_[index]->setPosition(at);
    piece->addChild(spLabels_[index].get(), 2);
}

void Dock::createSPFullAnimation(int position) {
    if (position < 0 || static_cast<size_t>(position) >= items_.size()) return;
    const auto index = static_cast<size_t>(position);
    engine::Sprite* piece = items_[index].get();
    if (fullHolders_[index]) fullHolders_[index]->removeFromParent();
    // An empty node that carries whatever full animation is playing, so animations can be swapped
    // by clearing its children without touching the badge or icons on the piece.
    fullHolders_[index] = engine::Node::create();
    fullHolders_[index]->setPosition(centreOf(piece));
    fullHolders_[index]->setScale(holderScale_);
    piece->addChild(fullHolders_[index].get(), 0, HolderTag);
}

void Dock::setBadgeVisible(unsigned position, bool visible) {
    if (position >= ITEM_COUNT) return;
    if (spBadges_[position]) spBadges_[position]->setVisible(visible);
    if (spLabels_[position]) spLabels_[position]->setVisible(visible);
}

void Dock::chooseBadgeFrame(unsigned position, unsigned remaining) {
    if (position >= ITEM_COUNT || !spBadges_[position]) return;
    // One digit fits the small base and two need the large one: 9 gives small, 10 gives large.
    spBadges_[position]->setSpriteFrame(remaining < SP_LARGE_FROM ? SP_SMALL_FRAME : SP_LARGE_FRAME);
}

void Dock::updateSPValues() {
    for (unsigned position = 0; position < ITEM_COUNT; ++position) {
        const Unit* unit = shownUnits_[position];
        if (!unit) continue;
        chooseBadgeFrame(position, unit->GetSkillCounter());
        // A unit without a skill is passed on as -1, which updateSPValue takes as "nothing to
        // show".
        updateSPValue(position, unit->HasSkill() ? static_cast<int>(unit->GetSkillCounter()) : -1);
    }
}

// Shows a new value and derives the state from it: below 0 there is no skill, above 0 the skill is
// not ready, and 0 is ready. The full animation for 0 is not started here but queued for
// attachReservationSPFullAnimation.
void Dock::updateSPValue(unsigned position, int value) {
    if (position >= ITEM_COUNT) return;
    if (value < 0) {
        changeBadgeState(position, NotReady);
        detachSPFullAnimation(static_cast<int>(position));
        return;
    }
    engine::Label* label = spLabels_[position].get();
    const std::string text = std::to_string(value);
    // The effect plays only when the number really changes, so the value can be refreshed as often
    // as needed.
    if (label && label->getString() != text) {
        label->stopAllActions();
        // A stopped effect may leave the label off its place, and the new one moves relative to
        // where it starts. Scale and colour need no reset, since the effect sets both itself.
        label->setPosition(centreOf(items_[position].get()) + POSITION_DIFF_BETWEEN_UNIT_AND_SP);
        label->runAction(createChangeEffect());
    }
    if (label) label->setString(text);
    if (value > 0) {
        changeBadgeState(position, NotReady);
        // A skill that was ready keeps its animation until the record sees it leave, which plays "disappear".
        if (spRecord_[position + 1] != 0) detachSPFullAnimation(static_cast<int>(position));
        return;
    }
    entryReservationSpFullAnimation(position);
    changeBadgeState(position, Ready);
}

// A position is queued once, however often its value is set to 0 before the queue is worked off.
void Dock::entryReservationSpFullAnimation(unsigned position) {
    if (std::find(reservedFull_.begin(), reservedFull_.end(), position) == reservedFull_.end())
        reservedFull_.push_back(position);
}

std::vector<Dock::Unit*> Dock::recordListUnits() const { return {shownUnits_.begin(), shownUnits_.end()}; }

void Dock::recordUnitsSP() {
    // Each record belongs to the piece that shows the unit, so a deck with a hole keeps its units apart.
    const std::vector<Unit*> units = recordListUnits();
    // The slot in spRecord_ is the position plus one, so position 0 uses slot 1; updateSPValue
    // reads it the same way.
    for (unsigned position = 0; position < units.size(); ++position) {
        const Unit* unit = units[position];
        if (!unit) continue;
        const unsigned remaining = unit->GetSkillCounter();
        // Compares with the old record, so it must come before the record is overwritten. A record
        // of 0 with 5 points now needed plays the leaving animation; the next call finds 5
        // recorded and does nothing.
        if (spRecord_[position + 1] == 0 && remaining > 0) onSPNotFull(static_cast<int>(position));
        spRecord_[position + 1] = remaining;
        // Kept by unit as well as by position, because attachReservationSPFullAnimation asks what
        // this unit needed last, wherever it stands.
        unitRecord_[unit] = remaining;
    }
}

// Plays the full animation for the queued units that have just become ready. It has to run before
// recordUnitsSP, which would store the new 0 and make them look ready already.
void Dock::attachReservationSPFullAnimation() {
    for (const unsigned position : reservedFull_) {
        const Unit* unit = getShownUnit(position);
        if (!unit || !unit->HasSkill()) continue;
        const auto recorded = unitRecord_.find(unit);
        // A unit recorded with 3 has become ready; one recorded with 0 was ready before and gets
        // no second animation or sound. A unit with no record yet is judged by its counter alone.
        const bool becameReady = recorded == unitRecord_.end() ? unit->GetSkillCounter() == 0 : recorded->second != 0;
        if (becameReady) onSPFull(static_cast<int>(position));
    }
    reservedFull_.clear();
}

// Brings the full animation, the badge and the drawing order of a unit's piece into the same state
// together. A unit that is not in the dock is ignored.
void Dock::changeState(const Unit* unit, const E_SP_State& state) {
    const int position = getDockItemIndexOfUnit(unit);
    if (position < 0) return;
    if (state == NotReady)
        detachSPFullAnimation(position);
    else
        attachSPFullAnimation(position, state);
    changeBadgeState(static_cast<unsigned>(position), state);
    engine::Sprite* piece = items_[static_cast<size_t>(position)].get();
    // A reserved piece is drawn at 582, above the others at 502, and drops back with the next
    // state that is not Reserved.
    if (engine::Node* parent = piece->getParent())
        parent->reorderChild(piece, state == Reserved ? RESERVED_ITEM_Z : ITEM_Z);
}

void Dock::changeBadgeState(const Unit* unit, const E_SP_State& state) {
    const int position = getDockItemIndexOfUnit(unit);
    if (position >= 0) changeBadgeState(static_cast<unsigned>(position), state);
}

// Hides the number and takes off both icons first, then adds what the new state shows. States can
// therefore follow each other in any order without two signs on one piece.
void Dock::changeBadgeState(unsigned position, const E_SP_State& state) {
    if (position >= ITEM_COUNT || position >= items_.size()) return;
    setBadgeVisible(position, false);
    const Unit* unit = shownUnits_[position];
    engine::Sprite* piece = items_[position].get();
    removeStateIcons(piece);
    // Stored even when the unit has no skill and the method ends below; getBadgeState reports
    // NotReady for such a unit whatever is stored.
    badgeStates_[position] = state;
    if (!unit || !unit->HasSkill()) return;
    const engine::Vec2 at = centreOf(piece) + POSITION_DIFF_BETWEEN_UNIT_AND_SP;
    switch (state) {
    case NotReady: setBadgeVisible(position, true); break;
    case Ready:
        if (engine::Node* icon = lib::extension::util::readCCBI(SP_FULL_DIRECTORY, "icon_max.ccbi")) {
            icon->setPosition(at);
            piece->addChild(icon, 3, ReadyIconTag);
        }
        break;
    case Reserved:
        if (engine::Node* icon = lib::extension::util::readCCBI(SP_FULL_DIRECTORY, "icon_go.ccbi")) {
            icon->setPosition(at);
            piece->addChild(icon, 3, ReservedIconTag);
        }
        // Plays on every change to Reserved, also when the piece was reserved before.
        lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_go");
        break;
    }
}

Dock::E_SP_State Dock::getBadgeState(unsigned position) const {
    if (position >= ITEM_COUNT) return NotReady;
    const Unit* unit = shownUnits_[position];
    return unit && unit->HasSkill() ? badgeStates_[position] : NotReady;
}

// Reads the number from the label itself. It is -1 whenever the number is hidden, so a ready
// piece, which shows an icon instead, gives -1 and not 0.
int Dock::getShownSPValue(unsigned position) const {
    if (position >= ITEM_COUNT || !spLabels_[position] || !spLabels_[position]->isVisible()) return -1;
    const std::string& text = spLabels_[position]->getString();
    return text.empty() ? -1 : std::stoi(text);
}

void Dock::attachSPFullAnimation(int position, const E_SP_State& state) {
    if (position < 0 || position >= ITEM_COUNT || !fullHolders_[static_cast<size_t>(position)]) return;
    const auto index = static_cast<unsigned>(position);
    engine::Node* holder = fullHolders_[index].get();
    // Must be read before the flag is set below: it decides between the opening "1.ccbi" for a
    // piece that just became ready and the plain "loop.ccbi" for one that was already lit.
    const bool wasShown = fullShown_[index];
    holder->removeAllChildren();
    fullShown_[index] = true;
    engine::Node* animation = nullptr;
    if (state == Ready) {
        animation = lib::extension::util::readCCBI(SP_FULL_DIRECTORY, wasShown ? "loop.ccbi" : "1.ccbi");
        if (animation) holder->addChild(animation);
    } else if (state == Reserved) {
        animation = lib::extension::util::readCCBI(SP_FULL_DIRECTORY, "loop_go.ccbi");
        if (animation) {
            // The reserved loop gets the piece's own x scale on top of the scales of the holder
            // and the piece, which it inherits as a child.
            animation->setScale(items_[index]->getScaleX());
            holder->addChild(animation, 0, LoopGoTag);
        }
    }
}

void Dock::detachSPFullAnimation(int position) {
    if (position < 0 || position >= ITEM_COUNT) return;
    const auto index = static_cast<unsigned>(position);
    if (fullHolders_[index]) fullHolders_[index]->removeAllChildren();
    fullShown_[index] = false;
}

// The moment a skill becomes ready: animation, icon and sound together. Redrawing a ready piece
// goes through attachSPFullAnimation instead and stays silent.
void Dock::onSPFull(int position) {
    if (position < 0 || position >= ITEM_COUNT) return;
    attachSPFullAnimation(position, Ready);
    changeBadgeState(static_cast<unsigned>(position), Ready);
    setBadgeVisible(static_cast<unsigned>(position), false);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_max");
}

void Dock::onSPNotFull(int position) {
    if (position < 0 || position >= ITEM_COUNT) return;
    const auto index = static_cast<unsigned>(position);
    // Only a piece whose full animation is showing has something to play out; the others go
    // straight to the badge.
    if (fullShown_[index] && fullHolders_[index]) {
        fullHolders_[index]->removeAllChildren();
        // The same file as the opening, this time with its "disappear" sequence. It hangs on the
        // holder, so the next attach or detach clears it even if it is still playing.
        if (engine::Node* leaving = lib::extension::util::readCCBIOnce(SP_FULL_DIRECTORY, "1.ccbi")) {
            fullHolders_[index]->addChild(leaving);
            if (engine::TimelineManager* manager = engine::TimelineManager::forNode(leaving))
                manager->runAnimationsForSequenceNamed("disappear");
        }
        fullShown_[index] = false;
    }
    changeBadgeState(index, NotReady);
}

void Dock::destroyAllSPBadge() {
    for (unsigned position = 0; position < ITEM_COUNT; ++position) {
        if (spBadges_[position]) spBadges_[position]->removeFromParent();
        if (spLabels_[position]) spLabels_[position]->removeFromParent();
        spBadges_[position] = nullptr;
        spLabels_[position] = nullptr;
        // Ready pieces keep their animation and fullShown_ while the badges are away, so
        // createAllSPBadge continues with the loop instead of the opening.
        if (getBadgeState(position) != Ready) detachSPFullAnimation(static_cast<int>(position));
    }
}

void Dock::createAllSPBadge() {
    // Positions come from the unit map, so every member's units get their badges back where they stand.
    for (unsigned position = 0; position < ITEM_COUNT && position < items_.size(); ++position) {
        createSPBadge(static_cast<int>(position));
        const Unit* unit = shownUnits_[position];
        if (!unit || !unit->HasSkill()) {
            setBadgeVisible(position, false);
            continue;
        }
        const unsigned remaining = unit->GetSkillCounter();
        // Set directly, without the change effect. A later updateSPValue with the same number
        // finds equal text and stays still too.
        spLabels_[position]->setString(std::to_string(remaining));
        chooseBadgeFrame(position, remaining);
        if (remaining == 0) {
            attachSPFullAnimation(static_cast<int>(position), Ready);
            changeBadgeState(position, Ready);
        } else {
            // The stored states outlive destroyAllSPBadge, so a reserved unit that still needs
            // points gets its reserved icon back here instead of its number.
            changeBadgeState(position, getBadgeState(position) == Reserved ? Reserved : NotReady);
        }
    }
}

} // namespace reversi::scene::battle::parts
