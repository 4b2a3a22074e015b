/*
 * Passes effect loads and lookups on to two installed function pointers, shared by the whole
 * program. Load can fall back to reading the record itself, while Find needs the finder.
 */
#include "reversi/unit/BattleEffectSource.h"

namespace reversi::unit {

namespace {

BattleEffectSource::Loader installedLoader = nullptr;
BattleEffectSource::Finder installedFinder = nullptr;

// The record is a temporary, so the data read is dropped and just the success is reported.
bool recordReadable(unsigned id) { return lib::orm::MUnitBattleEffect().changeDataFromLocalData(id); }

} // namespace

void BattleEffectSource::Install(Loader loader, Finder finder) {
    installedLoader = loader;
    installedFinder = finder;
}

bool BattleEffectSource::Load(unsigned id) { return installedLoader ? installedLoader(id) : recordReadable(id); }

const lib::orm::MUnitBattleEffect* BattleEffectSource::Find(unsigned id) {
    if (!installedFinder || !Load(id)) return nullptr;
    return installedFinder(id);
}

} // namespace reversi::unit
