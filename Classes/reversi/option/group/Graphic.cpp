/*
 * Ties each display preference to one key of the preference store. Getters supply the value to use
 * while the key has never been written, and setters flush after each write, so no separate save
 * step is needed.
 */
#include "reversi/option/group/Graphic.h"

#include "engine/files/UserDefault.h"
#include "reversi/UserDefault.h"

namespace reversi::option::group {

namespace {

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// Shared by the flag setters, so that none of them can leave out the flush.
void storeFlag(const char* key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}

} // namespace

void Graphic::EnableEconomyMode() { storeFlag(UserDefault::KEY_ECONOMY_MODE, true); }

void Graphic::DisableEconomyMode() { storeFlag(UserDefault::KEY_ECONOMY_MODE, false); }

bool Graphic::IsEconomyMode() const { return store().getBoolForKey(UserDefault::KEY_ECONOMY_MODE, false); }

void Graphic::EnableSkillDisplay() { storeFlag(UserDefault::KEY_SKILL_DISPLAY, true); }

void Graphic::DisableSkillDisplay() { storeFlag(UserDefault::KEY_SKILL_DISPLAY, false); }

// Defaults to true, unlike the other flags here: skills are displayed until the player turns them
// off.
bool Graphic::IsSkillDisplay() const { return store().getBoolForKey(UserDefault::KEY_SKILL_DISPLAY, true); }

int Graphic::GetUnitSortCondition() const {
    return store().getIntegerForKey(UserDefault::KEY_UNIT_SORT_CONDITION, DEFAULT_UNIT_SORT_CONDITION);
}

void Graphic::SetUnitSortCondition(int condition) {
    store().setIntegerForKey(UserDefault::KEY_UNIT_SORT_CONDITION, condition);
    store().flush();
}

void Graphic::SetPlayMovieRecordable(bool recordable) { storeFlag(UserDefault::KEY_PLAY_MOVIE_RECORDABLE, recordable); }

bool Graphic::IsPlayMovieRecordable() const {
    return store().getBoolForKey(UserDefault::KEY_PLAY_MOVIE_RECORDABLE, false);
}

} // namespace reversi::option::group
