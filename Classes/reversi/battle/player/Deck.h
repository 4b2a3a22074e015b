#pragma once
// A participant's units by deck number and slot, and the unit stack that decides which unit acts next: its
// front is the active unit, and after each action the next unit of a round-robin over the deck's slots joins
// at the back.
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "lib/orm/VPlayerUnit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::enemy {
class Enemy;
}

namespace reversi::battle::player {

class Object;
class Unit;

class Deck {
public:
    using SlotMap = std::map<int32_t, std::unique_ptr<Unit>>;

    static constexpr int32_t LEADER_SLOT = 1;
    static constexpr int32_t ASSISTOR_SLOT = 4;
    // The slots the sums and slot lists visit.
    static constexpr uint32_t SLOT_COUNT = 4;
    // The player's own decks, the computer's deck and a multiplayer participant's single-unit deck.
    static constexpr int32_t FIRST_PLAYER_DECK = 1;
    static constexpr int32_t LAST_PLAYER_DECK = 5;
    static constexpr int32_t COM_DECK = 1;
    static constexpr int32_t MULTI_DECK = 99;
    // The unit ids a player's deck and an enemy deck name.
    static constexpr int32_t PLAYER_DECK_UNITS = 3;

    explicit Deck(Object* owner);
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;
    virtual ~Deck();

    // Makes the player's decks 1 to 5, each with slots 1 to 4 present and empty.
    void Init();

    static int32_t GetLeaderSlotNumber() { return LEADER_SLOT; }
    static int32_t GetAssistorSlotNumber() { return ASSISTOR_SLOT; }
    Object* GetOwner() const { return owner; }
    uint32_t GetReserved() const { return reserved; }
    void SetReserved(uint32_t value) { reserved = value; }

    bool IsExistDeck(int32_t deckId) const { return decks.contains(deckId); }
    bool IsExistDeckUnit(int32_t deckId, int32_t slot) const { return GetDeckSlot(deckId, slot) != nullptr; }
    Unit* GetDeckSlot(int32_t deckId, int32_t slot) const;
    // Occupied slots among 1 .. the slot count.
    uint32_t GetDeckSlotCount(int32_t deckId) const;
    // The units of the occupied slots 1 .. the slot count, in slot order.
    std::vector<Unit*> GetDeckSlotList(int32_t deckId) const;
    // Every slot of the deck that holds a unit, beyond the slot count too.
    uint32_t GetDeckUnitNum(int32_t deckId) const;
    Unit* GetLeaderUnit(int32_t deckId) const { return GetDeckSlot(deckId, LEADER_SLOT); }
    Unit* GetAssistorUnit(int32_t deckId) const { return GetDeckSlot(deckId, ASSISTOR_SLOT); }
    bool HasUsableSkill(int32_t deckId) const;
    const SlotMap* GetMapDeck(int32_t deckId) const;
    const std::map<int32_t, SlotMap>& GetMapDeckList() const { return decks; }
    static Deck* Clone(Deck* other) { return other; }

    // Sums of the boosted values of the units in the occupied slots 1 .. the slot count.
    int64_t GetSumUnitHp(int32_t deckId) const;
    int64_t GetSumUnitAttack(int32_t deckId) const;
    int64_t GetSumUnitDefense(int32_t deckId) const;
    int64_t GetSumUnitRecovery(int32_t deckId) const;

    // Puts the unit in the slot, making the deck when it is missing; a unit already there is deleted.
    void SetUnit(int32_t deckId, int32_t slot, std::unique_ptr<Unit> unit);
    void SetAssistorUnit(int32_t deckId, std::unique_ptr<Unit> unit);
    void InsertDeck(int32_t deckId, SlotMap slots);

    // The player's decks from the deck cache. True when the owner's own deck received a unit; false when a deck
    // names a unit the unit cache does not hold.
    bool Load();
    // The computer's deck 1 from an enemy deck, one unit per named id in slot order, repeats included. False
    // when it names no unit or a unit the enemy lacks.
    bool Load(const enemy::Enemy* enemy);
    // A multiplayer participant's single unit in deck 99, slot 1: the given row, or entry `index` of the
    // answers' multiplayer units. False when that entry or its master unit is missing.
    bool LoadMulti(uint32_t index, int32_t slot, bool useGiven, const lib::orm::VPlayerMultiplayUnit& row);
    static lib::orm::VPlayerUnit VPlayerMultiplayUnit2VPlayerUnit(const lib::orm::VPlayerMultiplayUnit& row);

    // Fills the stack afresh: one round-robin unit per slot of the deck.
    void SetStackUnitList(int32_t deckId);
    // Adds the next round-robin unit at the back.
    void PushStackUnitList(int32_t deckId);
    // After the active unit acted: it leaves the front and the next round-robin unit joins at the back, unless
    // the stack holds a single unit or a bound one. True when the new front unit is free to act.
    bool PopAndPushStackUnitList(int32_t deckId);
    // After a saved battle is loaded: the stack's units again from their slot numbers.
    void ReorderStackUnitList(int32_t deckId);
    Unit* TopStackUnitList() const { return stack.empty() ? nullptr : stack.front(); }
    // Some unit of the stack is bound.
    bool HasApraxia(int32_t deckId) const;
    // Five entries: none, then the first four units of the stack (none beyond its end).
    std::vector<Unit*> GetSortedUnitIDListOfDeck(int32_t deckId) const;
    const std::vector<Unit*>& GetStackUnitList() const { return stack; }
    const std::vector<int32_t>& GetStackSlotList() const { return stackSlots; }
    int64_t GetRotationCounter() const { return rotationCounter; }
    // A saved battle gives back the round-robin position and the stack's slots (then ReorderStackUnitList).
    void RestoreStack(int64_t counter, const std::vector<int32_t>& slots);

private:
    SlotMap* FindDeck(int32_t deckId);
    const SlotMap* FindDeck(int32_t deckId) const;
    void InsertDeckSlot(SlotMap& slots, int32_t slot, std::unique_ptr<Unit> unit);
    void SwapDeckSlot(SlotMap& slots, int32_t slot, std::unique_ptr<Unit> unit);
    bool LoadPlayerDeck(int32_t deckId, const uint32_t (&unitIds)[PLAYER_DECK_UNITS]);
    template <class Value>
    int64_t Sum(int32_t deckId, Value value) const;

    Object* owner; // not owned: the participant owns its deck
    uint32_t reserved = 0;
    uint32_t slotCount = SLOT_COUNT;
    std::map<int32_t, SlotMap> decks;
    int64_t rotationCounter = 0;
    std::vector<Unit*> stack; // not owned: units of the decks
    std::vector<int32_t> stackSlots;
};

} // namespace reversi::battle::player
