#pragma once
// The names of every entry the game keeps in the engine's preference store, and the few questions asked
// of it at start-up. Defaults for absent entries live with the code that reads them; the ones of the
// start-up flags live here.
#include <string>

namespace reversi {

class UserDefault {
public:
    static constexpr const char* KEY_UIID = "service_uiid";
    // Followed by the situation type of the content list.
    static constexpr const char* KEY_CDN_VERSION = "cdn_version_";
    static constexpr const char* KEY_ECONOMY_MODE = "economy_mode";
    static constexpr const char* KEY_SKILL_DISPLAY = "skill_display";
    static constexpr const char* KEY_UNIT_SORT_CONDITION = "unit_sort_condition";
    static constexpr const char* KEY_PLAY_MOVIE_RECORDABLE = "play_movie_recordable";
    static constexpr const char* KEY_BGM_VOLUME = "bgm_volume";
    static constexpr const char* KEY_SE_VOLUME = "se_volume";
    static constexpr const char* KEY_LAST_SELECTED_DECK_ID = "last_selected_deck_id";
    static constexpr const char* KEY_FIRST_GAINED_UNIT_ID = "first_gained_unit_id";
    static constexpr const char* KEY_LAST_AREA_COUNT = "last_area_count";
    static constexpr const char* KEY_PLAYER_INITIALIZE = "player_initialize";
    static constexpr const char* KEY_TUTORIAL_COMPLETE = "tutorial_complete";

    // The identifier sent before the server has handed one out.
    static constexpr const char* DEFAULT_UIID = "0";

    // True once the first "service/initialize" of this install succeeded.
    static bool IsInitialized();
    static bool IsTutorialCompleted();
    // Keeps the identifier the tutorial ended with and marks the tutorial done, on disk at once.
    static void setTutorialCompleted(const std::string& uiid);
};

} // namespace reversi
