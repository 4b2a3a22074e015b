#pragma once
// The display every screen lays itself out in: the design area, its screen type and how it is fitted to
// the frame. Fixed once at launch from the frame's aspect ratio; the screens read it afterwards.
#include <cstdint>
#include <string>

#include "engine/core/Types.h"

namespace native {

class PreferenceSingleton {
public:
    // The game's system font, and the heavy font file among the assets for emphasised texts.
    static const std::string GAME_FONT_NAME;
    static const std::string GAME_FONT_MORISAWA;

    // How the design area is fitted to the frame (the engine's resolution policies).
    static constexpr int32_t POLICY_EXACT_FIT = 0;
    static constexpr int32_t POLICY_SHOW_ALL = 2;

    struct Window {
        static constexpr float DESIGN_WIDTH = 640;

        int32_t screenType = 0;
        float designWidth = 0;
        float designHeight = 0;

        // The design area and screen type for the current frame size of the director (portrait).
        void Init();
        // The same for a frame of `pixels`; a frame without area keeps the smallest design.
        void Init(const engine::Size& pixels);
    };

    // The one instance, zero-filled on first use.
    static PreferenceSingleton* GetInstance();
    // Drops the instance so that the next GetInstance starts zero-filled again (tests).
    static void Reset();

    // Computes the window, chooses the policy by the device model and sets the director's design resolution.
    // Once, at launch.
    void Init();

    int32_t policy = 0;
    Window window;
};

} // namespace native
