#pragma once
// The player's music and effect volumes, from 0 (off) to 1. Nothing is cached: every getter reads the
// preference store, every setter writes it to disk and the sound service follows.
namespace reversi::option::group {

class Sound {
public:
    static constexpr float FULL_VOLUME = 1.0f;
    static constexpr float MUTED = 0.0f;

    virtual ~Sound() = default;

    void TurnOnBGM();
    void TurnOffBGM();
    bool IsBGMTurnedOn() const;
    void TurnOnSE();
    void TurnOffSE();
    bool IsSETurnedOn() const;

    float GetBGMVolume() const;
    float GetSEVolume() const;
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume);

    // Hands both stored volumes to the sound service (start-up).
    void LoadSettings() const;
};

} // namespace reversi::option::group
