#pragma once
// The tutorial pages the player has seen, as a bit set the server keeps too, and the first unit the
// player gained. The set only grows, but for pages taken back when the request that counted them failed;
// requests tell the server when it has changed.
namespace reversi::player::data::tutorial {

class TutorialExperience {
public:
    // The menu tutorial's three pages.
    static constexpr unsigned MENU_TUTORIAL_BITS = 32u | 64u | 128u;

    // The kept set; while it is empty, the player's record is asked and its set kept.
    static unsigned GetTutorialDisped();
    // Adds pages to the set and returns it.
    static unsigned SetTutorialDisped(unsigned bits);
    // Takes back pages recorded ahead of a request that then failed, so that they are shown again; returns
    // the set.
    static unsigned ForgetTutorialDisped(unsigned bits);
    // True when the server has not heard of every page seen (or there is no player record).
    static bool IsUpdatedTutorialDisped();
    // True when one of the pages has not been seen yet.
    static bool IsFirstExperience(unsigned bits);
    static bool IsCompletedMenuTutorial();

    static void SetFirstGainedUnitId(unsigned playerUnitId);
    // The kept id, or when none the one stored on this device.
    static unsigned GetFirstGainedUnitId();
    static void SaveFirstGainedUnitOnLocal();
    static unsigned LoadFirstGainedUnitFromLocal();

    // Forgets what this process kept (tests, a new player).
    static void Reset();

private:
    static unsigned tutorial_disped;
    static unsigned first_gained_t_player_unit_id;
};

} // namespace reversi::player::data::tutorial
