/*
 * Keeps a participant's units by deck and slot and decides the order in which they come to the
 * front. The loaders take units from the player's saved decks, an enemy's stage list or a
 * multiplayer row, and place them through SetUnit. The decks own the units; the stack holds plain
 * pointers to them, with a parallel list of slot numbers and a counter that picks the next
 * occupied slot. Fill a deck before SetStackUnitList builds the stack from it;
 * PopAndPushStackUnitList then moves the stack on.
 */
#include "reversi/battle/player/Deck.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/quest/data/TempRows.h"
#include "reversi/unit/MasterUnitSingleton.h"

#include <algorithm>
#include <cassert>

namespace reversi::battle::player {

namespace {

// The stack shows this many units in the dock after the empty first entry.
constexpr size_t kDockUnits = 4;

// A null entry counts as not bound, because the stack can hold one for an empty slot.
bool IsBound(const Unit* unit) { return unit && unit->GetEffectManage()->HasBindEffect(); }

} // namespace

Deck::Deck(Object* deckOwner) : owner(deckOwner) {}

// The slots delete their units through unique_ptr, which needs the complete Unit type included
// above.
Deck::~Deck() = default;

void Deck::Init() {
    slotCount = SLOT_COUNT;
    for (int32_t deckId = FIRST_PLAYER_DECK; deckId <= LAST_PLAYER_DECK; ++deckId) {
        SlotMap& slots = decks[deckId];
        // Empty slots get a null entry, so the map's size is the number of slots, which the stack
        // functions rely on. A unit already in a slot stays, since try_emplace does not overwrite.
        for (int32_t slot = 1; slot <= static_cast<int32_t>(SLOT_COUNT); ++slot) slots.try_emplace(slot);
    }
}

// Looks up without inserting, so asking for an unknown deck gives null and does not create it.
Deck::SlotMap* Deck::FindDeck(int32_t deckId) {
    const auto found = decks.find(deckId);
    return found != decks.end() ? &found->second : nullptr;
}

const Deck::SlotMap* Deck::FindDeck(int32_t deckId) const {
    const auto found = decks.find(deckId);
    return found != decks.end() ? &found->second : nullptr;
}

Unit* Deck::GetDeckSlot(int32_t deckId, int32_t slot) const {
    const SlotMap* slots = FindDeck(deckId);
    if (!slots) return nullptr;
    const auto found = slots->find(slot);
    return found != slots->end() ? found->second.get() : nullptr;
}

uint32_t Deck::GetDeckSlotCount(int32_t deckId) const { return static_cast<uint32_t>(GetDeckSlotList(deckId).size()); }

// Units come in slot order with empty slots left out, so an index is not a slot number: with slots
// 1 and 3 filled, index 1 is the unit of slot 3.
std::vector<Unit*> Deck::GetDeckSlotList(int32_t deckId) const {
    std::vector<Unit*> units;
    for (int32_t slot = 1; slot <= static_cast<int32_t>(slotCount); ++slot) {
        if (Unit* unit = GetDeckSlot(deckId, slot)) units.push_back(unit);
    }
    return units;
}

// Counts the filled entries of the whole map, whereas GetDeckSlotCount looks only at slots 1 to
// slotCount.
uint32_t Deck::GetDeckUnitNum(int32_t deckId) const {
    const SlotMap* slots = FindDeck(deckId);
    if (!slots) return 0;
    return static_cast<uint32_t>(
        std::count_if(slots->begin(), slots->end(), [](const auto& entry) { return entry.second != nullptr; }));
}

bool Deck::HasUsableSkill(int32_t deckId) const {
    const std::vector<Unit*> units = GetDeckSlotList(deckId);
    return std::any_of(units.begin(), units.end(), [](const Unit* unit) { return unit->HasUsableSkill(); });
}

const Deck::SlotMap* Deck::GetMapDeck(int32_t deckId) const { return FindDeck(deckId); }

// An unknown or empty deck sums to 0. The list holds no null, so each unit can be passed on by
// reference.
template <class Value>
int64_t Deck::Sum(int32_t deckId, Value value) const {
    int64_t sum = 0;
    for (const Unit* unit : GetDeckSlotList(deckId)) sum += value(*unit);
    return sum;
}

int64_t Deck::GetSumUnitHp(int32_t deckId) const {
    return Sum(deckId, [](const Unit& unit) { return unit.GetHp(); });
}

int64_t Deck::GetSumUnitAttack(int32_t deckId) const {
    return Sum(deckId, [](const Unit& unit) { return unit.GetAttack(); });
}

int64_t Deck::GetSumUnitDefense(int32_t deckId) const {
    return Sum(deckId, [](const Unit& unit) { return unit.GetDefense(); });
}

int64_t Deck::GetSumUnitRecovery(int32_t deckId) const {
    return Sum(deckId, [](const Unit& unit) { return unit.GetRecovery(); });
}

// Takes ownership of the unit and creates the deck if it does not exist yet. Only an occupied slot
// can have its unit in the stack, hence the separate path for a replacement.
void Deck::SetUnit(int32_t deckId, int32_t slot, std::unique_ptr<Unit> unit) {
    SlotMap& slots = decks[deckId];
    if (GetDeckSlot(deckId, slot)) {
        SwapDeckSlot(slots, slot, std::move(unit));
    } else {
        InsertDeckSlot(slots, slot, std::move(unit));
    }
}

void Deck::SetAssistorUnit(int32_t deckId, std::unique_ptr<Unit> unit) {
    SetUnit(deckId, ASSISTOR_SLOT, std::move(unit));
}

void Deck::InsertDeckSlot(SlotMap& slots, int32_t slot, std::unique_ptr<Unit> unit) { slots[slot] = std::move(unit); }

void Deck::SwapDeckSlot(SlotMap& slots, int32_t slot, std::unique_ptr<Unit> unit) {
    Unit* replaced = slots[slot].get();
    // The stack names the slot's unit: it must never keep the one that goes.
    std::replace(stack.begin(), stack.end(), replaced, unit.get());
    // This assignment destroys the old unit, so the stack has to be patched before it. Slot
    // numbers stay valid because the new unit takes the same slot.
    slots[slot] = std::move(unit);
}

// A deck already present under this id is kept, and the given slots are discarded with their
// units.
void Deck::InsertDeck(int32_t deckId, SlotMap slots) { decks.emplace(deckId, std::move(slots)); }

bool Deck::LoadPlayerDeck(int32_t deckId, const uint32_t (&unitIds)[PLAYER_DECK_UNITS]) {
    const auto* units = reversi::player::data::unit::UnitSingleton::GetInstance();
    int32_t slot = 0;
    for (const uint32_t id : unitIds) {
        // A zero id is an empty place and uses up no slot number, so units close up: ids 7, 0, 9
        // land in slots 1 and 2.
        if (id == 0) continue;
        const reversi::player::data::unit::UserUnit* userUnit = units->GetUserUnit(id);
        // A deck that names a unit the player does not hold cannot be fought with.
        if (!userUnit || !userUnit->getMasterUnit()) return false;
        auto unit = std::make_unique<Unit>(owner, ++slot);
        unit->SetUnitPermission(Unit::E_UnitPermission::PlayerDeck);
        unit->SetDataFromDeck(userUnit); // a missing ability leaves the unit usable without it
        SetUnit(deckId, slot, std::move(unit));
    }
    return true;
}

bool Deck::Load() {
    const auto userDecks = reversi::player::data::deck::DeckSingleton::GetInstance()->GetAllUserDeck();
    for (int32_t deckId = FIRST_PLAYER_DECK; deckId <= LAST_PLAYER_DECK; ++deckId) {
        const auto found = userDecks.find(static_cast<unsigned>(deckId));
        // A deck without a record is skipped, but a unit that cannot be resolved in any recorded
        // deck fails the whole load, even if the owner fights with another deck.
        if (found == userDecks.end() || !found->second) continue;
        const reversi::player::data::deck::UserDeck& record = *found->second;
        const uint32_t unitIds[PLAYER_DECK_UNITS] = {record.getTPlayerUnitId1(), record.getTPlayerUnitId2(),
                                                     record.getTPlayerUnitId3()};
        if (!LoadPlayerDeck(deckId, unitIds)) return false;
    }
    // Success also needs an owner and at least one unit in the deck that owner has chosen.
    return owner && GetDeckUnitNum(static_cast<int32_t>(owner->GetDeckNumber())) > 0;
}

bool Deck::Load(const enemy::Enemy* enemy) {
    if (!enemy || !enemy->GetEnemyDeck()) return false;
    const std::map<unsigned, enemy::Unit*> units = enemy->GetEnemyUnit();
    int32_t slot = 0;
    for (const unsigned id : enemy->GetEnemyDeck()->GetStageEnemyUnitIds()) {
        if (id == 0) continue;
        const auto found = units.find(id);
        // A listed id without a unit fails the load; units placed before it remain in the deck.
        if (found == units.end() || !found->second) return false;
        auto unit = std::make_unique<EnemyUnit>(owner, ++slot);
        unit->SetDataFromDeck(found->second);
        SetUnit(COM_DECK, slot, std::move(unit));
    }
    // A list of nothing but zero ids leaves slot at 0 and counts as a failure.
    return slot > 0;
}

// Copies field by field so that a multiplayer unit can be set up through the same
// GetUnitByVPlayerUnit path that takes a VPlayerUnit. A field not copied here keeps the default of
// the new row.
lib::orm::VPlayerUnit Deck::VPlayerMultiplayUnit2VPlayerUnit(const lib::orm::VPlayerMultiplayUnit& row) {
    lib::orm::VPlayerUnit unit;
    unit.setTPlayerUnitId(row.getTPlayerUnitId());
    unit.setTPlayerMainId(row.getTPlayerMainId());
    unit.setMUnitMainId(row.getMUnitMainId());
    unit.setRarity(row.getRarity());
    unit.setElement(row.getElement());
    unit.setCost(row.getCost());
    unit.setRace(row.getRace());
    unit.setExp(row.getExp());
    unit.setLevel(row.getLevel());
    unit.setLevelFactor(row.getLevelFactor());
    unit.setHp(row.getHp());
    unit.setPlusHp(row.getPlusHp());
    unit.setAttack(row.getAttack());
    unit.setPlusAttack(row.getPlusAttack());
    unit.setDefense(row.getDefense());
    unit.setPlusDefense(row.getPlusDefense());
    unit.setRecovery(row.getRecovery());
    unit.setPlusRecovery(row.getPlusRecovery());
    unit.setMUnitSkillId(row.getMUnitSkillId());
    unit.setSkillLevel(row.getSkillLevel());
    unit.setMUnitLeaderskillId(row.getMUnitLeaderskillId());
    unit.setIsFavorite(row.isFavorite());
    unit.setMUnitAbilityId1(row.getMUnitAbilityId1());
    unit.setMUnitAbilityId2(row.getMUnitAbilityId2());
    unit.setMUnitAbilityId3(row.getMUnitAbilityId3());
    unit.setMUnitAbilityId4(row.getMUnitAbilityId4());
    unit.setUpdatedAt(row.getUpdatedAt());
    unit.setCreatedAt(row.getCreatedAt());
    return unit;
}

// With useGiven the unit comes from row and index is ignored; otherwise index picks a temporary
// row and row is ignored. Both failures return before the deck is touched.
bool Deck::LoadMulti(uint32_t index, int32_t slot, bool useGiven, const lib::orm::VPlayerMultiplayUnit& row) {
    lib::orm::VPlayerMultiplayUnit chosen = row;
    if (!useGiven) {
        const auto rows = quest::data::tempRows<lib::orm::VPlayerMultiplayUnit>();
        if (index >= rows.size()) return false;
        chosen = *rows[index];
    }
    if (!unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(chosen.getMUnitMainId())) return false;
    auto unit = std::make_unique<Unit>(owner, slot);
    unit->GetUnitByVPlayerUnit(VPlayerMultiplayUnit2VPlayerUnit(chosen));
    // The unit is built with the caller's slot number but stored in the leader slot, so a further
    // call replaces the unit of the previous one.
    SetUnit(MULTI_DECK, LEADER_SLOT, std::move(unit));
    return true;
}

// Appends one unit to the back of the stack, taking the occupied slots in turn. A missing or empty
// deck leaves the stack and the counter unchanged.
void Deck::PushStackUnitList(int32_t deckId) {
    const SlotMap* slots = FindDeck(deckId);
    if (!slots) return;
    std::vector<int32_t> occupied;
    for (int32_t slot = 1; slot <= static_cast<int32_t>(slots->size()); ++slot) {
        if (GetDeckSlot(deckId, slot)) occupied.push_back(slot);
    }
    if (occupied.empty()) return;
    // Wraps the counter and fits it to the present number of units. With slots 1 and 3 filled,
    // counter 2 becomes 0 and picks slot 1; it then stands at 1, so the next push picks slot 3.
    rotationCounter %= static_cast<int64_t>(occupied.size());
    const int32_t slot = occupied[static_cast<size_t>(rotationCounter)];
    stack.push_back(GetDeckSlot(deckId, slot));
    stackSlots.push_back(slot);
    ++rotationCounter;
    assert(stack.size() == stackSlots.size() && "each stack entry keeps its slot number");
}

void Deck::SetStackUnitList(int32_t deckId) {
    stack.clear();
    stackSlots.clear();
    const SlotMap* slots = FindDeck(deckId);
    if (!slots) return;
    // Pushes once per slot, not per unit, so units repeat to cover empty slots: four slots with 1
    // to 3 filled give 1, 2, 3, 1 from counter 0. The counter is not reset, so the order goes on
    // from where it stood.
    for (size_t i = 0; i < slots->size(); ++i) PushStackUnitList(deckId);
}

// Moves the front unit out and pushes the next in rotation at the back. It returns false with the
// stack untouched when there are fewer than two entries or a stacked unit is bound.
bool Deck::PopAndPushStackUnitList(int32_t deckId) {
    while (stack.size() >= 2 && !HasApraxia(deckId)) {
        Unit* acted = stack.front();
        stack.erase(stack.begin());
        stackSlots.erase(stackSlots.begin());
        // Runs while the unit is leaving the front, before the push below can queue the same unit
        // again.
        if (auto* enemyUnit = dynamic_cast<EnemyUnit*>(acted)) enemyUnit->InitRoutine();
        PushStackUnitList(deckId);
        if (!IsBound(TopStackUnitList())) return true;
    }
    return false;
}

// Looks up each pointer again from its slot number, keeping the order. A stack of fewer than two
// entries is left alone.
void Deck::ReorderStackUnitList(int32_t deckId) {
    if (stack.size() < 2) return;
    stack.clear();
    for (const int32_t slot : stackSlots) stack.push_back(GetDeckSlot(deckId, slot));
}

// One bound unit anywhere in the stack is enough, not just at the front.
bool Deck::HasApraxia(int32_t /*deckId*/) const { return std::any_of(stack.begin(), stack.end(), IsBound); }

std::vector<Unit*> Deck::GetSortedUnitIDListOfDeck(int32_t /*deckId*/) const {
    std::vector<Unit*> dock{nullptr};
    // The result has five entries whatever the stack holds: a stack of A and B gives null, A, B,
    // null, null.
    for (size_t i = 0; i < kDockUnits; ++i) dock.push_back(i < stack.size() ? stack[i] : nullptr);
    return dock;
}

// Brings back the counter and the slot order, but looks up no units: added entries are null until
// ReorderStackUnitList fills them, which needs the deck loaded first.
void Deck::RestoreStack(int64_t counter, const std::vector<int32_t>& slots) {
    rotationCounter = counter;
    stackSlots = slots;
    stack.resize(slots.size(), nullptr);
}

} // namespace reversi::battle::player
