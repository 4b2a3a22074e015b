/*
 * Keeps the seen tutorial pages and the first gained unit id in static members, filling each on
 * first read, with 0 standing for not yet known. The pages come from the player's record and the
 * id from the device's UserDefault store. Page changes stay in memory and are not written to the
 * record here, so comparing the two shows whether there is something to send. A new unit id is
 * written to the store at once.
 */
#include "reversi/player/data/tutorial/TutorialExperience.h"

#include "engine/files/UserDefault.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"

namespace reversi::player::data::tutorial {

unsigned TutorialExperience::tutorial_disped = 0;
unsigned TutorialExperience::first_gained_t_player_unit_id = 0;

namespace {
const lib::orm::VPlayerMain* playerRecord() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }
} // namespace

unsigned TutorialExperience::GetTutorialDisped() {
    if (tutorial_disped == 0) {
        if (const lib::orm::VPlayerMain* player = playerRecord())
            tutorial_disped = static_cast<unsigned>(player->getTutorialDisped());
    }
    return tutorial_disped;
}

unsigned TutorialExperience::SetTutorialDisped(unsigned bits) {
    // The getter runs first so that the record's pages are loaded before any are added: 32 in the
    // record and 64 passed in give 96. Adding straight to an empty member would make it nonzero,
    // and the record's pages would never be read.
    tutorial_disped = GetTutorialDisped() | bits;
    return tutorial_disped;
}

unsigned TutorialExperience::ForgetTutorialDisped(unsigned bits) {
    tutorial_disped = GetTutorialDisped() & ~bits;
    return tutorial_disped;
}

bool TutorialExperience::IsUpdatedTutorialDisped() {
    const lib::orm::VPlayerMain* player = playerRecord();
    return !player || static_cast<unsigned>(player->getTutorialDisped()) != GetTutorialDisped();
}

// True while at least one requested bit is missing: with 32 kept, asking for 96 is true and asking
// for 32 is false.
bool TutorialExperience::IsFirstExperience(unsigned bits) { return (GetTutorialDisped() & bits) != bits; }

bool TutorialExperience::IsCompletedMenuTutorial() {
    return (GetTutorialDisped() & MENU_TUTORIAL_BITS) == MENU_TUTORIAL_BITS;
}

void TutorialExperience::SetFirstGainedUnitId(unsigned playerUnitId) {
    first_gained_t_player_unit_id = playerUnitId;
    SaveFirstGainedUnitOnLocal();
}

unsigned TutorialExperience::GetFirstGainedUnitId() {
    if (first_gained_t_player_unit_id == 0) first_gained_t_player_unit_id = LoadFirstGainedUnitFromLocal();
    return first_gained_t_player_unit_id;
}

void TutorialExperience::SaveFirstGainedUnitOnLocal() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(UserDefault::KEY_FIRST_GAINED_UNIT_ID, static_cast<int>(first_gained_t_player_unit_id));
    store.flush();
}

unsigned TutorialExperience::LoadFirstGainedUnitFromLocal() {
    return static_cast<unsigned>(
        engine::UserDefault::getInstance().getIntegerForKey(UserDefault::KEY_FIRST_GAINED_UNIT_ID, 0));
}

// The id in the device store is left alone, so the next GetFirstGainedUnitId loads it again.
void TutorialExperience::Reset() {
    tutorial_disped = 0;
    first_gained_t_player_unit_id = 0;
}

} // namespace reversi::player::data::tutorial
