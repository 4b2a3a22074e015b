// The normal mode's part of the interrupted battle: the board (slot 14), its squares (15), the squares'
// effects (13) and their gimmicks (16). Each slot's writer and reader stand side by side, in the order they run.
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectRecord.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/save/PackedRecord.h"

#include <exception>

namespace reversi::battle::mode {

namespace {

namespace saveform = quest::data::saveform;
using Packer = saveform::Packer;
using Slot = save::Battle::E_Slot;
using save::packRecord;
using save::Record;
using CellGimmick = Normal::SaveInterruptionConfigCellGimmik;
using gimmick::data::GimmickSource;

// Squares are saved on the full grid of the largest layout.
constexpr int32_t kGrid = 8;
// A starting size, not a limit: msgpack's sbuffer grows when a slot needs more.
constexpr size_t kSlotBufferSize = 8192;
// The element of a derived gimmick's own form that follows the eight of every gimmick.
constexpr uint32_t kDerivedField = GimmickSource::kPackedFields;

// May be null when no battle is saved, so both entry points test it before they touch a slot.
save::Battle* BattleSave() { return save::ControllerSingleton::GetInstance()->GetBattle(); }

// Runs `read` on the slot's object; false when the slot is missing, damaged, or `read` refuses or throws.
template <class Read>
bool loadSlot(const save::Battle& battle, Slot slot, Read read) {
    std::string bytes;
    if (!battle.LoadBytes(slot, bytes)) return false;
    try {
        // The handle owns the unpacked object. It lives until `read` has returned, so `read` has
        // to copy whatever it wants to keep.
        const msgpack::object_handle handle = save::detail::unpackWhole(bytes);
        return read(handle.get());
    } catch (const std::exception&) {
        // msgpack's type errors derive from std::exception, so a value of the wrong type ends here
        // as false. Whatever `read` had already applied to the board stays applied.
        return false;
    }
}

template <class Visit>
void forEachSquare(Visit visit) {
    // The order is part of the saved form: y runs fastest, giving (1,1), (1,2) up to (1,8), then
    // (2,1). LoadBoardCells computes its index from this same order. A return inside `visit`
    // leaves one square, not the walk.
    for (int32_t x = 1; x <= kGrid; ++x)
        for (int32_t y = 1; y <= kGrid; ++y) visit(x, y);
}

// The deck unit at `slot` of the player at `index` in the group of the side's main player; null when any is
// missing.
player::Object* memberOfSide(const player::Manage& participants, console::board::cell::Cell::E_State side,
                             uint32_t index) {
    // Looks the side up by its state, so the players must already have their states when a slot is
    // read.
    const player::Object* main = participants.GetPlayerFromState(side);
    if (!main || !main->GetGroup()) return nullptr;
    return main->GetGroup()->GetPlayer(index);
}

player::Unit* deckUnitOf(const player::Object* player, uint32_t slot) {
    // Lets a failed memberOfSide pass straight through, so callers can nest the two calls and test
    // one result.
    if (!player) return nullptr;
    return player->GetDeck()->GetDeckSlot(static_cast<int32_t>(player->GetDeckNumber()), static_cast<int32_t>(slot));
}

// --- gimmick record ---------------------------------------------------------------------------------------

void packGimmickForm(Packer& packer, const GimmickSource& gimmick) {
    // The 1 announces one more element than the common fields, so exactly one value must be packed
    // right after it; otherwise the array would swallow whatever follows. RestoreCellGimmick reads
    // that value back at kDerivedField.
    if (const auto* obstacle = dynamic_cast<const gimmick::data::Obstacle*>(&gimmick)) {
        gimmick.msgpack_pack(packer, 1);
        packer.pack_uint32(obstacle->GetObstacleType());
    } else if (const auto* floor = dynamic_cast<const gimmick::data::DamageFloor*>(&gimmick)) {
        gimmick.msgpack_pack(packer, 1);
        packer.pack_uint32(floor->GetElement());
    } else if (const auto* treasure = dynamic_cast<const gimmick::data::Treasure*>(&gimmick)) {
        gimmick.msgpack_pack(packer, 1);
        treasure->GetVTreasure().msgpack_pack(packer);
    } else {
        gimmick.msgpack_pack(packer);
    }
}

// Turns a live gimmick into plain values. The owner is a pointer, which means nothing in a later
// run, so it is replaced by side, number in the group and, for a unit, its deck slot; memberOfSide
// and deckUnitOf turn these back into a pointer.
CellGimmick recordOf(const GimmickSource& gimmick) {
    CellGimmick record;
    record.mGimmickMainId = gimmick.GetMasterId();
    msgpack::sbuffer buffer;
    // A buffer of its own, because the gimmick's form is stored as one text element inside the
    // record instead of being spliced into it.
    Packer inner(buffer);
    packGimmickForm(inner, gimmick);
    record.gimmickData.assign(buffer.data(), buffer.size());
    gimmick::AbstractPossessionOwner* owner = gimmick.GetOwner();
    // A cast of a null owner gives null, so a gimmick without one fails both tests and keeps
    // OwnerNone. A unit that belongs to no player is saved the same way, since its side could not
    // be named.
    if (const auto* player = dynamic_cast<const player::Object*>(owner)) {
        record.ownerSide = player->GetState();
        record.ownerIndex = player->GetNumberOfGroup();
        record.ownerKind = CellGimmick::OwnerPlayer;
    } else if (const auto* unit = dynamic_cast<const player::Unit*>(owner); unit && unit->GetOwner()) {
        record.ownerSide = unit->GetOwner()->GetState();
        record.ownerIndex = unit->GetOwner()->GetNumberOfGroup();
        record.ownerSlot = static_cast<uint32_t>(unit->GetSlotNumber());
        record.ownerKind = CellGimmick::OwnerUnit;
    }
    return record;
}

// The element positions of a square's gimmick record.
enum E_CellGimmickField : uint32_t {
    // These positions must match the order in packCellGimmick. The last entry is the count, 6, and
    // sizes the array, so a new field goes just before it to keep older records readable.
    GimmickMainId,
    GimmickData,
    OwnerSide,
    OwnerIndex,
    OwnerSlot,
    OwnerKind,
    kCellGimmickFields
};

void packCellGimmick(Packer& packer, const CellGimmick& record) {
    // The header promises six elements, and the six calls below must follow in the order of the
    // enum.
    packer.pack_array(kCellGimmickFields);
    packer.pack_uint32(record.mGimmickMainId);
    saveform::packText(packer, record.gimmickData);
    packer.pack_int32(record.ownerSide);
    packer.pack_uint32(record.ownerIndex);
    packer.pack_uint32(record.ownerSlot);
    packer.pack_uint32(record.ownerKind);
}

// A record of five elements has no owner kind: its gimmick comes back without an owner.
CellGimmick readCellGimmick(const Record& record) {
    // Starts from the defaults, so an element that a shorter record lacks keeps its default value.
    CellGimmick read;
    if (record.Has(GimmickMainId)) read.mGimmickMainId = record.As<uint32_t>(GimmickMainId);
    if (record.Has(GimmickData)) read.gimmickData = saveform::textOf(record.At(GimmickData));
    if (record.Has(OwnerSide)) read.ownerSide = record.As<int32_t>(OwnerSide);
    if (record.Has(OwnerIndex)) read.ownerIndex = record.As<uint32_t>(OwnerIndex);
    if (record.Has(OwnerSlot)) read.ownerSlot = record.As<uint32_t>(OwnerSlot);
    if (record.Has(OwnerKind)) read.ownerKind = record.As<uint32_t>(OwnerKind);
    return read;
}

} // namespace

bool Normal::SaveInterruption() {
    save::Battle* battle = BattleSave();
    if (!battle || !board) return false;
    // Stops at the first slot that fails, so the later ones are not attempted.
    return SaveBoardState(*battle) && SaveBoardCells(*battle) && SaveCellEffects(*battle) && SaveCellGimmicks(*battle);
}

bool Normal::LoadFromInterruption() {
    const save::Battle* battle = BattleSave();
    if (!battle || !battle->restoreFlag || !board) return false;
    // The board comes first: its rules state carries the liberty table that is copied next and put
    // back at the end.
    if (!LoadBoardState(*battle)) return false;
    // The rules state read back keeps its liberty table, which a fresh count of the squares would not give.
    const auto liberty = board->GetLibertyTable();
    // The squares come before the gimmicks, because LoadBoardCells releases the gimmicks of every
    // square and would wipe out any restored earlier.
    if (!LoadBoardCells(*battle) || !LoadCellEffects(*battle) || !LoadCellGimmicks(*battle)) return false;
    // Needs the restored gimmicks in place, as the obstacles are taken from them. The liberty
    // table goes back only after this, so that it has the last word.
    board->SetGimmickObstacle();
    board->RestoreLibertyTable(liberty);
    return true;
}

// --- slot 14: the board -----------------------------------------------------------------------------------

bool Normal::SaveBoardState(save::Battle& battle) const {
    msgpack::sbuffer buffer(kSlotBufferSize);
    Packer packer(buffer);
    board->PackInterruption(packer);
    return battle.Save(Slot::BoardState, buffer);
}

bool Normal::LoadBoardState(const save::Battle& battle) {
    return loadSlot(battle, Slot::BoardState, [this](const msgpack::object& object) {
        board->UnpackInterruption(object);
        // Returns true whenever the unpacking comes back at all; a damaged board is reported only
        // by an exception, which loadSlot turns into false.
        return true;
    });
}

// --- slot 15: the squares ---------------------------------------------------------------------------------

bool Normal::SaveBoardCells(save::Battle& battle) const {
    msgpack::sbuffer buffer(kSlotBufferSize);
    Packer packer(buffer);
    // One flat array of 64 records; a square's coordinates are not written, its place in the array
    // tells them.
    packer.pack_array(kGrid * kGrid);
    forEachSquare([&](int32_t x, int32_t y) {
        const board::Cell* cell = board->GetBattleCell(Point(x, y));
        packRecord(packer, [cell](Packer& inner) { cell->msgpack_pack(inner); });
    });
    return battle.Save(Slot::BoardCell, buffer);
}

bool Normal::LoadBoardCells(const save::Battle& battle) {
    return loadSlot(battle, Slot::BoardCell, [this](const msgpack::object& object) {
        const msgpack::object_array& texts = saveform::arrayOf(object, kGrid * kGrid);
        // A unit that cannot be found is only noted: the walk goes on through the remaining
        // squares, and the slot is reported as failed at the end.
        bool fits = true;
        forEachSquare([&](int32_t x, int32_t y) {
            board::Cell* cell = board->GetBattleCell(Point(x, y));
            // Emptied first, so a square saved without a unit ends up without one, and gimmicks
            // left from laying the sheet do not mix with the saved ones.
            cell->SetUnit(nullptr, 0, board::Cell::kNoOwner);
            cell->ReleaseGimmickByLayer();
            // Square (2,3) reads element 1 * 8 + 2 = 10, the eleventh record that forEachSquare
            // wrote.
            const Record record(texts.ptr[(x - 1) * kGrid + (y - 1)]);
            // The squares' states are written behind the board's masks; the recount of the last step repairs them.
            if (record.Has(board::Cell::PackedState))
                cell->state = static_cast<E_State>(record.As<int32_t>(board::Cell::PackedState));
            if (record.Has(board::Cell::PackedMovable)) cell->movable = record.As<bool>(board::Cell::PackedMovable);
            const uint32_t slot =
                record.Has(board::Cell::PackedSlot) ? record.As<uint32_t>(board::Cell::PackedSlot) : 0;
            const auto owner = record.Has(board::Cell::PackedOwner)
                                   ? static_cast<int32_t>(record.As<uint32_t>(board::Cell::PackedOwner))
                                   : board::Cell::kNoOwner;
            // Slot 0 stands for a square without a unit, which also covers a record that has no
            // slot element. Its state and movable flag have been set by now.
            if (slot == 0) return;
            // The side is the square's own state, so the state has to be read before this lookup.
            player::Unit* unit =
                deckUnitOf(memberOfSide(*participants, cell->state, static_cast<uint32_t>(owner)), slot);
            if (!unit) {
                fits = false;
                return;
            }
            cell->SetUnit(unit, slot, owner);
        });
        return fits;
    });
}

// --- slot 13: the squares' effects ------------------------------------------------------------------------

bool Normal::SaveCellEffects(save::Battle& battle) const {
    // Keyed by x, then y, and holding only squares that carry effects: effects on (2,3) and (2,5)
    // give one column 2 with the keys 3 and 5. With no effects on the board an empty map is saved.
    std::map<uint32_t, std::map<uint32_t, const board::Cell*>> carrying;
    forEachSquare([&](int32_t x, int32_t y) {
        const board::Cell* cell = board->GetBattleCell(Point(x, y));
        if (!cell->GetEffectManage()->GetAllList().empty())
            carrying[static_cast<uint32_t>(x)][static_cast<uint32_t>(y)] = cell;
    });
    msgpack::sbuffer buffer(kSlotBufferSize);
    Packer packer(buffer);
    saveform::packMap(packer, carrying, [](Packer& column, const std::map<uint32_t, const board::Cell*>& cells) {
        saveform::packMap(column, cells, [](Packer& square, const board::Cell* cell) {
            const effect::Manage::SourceList sources = cell->GetEffectManage()->GetAllList();
            // The count goes ahead of the records, so the loop must pack exactly one record for
            // each source in the list.
            square.pack_array(static_cast<uint32_t>(sources.size()));
            for (const effect::data::EffectSource* source : sources)
                packRecord(square, [source](Packer& inner) { effect::data::PackEffectRecord(inner, *source); });
        });
    });
    return battle.Save(Slot::CellEffect, buffer);
}

bool Normal::LoadCellEffects(const save::Battle& battle) {
    return loadSlot(battle, Slot::CellEffect, [this](const msgpack::object& object) {
        // An explicit check, because the union member read below is valid only for a map; the
        // throw becomes false in loadSlot.
        if (object.type != msgpack::type::MAP) throw msgpack::type_error();
        for (const msgpack::object_kv& column : object.via.map) {
            const auto x = column.key.as<int32_t>();
            if (column.val.type != msgpack::type::MAP) throw msgpack::type_error();
            for (const msgpack::object_kv& square : column.val.via.map) {
                const auto y = square.key.as<int32_t>();
                // Here the coordinates come from the slot itself and not from a loop, so they are
                // checked against 1 to 8 before a square is looked up.
                if (x < 1 || y < 1 || x > kGrid || y > kGrid) return false;
                board::Cell* cell = board->GetBattleCell(Point(x, y));
                // Drops the effects the square has before adding the saved ones, which would
                // otherwise pile up on them. Squares that the slot does not name are not touched.
                cell->GetEffectManage()->Remove();
                const msgpack::object_array& texts = saveform::arrayOf(square.val);
                for (uint32_t i = 0; i < texts.size; ++i) {
                    std::unique_ptr<effect::data::EffectSource> source =
                        effect::data::ReadEffectRecord(Record(texts.ptr[i]));
                    // The record names the unit that granted the effect by identity, and Reload
                    // gets the live unit found for it. If Reload refuses, the whole slot fails,
                    // and the effects added so far remain.
                    if (!source->Reload(participants->FindPracticeUnit(source->GetGrantIdentity()))) return false;
                    cell->GetEffectManage()->Add(std::move(source), true);
                }
            }
        }
        return true;
    });
}

// --- slot 16: the squares' gimmicks -----------------------------------------------------------------------

bool Normal::SaveCellGimmicks(save::Battle& battle) const {
    msgpack::sbuffer buffer(kSlotBufferSize);
    Packer packer(buffer);
    // Nested by position: eight columns of eight squares, each an array of its gimmicks' records.
    // A square without gimmicks still writes an empty array, or the later ones would shift.
    packer.pack_array(kGrid);
    for (int32_t x = 1; x <= kGrid; ++x) {
        packer.pack_array(kGrid);
        for (int32_t y = 1; y <= kGrid; ++y) {
            const std::vector<GimmickSource*> gimmicks = board->GetBattleCell(Point(x, y))->GetGimmickList();
            packer.pack_array(static_cast<uint32_t>(gimmicks.size()));
            for (const GimmickSource* gimmick : gimmicks) {
                const CellGimmick record = recordOf(*gimmick);
                packRecord(packer, [&record](Packer& inner) { packCellGimmick(inner, record); });
            }
        }
    }
    return battle.Save(Slot::CellGimmick, buffer);
}

bool Normal::RestoreCellGimmick(board::Cell& cell, const CellGimmick& record) {
    using MasterRegistry = gimmick::data::master::ControllerSingleton;
    const auto id = static_cast<int32_t>(record.mGimmickMainId);
    // The master has to be loaded into the registry before Get can be relied on to find it.
    if (!MasterRegistry::GetInstance()->Load(id)) return false;
    gimmick::data::master::Gimmick* master = MasterRegistry::GetInstance()->Get(id);
    if (!master) return false;
    const auto side = static_cast<E_State>(record.ownerSide);
    // For a unit's gimmick this is the player whose deck holds the unit. If the player or the unit
    // is gone, the owner stays null and the gimmick is restored without one, not treated as a
    // failure.
    player::Object* player =
        record.ownerKind == CellGimmick::OwnerNone ? nullptr : memberOfSide(*participants, side, record.ownerIndex);
    gimmick::AbstractPossessionOwner* owner = nullptr;
    if (record.ownerKind == CellGimmick::OwnerPlayer) owner = player;
    if (record.ownerKind == CellGimmick::OwnerUnit) owner = deckUnitOf(player, record.ownerSlot);

    std::unique_ptr<GimmickSource> gimmick = GimmickSource::Create(master, owner, side);
    // `form` and `fields` refer into this handle, so it has to live until the derived element has
    // been read. An exception from damaged bytes is caught by loadSlot around the caller.
    const msgpack::object_handle handle = save::detail::unpackWhole(record.gimmickData);
    const msgpack::object& form = handle.get();
    gimmick->msgpack_unpack(form);
    const msgpack::object_array& fields = saveform::arrayOf(form);
    // A form with only the common elements has nothing at this position; the gimmick then keeps
    // the value it was created with.
    if (fields.size > kDerivedField) {
        const msgpack::object& derived = fields.ptr[kDerivedField];
        // The class that Create chose decides how the extra element is read: a number for an
        // obstacle or a damage floor, a nested record for a treasure. This mirrors
        // packGimmickForm, and the two must change together.
        if (auto* obstacle = dynamic_cast<gimmick::data::Obstacle*>(gimmick.get()))
            obstacle->SetObstacleType(derived.as<uint32_t>());
        if (auto* damageFloor = dynamic_cast<gimmick::data::DamageFloor*>(gimmick.get()))
            damageFloor->SetElement(derived.as<uint32_t>());
        if (auto* treasure = dynamic_cast<gimmick::data::Treasure*>(gimmick.get())) {
            lib::orm::VTreasure contents;
            contents.msgpack_unpack(derived);
            treasure->SetVTreasure(contents);
        }
    }
    // Read before the move: argument evaluation order is not fixed, so asking inside the call
    // could go through a pointer that has already been emptied.
    const gimmick::E_Gimmick_Layer layer = gimmick->GetAttachLayer();
    cell.SetGimmickByLayer(std::move(gimmick), layer);
    return true;
}

bool Normal::LoadCellGimmicks(const save::Battle& battle) {
    return loadSlot(battle, Slot::CellGimmick, [this](const msgpack::object& object) {
        // Column and square counts are fixed at eight, while the innermost array takes any length,
        // since a square may hold several gimmicks.
        const msgpack::object_array& columns = saveform::arrayOf(object, kGrid);
        for (int32_t x = 1; x <= kGrid; ++x) {
            const msgpack::object_array& column = saveform::arrayOf(columns.ptr[x - 1], kGrid);
            for (int32_t y = 1; y <= kGrid; ++y) {
                const msgpack::object_array& texts = saveform::arrayOf(column.ptr[y - 1]);
                board::Cell* cell = board->GetBattleCell(Point(x, y));
                for (uint32_t i = 0; i < texts.size; ++i) {
                    // One gimmick that cannot be restored fails the slot at once. Those already
                    // placed stay on their squares, in the order in which they were saved.
                    if (!RestoreCellGimmick(*cell, readCellGimmick(Record(texts.ptr[i])))) return false;
                }
            }
        }
        return true;
    });
}

} // namespace reversi::battle::mode
