#pragma once
// A network that fails now and then, drawn from a seed: it spoils answers of the local server's API
// calls (lost after the call ran, delayed, corrupted, refused with a server error, or cut before it) and
// content files, and its weather changes between calm, light faults, heavy faults and a server that is down.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "SeededDraws.h"
#include "server/Control.h"

namespace monkey {

class FlakyNetwork {
public:
    enum class E_Weather { Calm, Light, Heavy, Down };

    // Draws from `seed`, starting calm. It installs its draws into `control` and takes them away when it goes.
    FlakyNetwork(server::Control& control, std::uint64_t seed);
    ~FlakyNetwork();
    FlakyNetwork(const FlakyNetwork&) = delete;
    FlakyNetwork& operator=(const FlakyNetwork&) = delete;

    void setWeather(E_Weather weather);
    E_Weather weather() const;
    static std::string nameOf(E_Weather weather);
    // Answers and content files spoilt so far.
    int faultsDrawn() const;

    // The longest delay drawn: beyond the game's own wait for an answer, so that it gives up on some.
    static constexpr std::chrono::milliseconds LONGEST_DELAY{12000};

private:
    server::AnswerFault drawAnswerFault();
    bool drawContentFault();

    server::Control& control_;
    mutable std::mutex mutex_;
    SeededDraws draws_;
    E_Weather weather_ = E_Weather::Calm;
    int faults_ = 0;
};

} // namespace monkey
