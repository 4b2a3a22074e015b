#pragma once
// The player's preferences, grouped as the settings screen shows them. The groups hold no values of
// their own (the preference store does), so loading and saving have nothing to do.
#include <memory>

#include "reversi/option/group/Game.h"
#include "reversi/option/group/Graphic.h"
#include "reversi/option/group/Sound.h"

namespace reversi::option {

class ControllerSingleton {
public:
    static ControllerSingleton* GetInstance();
    // Forgets the instance (tests); nothing is lost, every value is in the preference store.
    static void Destroy();

    virtual ~ControllerSingleton() = default;

    void Load() {}
    void Save() {}

    group::Sound sound;
    group::Graphic graphic;
    group::Game game;

private:
    ControllerSingleton() = default;
    static std::unique_ptr<ControllerSingleton> instance_;
};

} // namespace reversi::option
