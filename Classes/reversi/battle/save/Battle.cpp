/*
 * Supplies the slot table of the interrupted battle to the base class, which does the reading,
 * writing and checking. The base calls InitListInformation whenever it builds or resets its list,
 * so a slot missing from the table is not registered.
 */
#include "reversi/battle/save/Battle.h"

#include <array>
#include <utility>

namespace reversi::battle::save {

namespace {

// In the order they are registered.
constexpr std::array<std::pair<int, const char*>, 17> SLOTS = {{
    {Battle::PrepareData, "p_0000.dat"},
    {Battle::Deck, "p_0001.dat"},
    {Battle::Unit, "p_0002.dat"},
    {Battle::MultiUnit, "p_0003.dat"},
    {Battle::ParticipantGroup, "p_0100.dat"},
    {Battle::ParticipantMember, "p_0101.dat"},
    {Battle::ParticipantGroupPlayer, "p_0102.dat"},
    {Battle::ParticipantDeck, "p_0103.dat"},
    {Battle::ParticipantDeckUnit, "p_0104.dat"},
    {Battle::ParticipantRoutine, "p_0105.dat"},
    {Battle::ParticipantEffect, "p_0200.dat"},
    {Battle::ParticipantUnitEffect, "p_0201.dat"},
    {Battle::BoardState, "p_0300.dat"},
    {Battle::BoardCell, "p_0301.dat"},
    {Battle::CellEffect, "p_0302.dat"},
    {Battle::CellGimmick, "p_0400.dat"},
    {Battle::NormalMode, "p_0500.dat"},
}};

} // namespace

// HasInterruptionFileExist wants each listed slot to match its digest, so a solo battle that left
// this one unwritten could not be resumed. The list still has to be saved afterwards.
bool Battle::SaveSoloMultiUnitPlaceholder() {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, std::array<int, 1>{1});
    return Save(MultiUnit, buffer);
}

void Battle::InitListInformation() {
    for (const auto& [slot, name] : SLOTS) SetFileInformation(slot, name);
}

} // namespace reversi::battle::save
