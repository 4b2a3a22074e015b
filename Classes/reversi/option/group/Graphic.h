#pragma once
// The player's display preferences: economy mode, skill display, the unit list's sort order and gameplay
// recording. Read from and written to the preference store on every call.
namespace reversi::option::group {

class Graphic {
public:
    // The unit list's sort type on a fresh install.
    static constexpr int DEFAULT_UNIT_SORT_CONDITION = 12;

    virtual ~Graphic() = default;

    void EnableEconomyMode();
    void DisableEconomyMode();
    bool IsEconomyMode() const;
    void EnableSkillDisplay();
    void DisableSkillDisplay();
    bool IsSkillDisplay() const;
    int GetUnitSortCondition() const;
    void SetUnitSortCondition(int condition);
    void SetPlayMovieRecordable(bool recordable);
    bool IsPlayMovieRecordable() const;
};

} // namespace reversi::option::group
