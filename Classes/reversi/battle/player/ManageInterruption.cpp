// The participants in the interrupted battle's save set. Each slot is one map keyed by side (man first); every
// record in it is a raw whose bytes are the record's own encoding, so that a record read back may be shorter
// than written: only its leading members are then set. Each record's writer and reader stand side by side.
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectRecord.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/acquisition/Manage.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/PackedRecord.h"
#include "reversi/quest/data/SaveForm.h"

#include <exception>
#include <map>

namespace reversi::battle::player {

namespace {

using Packer = quest::data::saveform::Packer;
using quest::data::saveform::packText;
using quest::data::saveform::textOf;
using Slot = save::Battle::E_Slot;
using EffectSource = effect::data::EffectSource;

// Buffers of a slot start at this size.
constexpr size_t kSlotBufferSize = 8192;

using save::packRecord;
using save::Record;

void packBool(Packer& packer, bool value) { value ? packer.pack_true() : packer.pack_false(); }

template <class Value>
void packInts(Packer& packer, const std::vector<Value>& values) {
    packer.pack_array(static_cast<uint32_t>(values.size()));
    for (const Value value : values) packer.pack(value);
}

// Calls `visit(key, value)` for each entry of a map.
template <class Key, class Visit>
void forEachEntry(const msgpack::object& map, Visit visit) {
    // The exception for a value that is not a map, like the one from a key of the wrong type, ends
    // in loadSlot, which turns it into false.
    if (map.type != msgpack::type::MAP) throw msgpack::type_error();
    for (uint32_t i = 0; i < map.via.map.size; ++i) visit(map.via.map.ptr[i].key.as<Key>(), map.via.map.ptr[i].val);
}

const msgpack::object_array& arrayOf(const msgpack::object& object) { return quest::data::saveform::arrayOf(object); }

std::vector<lib::orm::VTreasure> treasuresOf(const msgpack::object& object) {
    return quest::data::saveform::unpackList<lib::orm::VTreasure>(object);
}

// --- group record -----------------------------------------------------------------------------------------

// The element positions of a group record.
enum E_GroupField : uint32_t { GroupReserved, SequencePosition, MovableSequence, GroupTurn, Hierarchy, kGroupFields };

// The values must be packed in the order of E_GroupField, and their number must equal the
// announced kGroupFields, here five. One value too many or too few would shift everything that
// follows in the record.
void packGroup(Packer& packer, const Group& group) {
    packer.pack_array(kGroupFields);
    packer.pack(static_cast<int32_t>(group.GetReserved()));
    packer.pack(group.GetSequencePosition());
    packInts(packer, group.GetMovableSequence());
    packer.pack(static_cast<uint32_t>(group.GetTurn()));
    packer.pack(group.GetNumberOfHierarchy());
}

void readGroup(const Record& record, Group& group) {
    // Each member is set only when the record reaches its position. A record of two elements
    // restores the reserved value and the sequence position and leaves the group's own movable
    // sequence and turn as they are.
    if (record.Has(GroupReserved)) group.SetReserved(static_cast<uint32_t>(record.As<int32_t>(GroupReserved)));
    if (record.Has(SequencePosition)) group.SetSequencePosition(record.As<uint32_t>(SequencePosition));
    if (record.Has(MovableSequence)) group.SetMovableSequence(record.As<std::vector<int32_t>>(MovableSequence));
    // The turn was written as unsigned, so it is read as unsigned and cast back. A turn of -1 is
    // stored as 4294967295 and becomes -1 again.
    if (record.Has(GroupTurn)) group.SetTurn(static_cast<int32_t>(record.As<uint32_t>(GroupTurn)));
    // The hierarchy is the group's place among its side's groups, which the stage start rebuilt.
}

// --- participant record -----------------------------------------------------------------------------------

// The element positions of a participant record.
enum E_ParticipantField : uint32_t {
    // The order here is the stored layout: a position is the enumerator's value, from 0 for
    // PlayerId to 18 for Technic. Moving or inserting an entry changes what existing records mean;
    // a new one belongs at the end, just before kParticipantFields.
    PlayerId,
    IsCom,
    DeckNumber,
    TargetNumberOfGroup,
    State,
    Hp,
    MaxHp,
    ParticipantReserved,
    Treasures,
    NumberOfGroup,
    TurnOrderPlace,
    CumulationCellCounts,
    PlayerName,
    TPlayerMainId,
    IsConnecting,
    ControlTPlayerMainId,
    AutoPilot,
    Gains,
    Technic,
    kParticipantFields
};

// The element positions of the gains and the technic inside a participant record.
enum E_GainsField : uint32_t { Exp, Money, Items, kGainsFields };
enum E_TechnicField : uint32_t { TechnicPoint, ThinkTimeStopped, LevelUp, TimingBeatBonus, kTechnicFields };

// Serves both the group's own participant and each member. It packs the 19 elements in enum order,
// and the gains and the technic count as one element each although they are arrays themselves.
void packParticipant(Packer& packer, const Object& player) {
    packer.pack_array(kParticipantFields);
    packer.pack(static_cast<int32_t>(player.GetPlayerId()));
    packBool(packer, player.IsCom());
    packer.pack(player.GetDeckNumber());
    packer.pack(player.GetTargetNumberOfGroup());
    packer.pack(static_cast<int32_t>(player.GetState()));
    // The same flag is passed here and in readParticipant, so that the value is put back through
    // the same form of the accessor it came from.
    packer.pack(player.GetHp(true));
    packer.pack(player.GetMaxHp(true));
    packer.pack(static_cast<int32_t>(player.GetReserved()));
    quest::data::saveform::packList(packer, player.GetTreasures());
    packer.pack(static_cast<int32_t>(player.GetNumberOfGroup()));
    packer.pack(player.GetTurnOrderPlace());
    packInts(packer, player.GetCumulationCellCounts());
    packText(packer, player.GetPlayerName());
    packer.pack(player.GetTPlayerMainId());
    packBool(packer, player.GetIsConnecting());
    packer.pack(player.GetControlTPlayerMainId());
    packBool(packer, player.HasAutoPilot());
    const acquisition::Manage& gains = *player.GetAcquisitionManage();
    // This nested array has its own length, so the gains can be shorter in a stored record without
    // moving the technic, which stays at position 18.
    packer.pack_array(kGainsFields);
    packer.pack(gains.GetExp());
    packer.pack(gains.GetMoney());
    packInts(packer, gains.GetItemList());
    const technic::Manage& technic = *player.GetTechnicManage();
    packer.pack_array(kTechnicFields);
    packer.pack(technic.GetTechnicPoint());
    packBool(packer, technic.IsThinkTimeStopped());
    packBool(packer, technic.HasLevelUp());
    // Packed in single precision to match the as<float>() in readTechnic.
    packer.pack_float(technic.GetTimingBeatBonus());
}

// Restore takes all three values at once, so a value that the record lacks is filled with the
// current one. With two saved elements the experience and the money come from the record and the
// item list stays what it was.
void readGains(const msgpack::object& object, Object& player) {
    const msgpack::object_array& gains = arrayOf(object);
    acquisition::Manage& manage = *player.GetAcquisitionManage();
    const uint32_t exp = gains.size > Exp ? gains.ptr[Exp].as<uint32_t>() : manage.GetExp();
    const uint32_t money = gains.size > Money ? gains.ptr[Money].as<uint32_t>() : manage.GetMoney();
    std::vector<uint32_t> items =
        gains.size > Items ? gains.ptr[Items].as<std::vector<uint32_t>>() : manage.GetItemList();
    manage.Restore(exp, money, std::move(items));
}

// Works like readGains: the four values go to one Restore call, and a saved array of three
// elements keeps the current timing bonus.
void readTechnic(const msgpack::object& object, Object& player) {
    const msgpack::object_array& saved = arrayOf(object);
    technic::Manage& manage = *player.GetTechnicManage();
    manage.Restore(saved.size > TechnicPoint ? saved.ptr[TechnicPoint].as<uint32_t>() : manage.GetTechnicPoint(),
                   saved.size > ThinkTimeStopped ? saved.ptr[ThinkTimeStopped].as<bool>() : manage.IsThinkTimeStopped(),
                   saved.size > LevelUp ? saved.ptr[LevelUp].as<bool>() : manage.HasLevelUp(),
                   saved.size > TimingBeatBonus ? saved.ptr[TimingBeatBonus].as<float>() : manage.GetTimingBeatBonus());
}

// Takes over the members that the record holds and leaves the others as the stage start set them.
// A value of the wrong type throws, and the members set before it keep their new values.
void readParticipant(const Record& record, Object& player) {
    if (record.Has(PlayerId)) player.SetPlayerId(static_cast<Object::E_Player_Id>(record.As<int32_t>(PlayerId)));
    if (record.Has(IsCom)) player.SetIsCom(record.As<bool>(IsCom));
    // Later steps depend on this number: readDecks, deckUnits and FindPracticeUnit use it to
    // choose which deck they work on.
    if (record.Has(DeckNumber)) player.SetDeckNumber(record.As<uint32_t>(DeckNumber));
    if (record.Has(TargetNumberOfGroup)) player.SetTargetNumberOfGroup(record.As<int32_t>(TargetNumberOfGroup));
    if (record.Has(State)) player.SetState(static_cast<Object::E_State>(record.As<int32_t>(State)));
    // The maximum first: the hit points are clamped to it.
    if (record.Has(MaxHp)) player.SetMaxHp(record.As<int32_t>(MaxHp), true);
    // For example, with a fresh maximum of 300 and a saved pair of 450 out of 500, setting the hit
    // points first would cut them to 300.
    if (record.Has(Hp)) player.SetHp(record.As<int32_t>(Hp), true);
    if (record.Has(ParticipantReserved))
        player.SetReserved(static_cast<uint32_t>(record.As<int32_t>(ParticipantReserved)));
    if (record.Has(Treasures)) player.SetTreasures(treasuresOf(record.At(Treasures)));
    // The number in the group is the participant's place, which the stage start rebuilt.
    if (record.Has(TurnOrderPlace)) player.SetTurnOrderPlace(record.As<int32_t>(TurnOrderPlace));
    if (record.Has(CumulationCellCounts))
        player.SetCumulationCellCounts(record.As<std::vector<uint32_t>>(CumulationCellCounts));
    if (record.Has(PlayerName)) player.SetPlayerName(textOf(record.At(PlayerName)));
    if (record.Has(TPlayerMainId)) player.SetTPlayerMainId(record.As<int64_t>(TPlayerMainId));
    if (record.Has(IsConnecting)) player.SetIsConnecting(record.As<bool>(IsConnecting));
    if (record.Has(ControlTPlayerMainId)) player.SetControlTPlayerMainId(record.As<int64_t>(ControlTPlayerMainId));
    // This may switch on the auto-pilot of a human participant; readMembers and LoadGroup switch
    // it off again right after the record is read.
    if (record.Has(AutoPilot)) player.SetAutoPilot(record.As<bool>(AutoPilot));
    if (record.Has(Gains)) readGains(record.At(Gains), player);
    if (record.Has(Technic)) readTechnic(record.At(Technic), player);
}

// --- deck, unit and routine records -----------------------------------------------------------------------

// The element positions of a deck, a unit and a routine record.
enum E_DeckField : uint32_t { DeckReserved, SlotCount, RotationCounter, StackSlots, kDeckFields };
enum E_UnitField : uint32_t { UnitPermission, SkillCounter, kUnitFields };
enum E_RoutineField : uint32_t { LoopNum, LimitNum, kRoutineFields };

void packDeck(Packer& packer, const Deck& deck) {
    packer.pack_array(kDeckFields);
    packer.pack(deck.GetReserved());
    // The reader skips this element, but it has to stay in place, since the rotation counter and
    // the stack slots are found by their positions 2 and 3.
    packer.pack(Deck::SLOT_COUNT);
    packer.pack(deck.GetRotationCounter());
    packInts(packer, deck.GetStackSlotList());
}

// The deck id is the participant's current deck number, so the member records must have been read
// before the deck records. A missing counter or slot list is replaced by the deck's current one,
// because RestoreStack takes both together.
void readDeck(const Record& record, Deck& deck, int32_t deckId) {
    if (record.Has(DeckReserved)) deck.SetReserved(record.As<uint32_t>(DeckReserved));
    // The slot count is the same for every deck.
    const int64_t counter =
        record.Has(RotationCounter) ? record.As<int64_t>(RotationCounter) : deck.GetRotationCounter();
    const std::vector<int32_t> slots =
        record.Has(StackSlots) ? record.As<std::vector<int32_t>>(StackSlots) : deck.GetStackSlotList();
    deck.RestoreStack(counter, slots);
    // Comes after RestoreStack so that the reordering works on the restored counter and slots, not
    // on those of the set-up.
    deck.ReorderStackUnitList(deckId);
}

void packUnit(Packer& packer, const Unit& unit) {
    packer.pack_array(kUnitFields);
    packer.pack(static_cast<int32_t>(unit.GetUnitPermission()));
    packer.pack(unit.GetSkillCounter());
}

// Missing elements leave the unit's permission or counter untouched; the permission is stored as a
// signed number and cast back to the enum without a range check.
void readUnit(const Record& record, Unit& unit) {
    if (record.Has(UnitPermission))
        unit.SetUnitPermission(static_cast<Unit::E_UnitPermission>(record.As<int32_t>(UnitPermission)));
    if (record.Has(SkillCounter)) unit.SetSkillCounter(record.As<uint32_t>(SkillCounter));
}

void packRoutine(Packer& packer, const EnemyUnit::RoutineSource& source) {
    packer.pack_array(kRoutineFields);
    packer.pack(static_cast<uint32_t>(source.GetLoopNum()));
    packer.pack(source.GetLimitNum());
}

// Both numbers go in with one call, so one that the record lacks is passed as the source's current
// value.
void readRoutine(const Record& record, EnemyUnit::RoutineSource& source) {
    source.Restore(record.Has(LoopNum) ? static_cast<int32_t>(record.As<uint32_t>(LoopNum)) : source.GetLoopNum(),
                   record.Has(LimitNum) ? record.As<int32_t>(LimitNum) : source.GetLimitNum());
}

// --- effect record ----------------------------------------------------------------------------------------

void packEffects(Packer& packer, const effect::AbstractOwner& owner) {
    const effect::Manage::SourceList sources = owner.GetEffectManage()->GetAllList();
    // An owner without effects still gets an empty list. That entry matters on loading, because
    // restoreEffects clears the owner's effects only when it finds a list for it.
    packer.pack_array(static_cast<uint32_t>(sources.size()));
    for (const EffectSource* source : sources)
        packRecord(packer, [&](Packer& p) { effect::data::PackEffectRecord(p, *source); });
}

// The units of the participant's current deck, in slot order.
std::vector<Unit*> deckUnits(const Object& player) {
    return player.GetDeck()->GetDeckSlotList(static_cast<int32_t>(player.GetDeckNumber()));
}

// A map from each member's number in the group to what `packMember` packs for it.
template <class PackMember>
void packByMember(Packer& packer, const Group& group, PackMember packMember) {
    packer.pack_map(group.GetCount());
    for (uint32_t i = 0; i < group.GetCount(); ++i) {
        const Object& player = *group.GetPlayer(i);
        // The readers use this key as an index into the group, so a member's number must equal its
        // place there; otherwise the data would go to another member.
        packer.pack(player.GetNumberOfGroup());
        packMember(packer, player);
    }
}

// The members of the group in member order, or null when the saved list is longer.
Object* memberAt(const Group& group, uint32_t index) { return group.GetPlayer(index); }

// --- member lists -----------------------------------------------------------------------------------------

// A list of what `packMember` packs for each member of the group, in member order.
template <class PackMember>
void packEachMember(Packer& packer, const Group& group, PackMember packMember) {
    // No key is written: the place in the list is what identifies the member, so the reader must
    // walk the group in the same order.
    packer.pack_array(group.GetCount());
    for (uint32_t i = 0; i < group.GetCount(); ++i) packMember(packer, *group.GetPlayer(i));
}

// Calls `readMember(record, member)` for each record of a list in member order; false when the list is longer
// than the group.
template <class ReadMember>
bool readEachMember(const Group& group, const msgpack::object& list, ReadMember readMember) {
    const msgpack::object_array& records = arrayOf(list);
    // A shorter list is accepted and leaves the remaining members unchanged. With three records
    // for a group of two, both members are read and the third record gives false, without undoing
    // the first two.
    for (uint32_t i = 0; i < records.size; ++i) {
        Object* player = memberAt(group, i);
        if (!player) return false;
        readMember(Record(records.ptr[i]), *player);
    }
    return true;
}

void packMembers(Packer& packer, const Group& group) {
    packEachMember(packer, group, [](Packer& p, const Object& player) {
        packRecord(p, [&](Packer& r) { packParticipant(r, player); });
    });
}

bool readMembers(Group& group, const msgpack::object& list) {
    return readEachMember(group, list, [](const Record& record, Object& player) {
        readParticipant(record, player);
        // Only human members lose the auto-pilot; a computer member keeps the flag from its
        // record.
        if (!player.IsCom()) player.SetAutoPilot(false);
    });
}

void packDecks(Packer& packer, const Group& group) {
    packEachMember(packer, group, [](Packer& p, const Object& player) {
        packRecord(p, [&](Packer& r) { packDeck(r, *player.GetDeck()); });
    });
}

// Needs the members' deck numbers to be restored already, as the note on readDeck explains.
bool readDecks(Group& group, const msgpack::object& list) {
    return readEachMember(group, list, [](const Record& record, Object& player) {
        readDeck(record, *player.GetDeck(), static_cast<int32_t>(player.GetDeckNumber()));
    });
}

void packDeckUnits(Packer& packer, const Group& group) {
    packByMember(packer, group, [](Packer& p, const Object& player) {
        const std::vector<Unit*> list = deckUnits(player);
        // The units are stored without their slot numbers and are matched by their place in this
        // list. The reader therefore has to look at the same deck, which it does once the deck
        // number is restored.
        p.pack_array(static_cast<uint32_t>(list.size()));
        for (const Unit* unit : list) packRecord(p, [&](Packer& r) { packUnit(r, *unit); });
    });
}

bool readDeckUnits(Group& group, const msgpack::object& byMember) {
    bool fits = true;
    forEachEntry<uint32_t>(byMember, [&](uint32_t index, const msgpack::object& list) {
        Object* player = memberAt(group, index);
        if (!player) {
            // Leaves only this entry: the loop goes on with the other members, and the slot is
            // reported as failed at the end.
            fits = false;
            return;
        }
        const std::vector<Unit*> held = deckUnits(*player);
        const msgpack::object_array& records = arrayOf(list);
        // Stops at the shorter of the two lists. With five records and four units held, the fifth
        // record is ignored, and this does not count as a failure.
        for (uint32_t k = 0; k < records.size && k < held.size(); ++k) readUnit(Record(records.ptr[k]), *held[k]);
    });
    return fits;
}

// The routines of the participant's enemy units by routine index; a later unit of the same index overwrites an
// earlier one.
std::map<uint32_t, const EnemyUnit::RoutineSource*> routinesOf(const Object& player) {
    // If two units of one participant both have a routine of index 3, a single entry for 3
    // remains, and it is the one of the unit in the later slot.
    std::map<uint32_t, const EnemyUnit::RoutineSource*> sources;
    for (const Unit* unit : deckUnits(player)) {
        const auto* enemyUnit = dynamic_cast<const EnemyUnit*>(unit);
        // The deck can hold units that are not enemy units; the cast gives null for those and they
        // add nothing.
        if (!enemyUnit) continue;
        for (const auto& [index, source] : enemyUnit->GetRoutineMap()) sources[index] = source;
    }
    return sources;
}

void packRoutines(Packer& packer, const Group& group) {
    packByMember(packer, group, [](Packer& p, const Object& player) {
        const std::map<uint32_t, const EnemyUnit::RoutineSource*> sources = routinesOf(player);
        // A member without enemy units gets an empty map, so the number of entries still equals
        // the member count that packByMember announced.
        p.pack_map(static_cast<uint32_t>(sources.size()));
        for (const auto& entry : sources) {
            p.pack(entry.first);
            const EnemyUnit::RoutineSource& source = *entry.second;
            packRecord(p, [&](Packer& r) { packRoutine(r, source); });
        }
    });
}

// Every enemy unit of the member that has a routine of the saved index reads it.
void readMemberRoutines(const Object& player, const msgpack::object& byIndex) {
    // Since routinesOf merged the units' routines by index, one record may belong to several
    // units; each of them receives the same loop and limit numbers.
    const std::vector<Unit*> held = deckUnits(player);
    forEachEntry<uint32_t>(byIndex, [&](uint32_t index, const msgpack::object& raw) {
        const Record record(raw);
        for (Unit* unit : held) {
            auto* enemyUnit = dynamic_cast<EnemyUnit*>(unit);
            if (!enemyUnit) continue;
            // The map is kept in a local so that find and end refer to the same object. Its values
            // point to the routine sources, so readRoutine changes the source itself and not a
            // copy.
            const auto sources = enemyUnit->GetRoutineMap();
            const auto found = sources.find(index);
            if (found != sources.end()) readRoutine(record, *found->second);
        }
    });
}

// A member number that the group lacks is skipped and does not fail the slot, unlike in
// readDeckUnits. Badly formed data still throws and so fails it in loadSlot.
bool readRoutines(Group& group, const msgpack::object& byMember) {
    forEachEntry<uint32_t>(byMember, [&](uint32_t number, const msgpack::object& byIndex) {
        const Object* player = memberAt(group, number);
        if (player) readMemberRoutines(*player, byIndex);
    });
    return true;
}

// --- slots ------------------------------------------------------------------------------------------------

// Writes one slot: `packSide(packer, side, group)` for each side whose group fights, man first.
template <class PackSide>
bool saveSlot(save::Battle& battle, Slot slot, const std::array<Group*, 2>& groups, PackSide packSide) {
    msgpack::sbuffer buffer(kSlotBufferSize);
    Packer packer(buffer);
    // The map's length has to be written before its entries, so the fighting groups are counted
    // first: 2 when both sides fight, 1 when only one does. The loop below must skip exactly the
    // sides not counted here.
    const uint32_t sides = (groups[0] ? 1U : 0U) + (groups[1] ? 1U : 0U);
    packer.pack_map(sides);
    for (size_t side = 0; side < groups.size(); ++side) {
        if (!groups[side]) continue;
        // The key is the index in the active group array, 0 for the man and 1 for the computer,
        // and loadSlot uses it as that index again.
        packer.pack(static_cast<int32_t>(side));
        // Only the group that fights now is packed; the side's other groups are not part of these
        // slots.
        packSide(packer, *groups[side]);
    }
    return battle.Save(slot, buffer);
}

// Reads one slot of a resuming battle: `readSide(group, value)` for each side saved. False when the slot is
// missing or damaged, or a side has no fighting group; never throws.
template <class ReadSide>
bool loadSlot(const save::Battle& battle, Slot slot, const std::array<Group*, 2>& groups, ReadSide readSide) {
    std::string bytes;
    if (!battle.LoadBytes(slot, bytes)) return false;
    try {
        // The handle owns the memory of the unpacked objects, so it has to live until every side
        // has been read.
        const msgpack::object_handle handle = save::detail::unpackWhole(bytes);
        bool fits = true;
        forEachEntry<int32_t>(handle.get(), [&](int32_t side, const msgpack::object& value) {
            // Any key other than 0 or 1 gives a null group and fails the slot, as does a side that
            // has no fighting group yet. The groups must therefore be in place before loading
            // starts.
            Group* group = side == 0 || side == 1 ? groups[static_cast<size_t>(side)] : nullptr;
            // A failing side does not stop the loop, so the other side is still read. Nothing is
            // rolled back when the result is false.
            if (!group || !readSide(*group, value)) fits = false;
        });
        return fits;
    } catch (const std::exception&) {
        // Reached when the bytes do not unpack or an element has the wrong type. What was read
        // before the exception stays set in the groups.
        return false;
    }
}

// Every saved owner starts afresh, also one whose list is empty: the set-up granted it effects that the saved
// battle may have used up. False when an effect's master is missing.
bool restoreEffects(const Manage& manage, effect::AbstractOwner& owner, const msgpack::object& list) {
    // Clearing comes first, because the saved list replaces the effects from the set-up; adding to
    // them would leave the owner with both.
    owner.GetEffectManage()->Remove();
    const msgpack::object_array& records = arrayOf(list);
    for (uint32_t i = 0; i < records.size; ++i) {
        std::unique_ptr<EffectSource> source = effect::data::ReadEffectRecord(Record(records.ptr[i]));
        // The granter is looked up through the decks of the side's groups, so the members' deck
        // numbers must be restored by now. On failure the effects added so far stay and the rest
        // of the list is dropped.
        if (!source->Reload(manage.FindPracticeUnit(source->GetGrantIdentity()))) return false;
        // Ownership passes to the owner's effect manager, and only after Reload succeeded; a
        // source that fails is destroyed with the local pointer.
        owner.GetEffectManage()->Add(std::move(source), true);
    }
    return true;
}

} // namespace

// Writes two slots: the group records, then the participant that stands for the group as a whole.
// The second is not written when the first fails, and nothing is written without an interrupted
// battle's save set.
bool Manage::SaveGroup() {
    save::Battle* battle = BattleSave(false);
    if (!battle) return false;
    return saveSlot(*battle, Slot::ParticipantGroup, activeGroup,
                    [](Packer& p, const Group& group) { packRecord(p, [&](Packer& r) { packGroup(r, group); }); }) &&
           saveSlot(*battle, Slot::ParticipantGroupPlayer, activeGroup, [](Packer& p, const Group& group) {
               packRecord(p, [&](Packer& r) { packParticipant(r, *group.GetGroupPlayer()); });
           });
}

bool Manage::SavePlayer() {
    save::Battle* battle = BattleSave(false);
    if (!battle) return false;
    // The four slots are written in the order in which LoadPlayer reads them, and a failing one
    // keeps the later ones from being written.
    return saveSlot(*battle, Slot::ParticipantMember, activeGroup, packMembers) &&
           saveSlot(*battle, Slot::ParticipantDeck, activeGroup, packDecks) &&
           saveSlot(*battle, Slot::ParticipantDeckUnit, activeGroup, packDeckUnits) &&
           saveSlot(*battle, Slot::ParticipantRoutine, activeGroup, packRoutines);
}

bool Manage::SavePlayerEffect() {
    save::Battle* battle = BattleSave(false);
    if (!battle) return false;
    // Stores a map from member number to that member's own effects; the effects of its units go to
    // a separate slot below.
    const auto players = [](Packer& p, const Group& group) {
        packByMember(p, group, [](Packer& q, const Object& player) { packEffects(q, player); });
    };
    const auto units = [](Packer& p, const Group& group) {
        packByMember(p, group, [](Packer& q, const Object& player) {
            const std::vector<Unit*> list = deckUnits(player);
            q.pack_map(static_cast<uint32_t>(list.size()));
            for (const Unit* unit : list) {
                // Unlike the unit records, the effects are keyed by slot number, so the reader can
                // ask the deck for that slot directly and does not depend on the order of the
                // list.
                q.pack(static_cast<uint32_t>(unit->GetSlotNumber()));
                packEffects(q, *unit);
            }
        });
    };
    return saveSlot(*battle, Slot::ParticipantEffect, activeGroup, players) &&
           saveSlot(*battle, Slot::ParticipantUnitEffect, activeGroup, units);
}

// Reads into the groups that fight now and creates none. If the second slot fails, the values
// taken from the first one remain.
bool Manage::LoadGroup() {
    const save::Battle* battle = BattleSave(true);
    if (!battle) return false;
    return loadSlot(*battle, Slot::ParticipantGroup, activeGroup,
                    [](Group& group, const msgpack::object& raw) {
                        readGroup(Record(raw), group);
                        return true;
                    }) &&
           loadSlot(*battle, Slot::ParticipantGroupPlayer, activeGroup, [](Group& group, const msgpack::object& raw) {
               Object& player = *group.GetGroupPlayer();
               readParticipant(Record(raw), player);
               // A time-out's auto-pilot is never saved with the flag that would end it: a human plays again.
               if (!player.IsCom()) player.SetAutoPilot(false);
               return true;
           });
}

bool Manage::LoadPlayer() {
    const save::Battle* battle = BattleSave(true);
    if (!battle) return false;
    // The members have to come first: their records restore the deck number, which the next three
    // slots use to find the deck and its units.
    return loadSlot(*battle, Slot::ParticipantMember, activeGroup, readMembers) &&
           loadSlot(*battle, Slot::ParticipantDeck, activeGroup, readDecks) &&
           loadSlot(*battle, Slot::ParticipantDeckUnit, activeGroup, readDeckUnits) &&
           loadSlot(*battle, Slot::ParticipantRoutine, activeGroup, readRoutines);
}

Unit* Manage::FindPracticeUnit(const effect::AbstractOwner::GrantIdentity& grant) const {
    // An id without an entry yields the shared empty list, and the check below then rejects every
    // id except 0 and 1.
    const auto& groups = GetHierarchies(static_cast<E_Player_Id>(grant.playerId));
    if (grant.playerId != 0 && grant.playerId != 1) return nullptr;
    // All groups of the side are searched and not just the one that fights, because the saved
    // identity names the granter's group by its index. Negative numbers are ruled out before the
    // cast to an unsigned type.
    if (grant.hierarchy < 0 || static_cast<size_t>(grant.hierarchy) >= groups.size()) return nullptr;
    const Object* player = groups[static_cast<size_t>(grant.hierarchy)]->GetPlayer(grant.numberOfGroup);
    if (!player) return nullptr;
    return player->GetDeck()->GetDeckSlot(static_cast<int32_t>(player->GetDeckNumber()), grant.slotNumber);
}

bool Manage::LoadPlayerEffect() {
    const save::Battle* battle = BattleSave(true);
    if (!battle) return false;
    const auto players = [this](Group& group, const msgpack::object& byMember) {
        bool fits = true;
        forEachEntry<uint32_t>(byMember, [&](uint32_t number, const msgpack::object& list) {
            Object* player = memberAt(group, number);
            // A missing member or a failed effect marks the slot as failed, but the remaining
            // members are still restored.
            if (!player || !restoreEffects(*this, *player, list)) fits = false;
        });
        return fits;
    };
    const auto units = [this](Group& group, const msgpack::object& byMember) {
        bool fits = true;
        forEachEntry<uint32_t>(byMember, [&](uint32_t number, const msgpack::object& bySlot) {
            const Object* player = memberAt(group, number);
            if (!player) {
                fits = false;
                return;
            }
            forEachEntry<int32_t>(bySlot, [&](int32_t slot, const msgpack::object& list) {
                Unit* unit = player->GetDeck()->GetDeckSlot(static_cast<int32_t>(player->GetDeckNumber()), slot);
                // A slot that holds no unit is passed over without failing, whereas a missing
                // member above fails the slot.
                if (unit && !restoreEffects(*this, *unit, list)) fits = false;
            });
        });
        return fits;
    };
    // The participants' own effects are restored before those of their units; if the first slot
    // fails, the units keep the effects from the set-up.
    return loadSlot(*battle, Slot::ParticipantEffect, activeGroup, players) &&
           loadSlot(*battle, Slot::ParticipantUnitEffect, activeGroup, units);
}

} // namespace reversi::battle::player
